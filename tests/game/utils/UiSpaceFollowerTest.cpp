/*
 * Checks how a UI element follows the screen position of a world target, across update modes,
 * smoothing values and the two follow modes. LoadFollower builds camera, target and element from
 * JSON and refreshes the member pointers; a test then runs frames and compares the element's
 * position with a fixed point or with the camera's own projection. Depth is part of the followed
 * position, so it is smoothed and checked along with x and y. A follower without a target must
 * stay where it is until one is set.
 */
#include "utils/UiSpaceFollower.h"

#include "support/GameFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Camera.h"

#include <gtest/gtest.h>

#include <string>

using nestwild::utils::UiSpaceFollower;

namespace {

using engine::Vector3;

// The main camera at the origin looks along +z, so a target 10 m ahead sits at
// the centre of the 1080 x 1920 screen: (540, 960) at depth 10. The element
// starts at the screen's lower left corner.
class UiSpaceFollowerTest : public game::testing::GameFixture {
protected:
    // The given fields come last in the component and must not end with a comma, while the
    // optional target entry brings its own. Without a target the key is left out altogether,
    // though the target object is still loaded.
    void LoadFollower(const std::string& fields, bool withTarget = true) {
        const std::string target = withTarget ? R"("_target": "#target/Transform", )" : "";
        auto roots = Load(R"({"objects": [
            {"name": "Camera", "components": [{"type": "Camera", "main": true}]},
            {"name": "Target", "id": "target", "position": [0, 0, 10]},
            {"name": "Element", "components": [{"type": "UiSpaceFollower", "_isMove": true, )" +
                          target + fields +
                          R"(}]}
        ]})");
        ASSERT_EQ(roots.size(), 3u);
        camera = roots[0]->Get<engine::Camera>();
        targetObject = roots[1];
        element = roots[2];
        follower = element->Get<UiSpaceFollower>();
    }

    Vector3 ScreenPointOfTarget() const { return camera->WorldToScreen(targetObject->GetTransform().Position()); }
    Vector3 Position() const { return element->GetTransform().Position(); }
    void ExpectAt(const Vector3& expected) const {
        // The tolerance is looser for x and y, which run to hundreds of pixels, than for the much
        // smaller depth.
        EXPECT_NEAR(Position().x, expected.x, 1e-3f);
        EXPECT_NEAR(Position().y, expected.y, 1e-3f);
        EXPECT_NEAR(Position().z, expected.z, 1e-4f);
    }

    engine::Camera* camera = nullptr;
    engine::SceneObject* targetObject = nullptr;
    engine::SceneObject* element = nullptr;
    UiSpaceFollower* follower = nullptr;
};

TEST_F(UiSpaceFollowerTest, WithoutSmoothnessItSitsOnTheTargetsScreenPointEveryStep) {
    LoadFollower(R"("_updateMode": "UPDATE", "_followMode": "LERP", "_smoothnes": 0)");
    RunFrames(1);
    ExpectAt({540.0f, 960.0f, 10.0f});
    targetObject->GetTransform().SetPosition({2.0f, -1.0f, 5.0f});
    RunFrames(1);
    // Off the view axis the screen point depends on the projection, so the expected value is asked
    // from the camera rather than written out.
    ExpectAt(ScreenPointOfTarget());
}

TEST_F(UiSpaceFollowerTest, EachStepClosesTheSameShareWhateverTheFrameTime) {
    struct Case {
        const char* fields;
        float frameTime;
        Vector3 expected;
    };
    // A step closes 1 minus the smoothness of the remaining distance: at 1 the element stays put,
    // at 0.5 it goes from (0, 0, 0) to (270, 480, 5). The same result at 0.02 s and 0.1 s shows
    // that the share is per step, not per second. Two physics steps give 270 + 135 = 405 in x.
    for (const Case& c : {
             Case{R"("_updateMode": "UPDATE", "_smoothnes": 1)", 0.02f, {0.0f, 0.0f, 0.0f}},
             Case{R"("_updateMode": "UPDATE", "_smoothnes": 0.5)", 0.02f, {270.0f, 480.0f, 5.0f}},
             Case{R"("_updateMode": "UPDATE", "_smoothnes": 0.5)", 0.1f, {270.0f, 480.0f, 5.0f}},
             // Two physics steps in a frame of 0.04 s: half, then half of the rest.
             Case{R"("_updateMode": "PHYSICSSTEP", "_smoothnes": 0.5)", 0.04f, {405.0f, 720.0f, 7.5f}},
             Case{R"("_updateMode": "AFTERUPDATE", "_smoothnes": 0)", 0.02f, {0.0f, 0.0f, 0.0f}},
         }) {
        SCOPED_TRACE(std::string(c.fields) + " at " + std::to_string(c.frameTime));
        SetFrameTime(c.frameTime);
        LoadFollower(c.fields);
        RunFrames(1);
        ExpectAt(c.expected);
        element->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    }
}

TEST_F(UiSpaceFollowerTest, MoveTowardsStepsByItsPixelsPerSecond) {
    SetFrameTime(0.1f);
    LoadFollower(R"("_updateMode": "UPDATE", "_followMode": "MOVETOWARDS", "_maxDeltaPos": 100)");
    RunFrames(1);
    // 100 pixels per second over a frame of 0.1 s makes a step of 10.
    EXPECT_NEAR(engine::Distance(Position(), Vector3(0.0f)), 10.0f, 1e-3f);
    // The distance left must shrink by the full 10, from about 1101.5 to 1091.5, which holds only
    // if the step went straight at the target. The first check alone would accept a step in any
    // direction.
    EXPECT_NEAR(engine::Distance(Position(), ScreenPointOfTarget()),
                engine::Distance(Vector3(0.0f), ScreenPointOfTarget()) - 10.0f, 1e-3f);
}

TEST_F(UiSpaceFollowerTest, WithoutATargetNothingMovesUntilOneIsSet) {
    LoadFollower(R"("_updateMode": "UPDATE", "_smoothnes": 0)", false);
    RunFrames(2);
    // With zero smoothness a single step would already have reached a target, so staying at the
    // origin for two frames shows that no step was taken.
    ExpectAt({0.0f, 0.0f, 0.0f});
    EXPECT_FALSE(follower->Target());
    follower->SetTarget(targetObject->GetTransform());
    EXPECT_EQ(follower->Target(), engine::Ref<engine::Transform>(targetObject->GetTransform()));
    // One frame after the target is set is enough to arrive, so following starts without a reload.
    RunFrames(1);
    ExpectAt({540.0f, 960.0f, 10.0f});
}

} // namespace
