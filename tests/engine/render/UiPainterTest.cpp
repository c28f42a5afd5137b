#include "engine/render/UiPainter.h"

#include "engine/core/Screen.h"
#include "engine/render/ElementSpace.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiGroup.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace engine::testing {
namespace {

// What one painted frame put on the draw list: ImGui's own coordinates (from the
// upper left, y down) and colours.
struct Painted {
    std::vector<ImDrawVert> vertices;

    bool Empty() const { return vertices.empty(); }
    ImVec2 Min() const {
        ImVec2 low(1e9f, 1e9f);
        for (const ImDrawVert& v : vertices) {
            low = ImVec2(std::min(low.x, v.pos.x), std::min(low.y, v.pos.y));
        }
        return low;
    }
    ImVec2 Max() const {
        ImVec2 high(-1e9f, -1e9f);
        for (const ImDrawVert& v : vertices) {
            high = ImVec2(std::max(high.x, v.pos.x), std::max(high.y, v.pos.y));
        }
        return high;
    }
    int MaxAlpha() const {
        int alpha = 0;
        for (const ImDrawVert& v : vertices) {
            alpha = std::max(alpha, static_cast<int>((v.col >> IM_COL32_A_SHIFT) & 0xFF));
        }
        return alpha;
    }
};

// The painter on the CPU: a real ImGui context and font atlas, no GL.
class UiPainterTest : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        layer.emplace(NESTWILD_FONT_FILE, false);
        painter.emplace(layer->Fonts());
    }
    void TearDown() override {
        painter.reset();
        layer.reset();
        RuntimeFixture::TearDown();
    }

    Painted Paint() {
        painter->Collect();
        for (int size : painter->FontSizes()) {
            layer->RequireFontSize(size);
        }
        layer->BeginFrame(1.0f / 60.0f);
        std::optional<CameraView> view;
        if (const Camera* camera = Camera::Rendering()) {
            view = CameraView::Of(*camera);
        }
        ImDrawList& list = layer->Background();
        painter->Paint(list, view ? &*view : nullptr);
        painter->PaintJoysticks(list);
        Painted painted;
        painted.vertices.assign(list.VtxBuffer.begin(), list.VtxBuffer.end());
        layer->EndFrame();
        return painted;
    }

    static float Top(float y) { return static_cast<float>(Screen::Height()) - y; }

    std::optional<ImGuiLayer> layer;
    std::optional<UiPainter> painter;
};

TEST_F(UiPainterTest, AnImageIsDrawnWhereItsRectIsWithTheHierarchysTurn) {
    Load(R"({"objects": [{"name": "Hud", "components": [{"type": "Canvas"}], "children": [
        {"name": "Panel", "position": [500, 400, 0], "rotation": [0, 0, 90], "components": [
            {"type": "UiRect", "size": [200, 100]}, {"type": "Image"}]}]}]})");
    const Painted painted = Paint();
    ASSERT_FALSE(painted.Empty());
    // Turned a quarter: 100 wide and 200 tall around its position (give or take
    // ImGui's half-pixel anti-aliasing fringe).
    EXPECT_NEAR(painted.Min().x, 450.0f, 1.0f);
    EXPECT_NEAR(painted.Max().x, 550.0f, 1.0f);
    EXPECT_NEAR(painted.Min().y, Top(500.0f), 1.0f);
    EXPECT_NEAR(painted.Max().y, Top(300.0f), 1.0f);
}

TEST_F(UiPainterTest, APanelScaledToNothingAndItsChildrenDrawNothing) {
    Load(R"({"objects": [{"name": "Hud", "components": [{"type": "Canvas"}], "children": [
        {"name": "Panel", "position": [500, 400, 0], "scale": [0, 0, 0], "components": [
            {"type": "UiRect", "size": [600, 600]}, {"type": "Image"}], "children": [
            {"name": "Title", "components": [{"type": "UiRect"}, {"type": "Label", "text": "Upgrade"}]},
            {"name": "Icon", "components": [{"type": "UiRect"}, {"type": "Image", "sprite": "circle"}]}]}]}]})");
    EXPECT_TRUE(Paint().Empty());
}

// A group's alpha fades everything below it; at 0 nothing is drawn.
TEST_F(UiPainterTest, AGroupsAlphaFadesItsBranch) {
    auto roots = Load(R"({"objects": [{"name": "Hud", "components": [{"type": "Canvas"}], "children": [
        {"name": "Popup", "components": [{"type": "UiGroup", "alpha": 0.5}], "children": [
            {"name": "Back", "position": [300, 300, 0], "components": [{"type": "UiRect"}, {"type": "Image"}]},
            {"name": "Price", "position": [300, 300, 0], "components": [
                {"type": "UiRect"}, {"type": "Label", "text": "120", "color": [1, 1, 1, 1]}]}]}]}]})");
    EXPECT_NEAR(Paint().MaxAlpha(), 128, 1);
    roots[0]->Child(0).Get<UiGroup>()->SetAlpha(0.0f);
    EXPECT_TRUE(Paint().Empty());
}

// Text is centred in its rectangle at the authored size, in a font loaded at
// that size (so it is sharp at the logical resolution).
TEST_F(UiPainterTest, ALabelIsCentredAtItsSizeInAFontOfThatSize) {
    Load(R"({"objects": [{"name": "Hud", "components": [{"type": "Canvas"}], "children": [
        {"name": "Coins", "position": [540, 1800, 0], "components": [
            {"type": "UiRect", "size": [400, 100]}, {"type": "Label", "text": "12 500", "fontSize": 64}]}]}]})");
    const Painted painted = Paint();
    ASSERT_FALSE(painted.Empty());
    EXPECT_NEAR((painted.Min().x + painted.Max().x) * 0.5f, 540.0f, 4.0f);
    EXPECT_NEAR((painted.Min().y + painted.Max().y) * 0.5f, Top(1800.0f), 12.0f);
    EXPECT_GT(painted.Max().y - painted.Min().y, 30.0f) << "digits are about half the line's height and more";
    EXPECT_LT(painted.Max().y - painted.Min().y, 64.0f);
    ASSERT_NE(layer->Fonts().Nearest(64.0f), nullptr);
    EXPECT_EQ(layer->Fonts().Nearest(64.0f)->FontSize, 64.0f);
}

// Labels over zones are projected through the camera, and not drawn at all
// while they are behind it.
TEST_F(UiPainterTest, AWorldSpaceLabelIsProjectedAndHiddenBehindTheCamera) {
    auto roots = Load(R"({"objects": [
        {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "main": true}]},
        {"name": "Over the zone", "scale": [0.01, 0.01, 0.01], "components": [{"type": "Canvas", "screenSpace": false}],
         "children": [{"name": "Price", "components": [{"type": "UiRect"}, {"type": "Label", "text": "250"}]}]}]})");
    const Painted inFront = Paint();
    ASSERT_FALSE(inFront.Empty());
    // Straight ahead of the camera: the middle of the screen.
    EXPECT_NEAR((inFront.Min().x + inFront.Max().x) * 0.5f, 540.0f, 4.0f);
    EXPECT_NEAR((inFront.Min().y + inFront.Max().y) * 0.5f, 960.0f, 8.0f);
    roots[1]->GetTransform().SetPosition({0.0f, 0.0f, -20.0f});
    EXPECT_TRUE(Paint().Empty());
}

TEST_F(UiPainterTest, TheFloatingJoystickIsDrawnOnlyWhileHeld) {
    auto roots =
        Load(R"({"objects": [{"name": "Controls", "components": [{"type": "Canvas"}, {"type": "Joystick"}]}]})");
    auto* stick = roots[0]->Get<Joystick>();
    EXPECT_TRUE(Paint().Empty());
    stick->Begin({300.0f, 400.0f});
    stick->DragTo({400.0f, 400.0f});
    const Painted held = Paint();
    ASSERT_FALSE(held.Empty());
    // The ring (the handle range, 150) around where the thumb went down; the knob
    // (0.45 of the range) around where it is now.
    EXPECT_NEAR(held.Min().x, 150.0f, 5.0f) << "with the outline's width";
    EXPECT_NEAR(held.Max().x, 467.5f, 2.0f);
    stick->End();
    EXPECT_TRUE(Paint().Empty());
}

} // namespace
} // namespace engine::testing
