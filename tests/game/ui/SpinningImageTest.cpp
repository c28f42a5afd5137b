/*
 * Checks a component that turns its image and pulses its scale, one step per frame, from a start
 * call until a stop call. The tests start it directly or through authored buttons, count the
 * frames run, and compare the pose with that many steps. The first step is made inside the start
 * call and the second comes with the second frame run, so three frames after a start also mean
 * three steps.
 */
#include "ui/SpinningImage.h"

#include "support/GameFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

using nestwild::ui::SpinningImage;

namespace {

// A ray image pulsing between 1 and 1.5 by a quarter per frame; its z scale is 3.
class SpinningImageTest : public game::testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The authored data writes the handlers as StartSpining and StopSpining, while the C++
        // call used below is StartSpinning. The z scale of 3 differs from x and y so that a write
        // to z would show.
        auto roots = Load(R"({"objects": [{"name": "Rays", "id": "rays", "scale": [1, 1, 3], "components": [
            {"type": "SpinningImage", "_originScale": 1, "_maxScale": 1.5, "_scaleStep": 0.25}]},
            {"name": "Start", "components": [{"type": "Button",
                "onClick": [{"target": "#rays/SpinningImage", "method": "StartSpining"}]}]},
            {"name": "Stop", "components": [{"type": "Button",
                "onClick": [{"target": "#rays/SpinningImage", "method": "StopSpining"}]}]}]})");
        ASSERT_EQ(roots.size(), 3u);
        startButton = roots[1]->Get<engine::Button>();
        stopButton = roots[2]->Get<engine::Button>();
        rays = roots[0];
        spinning = rays->Get<SpinningImage>();
        RunFrames(1);
    }

    // Refers to the live transform, so what it returns changes as frames run.
    const engine::Transform& Pose() const { return rays->GetTransform(); }

    engine::SceneObject* rays = nullptr;
    SpinningImage* spinning = nullptr;
    engine::Button* startButton = nullptr;
    engine::Button* stopButton = nullptr;
};

TEST_F(SpinningImageTest, TurnsAndPulsesEveryFrameTurningBackPastEachBound) {
    spinning->StartSpinning();
    // The first step runs in the call; started between frames, the next comes
    // with the second frame run, so after n frames n steps have been made.
    const float expectedX[] = {1.25f, 1.5f, 1.75f, 1.5f, 1.25f, 1.0f, 0.75f, 1.0f, 1.25f};
    // The direction flips only once the scale is beyond a bound. 1.5 is not beyond 1.5, so the
    // pulse goes on to 1.75 before it turns, and likewise goes from 1 down to 0.75.
    for (int step = 1; step <= 9; ++step) {
        if (step > 1) {
            RunFrames(step == 2 ? 2 : 1);
        }
        SCOPED_TRACE(step);
        EXPECT_FLOAT_EQ(Pose().LocalScale().x, expectedX[step - 1]);
        EXPECT_FLOAT_EQ(Pose().LocalScale().y, expectedX[step - 1]);
        EXPECT_EQ(Pose().LocalScale().z, 3.0f);
        // Compared approximately because the rotation is built up from many small turns, here 4
        // degrees per step in the negative direction.
        EXPECT_TRUE(engine::Approximately(Pose().LocalRotation(),
                                          engine::AngleAxis(-4.0f * static_cast<float>(step), engine::Axis::Forward)));
    }
}

TEST_F(SpinningImageTest, AuthoredButtonsStartAndStopItAndStoppingLeavesItWhereItIs) {
    ASSERT_TRUE(startButton->Click());
    RunFrames(3);
    EXPECT_TRUE(engine::Approximately(Pose().LocalRotation(), engine::AngleAxis(-12.0f, engine::Axis::Forward)));
    ASSERT_TRUE(stopButton->Click());
    // Copies, not references, so the later comparison is with the pose at the moment of the stop.
    const engine::Quaternion rotation = Pose().LocalRotation();
    const engine::Vector3 scale = Pose().LocalScale();
    RunFrames(5);
    EXPECT_EQ(Pose().LocalRotation(), rotation);
    EXPECT_EQ(Pose().LocalScale(), scale);
}

TEST_F(SpinningImageTest, AStartWhileSpinningKeepsOneSpinThatOneStopEnds) {
    ASSERT_TRUE(startButton->Click());
    // A second start adds neither a step of its own nor a second spin: three steps still make 12
    // degrees.
    ASSERT_TRUE(startButton->Click());
    RunFrames(3);
    EXPECT_TRUE(engine::Approximately(Pose().LocalRotation(), engine::AngleAxis(-12.0f, engine::Axis::Forward)))
        << "one turn of 4 degrees a frame, not two";
    ASSERT_TRUE(stopButton->Click());
    const engine::Quaternion rotation = Pose().LocalRotation();
    RunFrames(3);
    EXPECT_EQ(Pose().LocalRotation(), rotation);
}

} // namespace
