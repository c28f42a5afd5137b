#include "ui/BorderArrow.h"

#include "support/GameFixture.h"

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using nestwild::ui::BorderArrow;
using nestwild::ui::BorderArrowLayout;

namespace {

using Kind = BorderArrowLayout::Kind;
using engine::SceneObject;
using engine::Vector3;

// A main camera at the origin looking along +z, a screen-space container holding
// an arrow with a border offset of 40, and a target moved to where each case
// needs it to project.
class BorderArrowTest : public game::testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        LoadArrow(R"("_viewInScreen": false, "_centerOffZone": 0.1)", 1.0f);
    }

    void LoadArrow(const std::string& fields, float containerScale) {
        const std::string scale = std::to_string(containerScale);
        auto roots = Load(R"({"objects": [
            {"name": "Camera", "components": [{"type": "Camera", "main": true}]},
            {"name": "Target", "id": "target"},
            {"name": "Container", "scale": [)" +
                          scale + ", " + scale + R"(, 1],
                "components": [{"type": "Canvas", "screenSpace": true}],
                "children": [{"name": "Arrow", "components": [{"type": "BorderArrow", "_borderOffset": 40,
                    "_arrowPivot": "#pivot/Transform", "_target": "#target/Transform", )" +
                          fields + R"(}],
                    "children": [{"name": "Pivot", "id": "pivot"}]}]}
        ]})");
        ASSERT_EQ(roots.size(), 3u);
        camera = roots[0]->Get<engine::Camera>();
        target = roots[1];
        arrow = roots[2]->GetTransform().GetChild(0).Owner().Get<BorderArrow>();
        pivot = &roots[2]->GetTransform().GetChild(0).GetChild(0);
    }

    // Puts the target where the camera sees it at pixel (x, y), in front or behind.
    void ProjectTargetTo(float x, float y, bool behind = false) {
        const Vector3 inFront = camera->ScreenToWorld(x, y, 10.0f);
        target->GetTransform().SetPosition(behind ? -inFront : inFront);
        const Vector3 seen = camera->WorldToScreen(target->GetTransform().Position());
        ASSERT_NEAR(seen.x, x, 0.01f);
        ASSERT_NEAR(seen.y, y, 0.01f);
        ASSERT_EQ(seen.z < 0.0f, behind);
    }

    void ExpectPivotAt(float x, float y) const {
        EXPECT_NEAR(pivot->Position().x, x, 0.02f);
        EXPECT_NEAR(pivot->Position().y, y, 0.02f);
        EXPECT_NEAR(pivot->Position().z, 0.0f, 1e-4f);
    }

    // The pivot's forward lies in the screen plane along (dx, dy).
    void ExpectPivotPointing(float dx, float dy) const {
        const float length = std::sqrt(dx * dx + dy * dy);
        const Vector3 forward = pivot->Forward();
        EXPECT_NEAR(forward.x, dx / length, 1e-4f);
        EXPECT_NEAR(forward.y, dy / length, 1e-4f);
        EXPECT_NEAR(forward.z, 0.0f, 1e-4f);
    }

    engine::Camera* camera = nullptr;
    SceneObject* target = nullptr;
    BorderArrow* arrow = nullptr;
    engine::Transform* pivot = nullptr;
};

TEST_F(BorderArrowTest, OffScreenTargetsPutTheArrowOnTheBorderPointingAtThem) {
    struct Case {
        const char* name;
        float x, y;
        bool behind;
        float pixelX, pixelY;
        float dx, dy;
    };
    for (const Case& c : {
             Case{"right", 2000, 960, false, 1040, 960, 1, 0},
             Case{"top", 540, 3000, false, 540, 1880, 0, 1},
             Case{"left", -1000, 960, false, 40, 960, -1, 0},
             Case{"bottom", 540, -500, false, 540, 40, 0, -1},
             Case{"behind the camera", 100, 200, true, 40, 53.75f, -640, -1160},
         }) {
        SCOPED_TRACE(c.name);
        ProjectTargetTo(c.x, c.y, c.behind);
        RunFrames(1);
        EXPECT_EQ(arrow->Placement(), Kind::BORDER);
        ExpectPivotAt(c.pixelX, c.pixelY);
        ExpectPivotPointing(c.dx, c.dy);
    }
}

TEST_F(BorderArrowTest, OnScreenTargetParksTheArrowUnlessAskedToShowIt) {
    ProjectTargetTo(840, 1360);
    RunFrames(1);
    EXPECT_EQ(arrow->Placement(), Kind::PARKED);
    ExpectPivotAt(5400, 9600);

    arrow->_viewInScreen = true;
    RunFrames(1);
    EXPECT_EQ(arrow->Placement(), Kind::ON_TARGET);
    ExpectPivotAt(840, 1360);
    ExpectPivotPointing(300, 400);

    // 50 pixels from the centre is inside the centre zone (2 500 < 25 000).
    ProjectTargetTo(590, 960);
    RunFrames(1);
    EXPECT_EQ(arrow->Placement(), Kind::PARKED);
    ExpectPivotAt(5400, 9600);
}

TEST_F(BorderArrowTest, FollowsTheTargetFromTheBorderOntoTheScreenAndBack) {
    arrow->_viewInScreen = true;
    ProjectTargetTo(2000, 960);
    RunFrames(1);
    ExpectPivotAt(1040, 960);
    ProjectTargetTo(900, 960);
    RunFrames(1);
    ExpectPivotAt(900, 960);
    ProjectTargetTo(540, 3000);
    RunFrames(1);
    ExpectPivotAt(540, 1880);
}

// Children of the container use pixels divided by its scale, so the arrow lands
// on the same screen point whatever the container's scale.
TEST_F(BorderArrowTest, LandsOnTheSameScreenPointInAScaledContainer) {
    Restart();
    LoadArrow(R"("_viewInScreen": true, "_centerOffZone": 0.1)", 2.0f);
    for (const auto& [x, y, pixelX, pixelY] :
         {std::array<float, 4>{2000, 960, 1040, 960}, std::array<float, 4>{840, 1360, 840, 1360}}) {
        ProjectTargetTo(x, y);
        RunFrames(1);
        ExpectPivotAt(pixelX, pixelY);
    }
}

TEST_F(BorderArrowTest, AnArrowWithoutALiveTargetStaysOutOfSightQuietly) {
    ProjectTargetTo(2000, 960);
    RunFrames(1);
    ExpectPivotAt(1040, 960);
    engine::Destroy(*target);
    RunFrames(2);
    EXPECT_EQ(arrow->Placement(), Kind::PARKED);
    ExpectPivotAt(5400, 9600);
    EXPECT_TRUE(TakeErrors().empty());
}

// The screen values are fixed when the arrow is made: a camera authored on the
// arrow is used instead of the main one.
TEST_F(BorderArrowTest, AnAuthoredCameraIsUsedInsteadOfTheMainOne) {
    Restart();
    auto roots = Load(R"({"objects": [
        {"name": "Main", "components": [{"type": "Camera", "main": true}]},
        {"name": "Side", "id": "side", "rotation": [0, 90, 0], "components": [{"type": "Camera"}]},
        {"name": "Target", "id": "target", "position": [10, 0, 0]},
        {"name": "Container", "components": [{"type": "Canvas", "screenSpace": true}],
            "children": [{"name": "Arrow", "components": [{"type": "BorderArrow", "_borderOffset": 40,
                "_canvasCamera": "#side/Camera", "_viewInScreen": true,
                "_arrowPivot": "#pivot/Transform", "_target": "#target/Transform"}],
                "children": [{"name": "Pivot", "id": "pivot"}]}]}
    ]})");
    ASSERT_EQ(roots.size(), 4u);
    RunFrames(1);
    // Straight ahead of the side camera, off to the right of the main one.
    const engine::Transform& sidePivot = roots[3]->GetTransform().GetChild(0).GetChild(0);
    EXPECT_NEAR(sidePivot.Position().x, 540.0f, 0.02f);
    EXPECT_NEAR(sidePivot.Position().y, 960.0f, 0.02f);
}

} // namespace
