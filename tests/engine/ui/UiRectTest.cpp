#include "engine/ui/UiRect.h"

#include "UiFixture.h"

#include "engine/math/Quaternion.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiPicker.h"
#include "engine/ui/WorldSprite.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

class UiRectTest : public UiFixture {};

TEST_F(UiRectTest, TheQuadIsPlacedByPositionSizeAndPivot) {
    SceneObject& canvas = MakeCanvas().Owner();
    SceneObject& panel = MakePanel(canvas, {100, 200}, {40, 20});
    UiRect& rect = *panel.Get<UiRect>();
    rect.SetPivot({0, 1}); // hangs from its upper left corner
    const UiQuad quad = rect.ScreenQuad();
    ASSERT_TRUE(quad.visible);
    EXPECT_EQ(quad.corners[0], (Vector2{100, 180}));
    EXPECT_EQ(quad.corners[2], (Vector2{140, 200}));
    EXPECT_EQ(quad.Min(), (Vector2{100, 180}));
    EXPECT_EQ(quad.Max(), (Vector2{140, 200}));
    EXPECT_TRUE(quad.Contains({100, 200})) << "edges are inside";
    EXPECT_FALSE(quad.Contains({99, 190}));
}

TEST_F(UiRectTest, AnElementWithoutACanvasIsNotOnTheScreen) {
    SceneObject& loose = Create("loose");
    loose.Add<UiRect>();
    EXPECT_FALSE(loose.Get<UiRect>()->ScreenQuad().visible);
}

TEST_F(UiRectTest, ARectUnderAParentOfScaleZeroIsNeverHit) {
    SceneObject& canvas = MakeCanvas().Owner();
    SceneObject& popup = Create("popup", &canvas);
    popup.GetTransform().SetLocalPosition({540, 960, 0});
    SceneObject& panel = MakePanel(popup, {0, 0}, {400, 400});
    EXPECT_EQ(UiPicker::Pick({540, 960}), &panel);

    // A pop-up that scales in from nothing, at its first frame.
    popup.GetTransform().SetLocalScale({0, 0, 1});
    EXPECT_EQ(UiPicker::Pick({540, 960}), nullptr);
    popup.GetTransform().SetLocalScale({0, 1, 1});
    EXPECT_EQ(UiPicker::Pick({540, 960}), nullptr);

    // Half grown: half as wide.
    popup.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_EQ(UiPicker::Pick({540 + 90, 960}), &panel);
    EXPECT_EQ(UiPicker::Pick({540 + 110, 960}), nullptr);
}

TEST_F(UiRectTest, ARotatedRectHitsRotated) {
    SceneObject& canvas = MakeCanvas().Owner();
    SceneObject& bar = MakePanel(canvas, {500, 500}, {200, 20});
    EXPECT_EQ(UiPicker::Pick({590, 500}), &bar);
    EXPECT_EQ(UiPicker::Pick({500, 590}), nullptr);

    bar.GetTransform().SetLocalRotation(AngleAxis(90.0f, {0, 0, 1}));
    EXPECT_EQ(UiPicker::Pick({590, 500}), nullptr);
    EXPECT_EQ(UiPicker::Pick({500, 590}), &bar);

    bar.GetTransform().SetLocalRotation(AngleAxis(45.0f, {0, 0, 1}));
    EXPECT_EQ(UiPicker::Pick({560, 560}), &bar);
    EXPECT_EQ(UiPicker::Pick({560, 440}), nullptr);
}

TEST_F(UiRectTest, AMirroredRectIsStillHit) {
    SceneObject& canvas = MakeCanvas().Owner();
    SceneObject& arrow = MakePanel(canvas, {300, 300}, {100, 50});
    arrow.GetTransform().SetLocalScale({-1, 1, 1});
    EXPECT_EQ(UiPicker::Pick({340, 310}), &arrow);
}

TEST_F(UiRectTest, GroupAlphasMultiplyIntoTheirChildren) {
    SceneObject& canvas = MakeCanvas().Owner();
    SceneObject& popup = Create("popup", &canvas);
    popup.Add<UiGroup>().SetAlpha(0.5f);
    SceneObject& row = Create("row", &popup);
    UiGroup& rowGroup = row.Add<UiGroup>();
    rowGroup.SetAlpha(0.5f);
    SceneObject& panel = MakePanel(row, {100, 100}, {50, 50});
    Image& image = *panel.Get<Image>();
    image.SetColor({1, 0, 0, 0.8f});
    Label& label = panel.Add<Label>();
    label.SetText("12");

    EXPECT_FLOAT_EQ(UiGroup::AlphaOf(panel), 0.25f);
    EXPECT_FLOAT_EQ(image.DrawColor().a, 0.2f);
    EXPECT_FLOAT_EQ(image.DrawColor().r, 1.0f);
    EXPECT_FLOAT_EQ(label.DrawColor().a, 0.25f);
    EXPECT_FLOAT_EQ(UiGroup::AlphaOf(popup), 0.5f) << "a group does not fade what is above it";

    rowGroup.SetEnabled(false);
    EXPECT_FLOAT_EQ(image.DrawColor().a, 0.4f);
    // Faded out entirely, an element still takes the pointer: alpha is drawing only.
    popup.Get<UiGroup>()->SetAlpha(0.0f);
    EXPECT_EQ(UiPicker::Pick({100, 100}), &panel);
}

TEST_F(UiRectTest, AWorldSpaceCanvasIsSeenThroughTheMainCamera) {
    Camera& camera = MakeMainCamera();
    camera.GetTransform().SetPosition({0, 0, -10});
    SceneObject& canvas = MakeCanvas(0, false).Owner();
    // A 2 m icon over a zone 10 m in front of the camera, a little to the right.
    SceneObject& icon = MakePanel(canvas, {1, 0}, {2, 2});
    icon.GetTransform().SetPosition({1, 0, 0});
    const Vector3 centre = camera.WorldToScreen({1, 0, 0});
    const UiQuad quad = icon.Get<UiRect>()->ScreenQuad();
    ASSERT_TRUE(quad.visible);
    EXPECT_NEAR((quad.Min().x + quad.Max().x) * 0.5f, centre.x, 1e-2f);
    EXPECT_EQ(UiPicker::Pick({centre.x, centre.y}), &icon);

    // Behind the camera it is neither drawn nor hit, though its mirror image lies on the screen.
    camera.GetTransform().SetRotation(LookRotation({0, 0, -1}));
    EXPECT_FALSE(icon.Get<UiRect>()->ScreenQuad().visible);
    EXPECT_EQ(UiPicker::Pick({centre.x, centre.y}), nullptr);

    // With no main camera there is nothing to see it through.
    camera.GetTransform().SetRotation(IdentityRotation);
    camera.SetMain(false);
    EXPECT_FALSE(icon.Get<UiRect>()->ScreenQuad().visible);
}

TEST_F(UiRectTest, AWorldSpriteLiesFlatOnTheGround) {
    SceneObject& ring = Create("ring");
    ring.GetTransform().SetPosition({3, 0, 4});
    ring.GetTransform().SetRotation(AngleAxis(90.0f, {0, 1, 0}));
    WorldSprite& sprite = ring.Add<WorldSprite>();
    sprite.SetSize({2, 4});
    const auto corners = sprite.WorldCorners();
    // Turned a quarter to the right, its local -x -z corner lies 2 m along -x and 1 m along +z of the centre.
    EXPECT_TRUE(Approximately(corners[0], Vector3{1, 0, 5}));
    EXPECT_TRUE(Approximately(corners[2], Vector3{5, 0, 3}));
    for (const Vector3& corner : corners) {
        EXPECT_FLOAT_EQ(corner.y, 0.0f);
    }
}

} // namespace
} // namespace engine::testing
