/*
 * Checks that a label takes over the main camera's viewing direction in its first frame, and
 * follows later camera turns only when told to keep updating. Both settings run through the same
 * steps in one loop: load, compare before and after a frame, turn the camera, compare again. The
 * scene is destroyed at the end of each round, so the next one starts with a single main camera.
 */
#include "utils/ToCameraRotator.h"

#include "support/GameFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Vector3;

// The main camera looks down at the park from the side; the label faces +z at first.
class ToCameraRotatorTest : public game::testing::GameFixture {
protected:
    void LoadLabel(bool updateRotation) {
        auto roots = Load(R"({"objects": [
            {"name": "Camera", "position": [0, 10, -10], "rotation": [45, 30, 0],
                "components": [{"type": "Camera", "main": true}]},
            {"name": "Label", "position": [3, 1, 2], "components": [{"type": "ToCameraRotator", "_updateRotation": )" +
                          std::string(updateRotation ? "true" : "false") + "}]}]}");
        ASSERT_EQ(roots.size(), 2u);
        camera = roots[0];
        label = roots[1];
    }

    // Compares each component with a small tolerance, since directions derived from rotations
    // carry rounding errors.
    void ExpectFacing(const Vector3& forward) const {
        const Vector3 facing = label->GetTransform().Forward();
        EXPECT_NEAR(facing.x, forward.x, 1e-4f);
        EXPECT_NEAR(facing.y, forward.y, 1e-4f);
        EXPECT_NEAR(facing.z, forward.z, 1e-4f);
    }

    engine::SceneObject* camera = nullptr;
    engine::SceneObject* label = nullptr;
};

TEST_F(ToCameraRotatorTest, FacesTheCameraOnceOnStartUnlessAskedToKeepDoingIt) {
    for (bool updateRotation : {false, true}) {
        SCOPED_TRACE(updateRotation);
        LoadLabel(updateRotation);
        ExpectFacing(engine::Axis::Forward);
        RunFrames(1);
        const Vector3 firstView = camera->GetTransform().Forward();
        // The label ends up looking the same way as the camera, not towards the camera's position.
        ExpectFacing(firstView);

        camera->GetTransform().SetRotation(engine::EulerDegrees({10.0f, -60.0f, 0.0f}));
        RunFrames(1);
        // Only after the camera has turned do the two settings differ: the updating label has the
        // new direction, the other still has the first one.
        ExpectFacing(updateRotation ? camera->GetTransform().Forward() : firstView);
        engine::Destroy(*camera);
        engine::Destroy(*label);
        RunFrames(1);
    }
}

} // namespace
