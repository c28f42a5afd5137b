/*
 * Checks the component that moves a transform between an off pose and an on pose as a boolean
 * Animator parameter changes. The tests build a gate, set the parameter, run a fixed number of
 * frames and compare the transform, or the blend weight from 0 to 1. They cover snapping,
 * blending, the starting pose, a separate target and a missing Animator. The first frame settles
 * the starting pose, so a test that wants to see a change runs one frame before it sets the
 * parameter.
 */
#include "engine/animation/AnimatorPose.h"

#include "FieldAuthor.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/testing/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace engine::testing {
namespace {

// Opens the gate from its own after-frame hook, which runs before the pose's.
class LateOpener : public Component {
public:
    void OnAfterUpdate() override { Owner().Get<Animator>()->SetBool("IsOpen", true); }
};

class AnimatorPoseTest : public EngineFixture {
protected:
    // A gate that slides up, turns a quarter and doubles in size when open.
    AnimatorPose& MakeGate(SceneObject& gate, float blendSeconds) {
        AnimatorPose& pose = gate.Add<AnimatorPose>();
        FieldAuthor(pose)
            .Set("parameter", std::string("IsOpen"))
            .Set("offPosition", Vector3{1.0f, 0.0f, 0.0f})
            .Set("onPosition", Vector3{1.0f, 2.0f, 0.0f})
            .Set("onRotation", EulerDegrees({0.0f, 90.0f, 0.0f}))
            .Set("onScale", Vector3{2.0f})
            .Set("blendSeconds", blendSeconds);
        return pose;
    }

    // At a weight w the gate's pose is y = 2w, a yaw of 90w degrees and a scale of 1 + w; x is 1
    // throughout.
    static void ExpectPose(const Transform& transform, float y, float yawDegrees, float scale) {
        EXPECT_NEAR(transform.LocalPosition().x, 1.0f, 1e-5f);
        EXPECT_NEAR(transform.LocalPosition().y, y, 1e-5f);
        EXPECT_TRUE(Approximately(transform.LocalRotation(), EulerDegrees({0.0f, yawDegrees, 0.0f})))
            << "expected a yaw of " << yawDegrees;
        EXPECT_NEAR(transform.LocalScale().x, scale, 1e-5f);
    }
};

TEST_F(AnimatorPoseTest, SnapsBetweenPosesWithoutBlendTime) {
    SceneObject& gate = Create("gate");
    Animator& animator = gate.Add<Animator>();
    MakeGate(gate, 0.0f);
    RunFrames(1);
    ExpectPose(gate.GetTransform(), 0.0f, 0.0f, 1.0f);

    animator.SetBool("IsOpen", true);
    RunFrames(1);
    ExpectPose(gate.GetTransform(), 2.0f, 90.0f, 2.0f);

    animator.SetBool("IsOpen", false);
    RunFrames(1);
    ExpectPose(gate.GetTransform(), 0.0f, 0.0f, 1.0f);
}

TEST_F(AnimatorPoseTest, BlendsOverScaledTimeAndTurnsBackFromWhereItIs) {
    // With a blend of 0.4 seconds, a frame of 0.1 moves the weight by 0.25.
    SetFrameTime(0.1f);
    SceneObject& gate = Create("gate");
    Animator& animator = gate.Add<Animator>();
    AnimatorPose& pose = MakeGate(gate, 0.4f);
    // Without this frame the gate would start open, with no blend to measure.
    RunFrames(1);

    animator.SetBool("IsOpen", true);
    RunFrames(2);
    EXPECT_NEAR(pose.Weight(), 0.5f, 1e-5f);
    ExpectPose(gate.GetTransform(), 1.0f, 45.0f, 1.5f);

    animator.SetBool("IsOpen", false);
    // One frame back from 0.5 gives 0.25: turning round goes on from the current weight and does
    // not restart from the open pose.
    RunFrames(1);
    EXPECT_NEAR(pose.Weight(), 0.25f, 1e-5f);

    animator.SetBool("IsOpen", true);
    GetEngine().Time().SetTimeScale(0.5f);
    RunFrames(2); // half speed: 0.125 a frame
    EXPECT_NEAR(pose.Weight(), 0.5f, 1e-5f);
    GetEngine().Time().SetTimeScale(1.0f);
    // Three full steps from 0.5 would reach 1.25, so the weight has to stop at exactly 1.
    RunFrames(3);
    EXPECT_EQ(pose.Weight(), 1.0f);
    ExpectPose(gate.GetTransform(), 2.0f, 90.0f, 2.0f);
}

TEST_F(AnimatorPoseTest, StartsInThePoseOfTheValueAtStartWithoutBlendingIn) {
    SceneObject& gate = Create("gate");
    Animator& animator = gate.Add<Animator>();
    // With a blend this long, a gate that blended in would hardly have moved after one frame.
    MakeGate(gate, 5.0f);
    animator.SetBool("IsOpen", true);
    RunFrames(1);
    ExpectPose(gate.GetTransform(), 2.0f, 90.0f, 2.0f);
}

TEST_F(AnimatorPoseTest, ParameterSetLateInTheFrameShowsInThatFrame) {
    SceneObject& gate = Create("gate");
    gate.Add<Animator>();
    gate.Add<LateOpener>();
    MakeGate(gate, 0.0f);
    RunFrames(1);
    ExpectPose(gate.GetTransform(), 2.0f, 90.0f, 2.0f);
}

TEST_F(AnimatorPoseTest, MovesItsTargetAndLeavesItAloneWhileResting) {
    SceneObject& gate = Create("gate");
    SceneObject& door = Create("door", &gate);
    Animator& animator = gate.Add<Animator>();
    // With a target set, the pose moves the door, and the gate that carries the component stays at
    // its own position.
    FieldAuthor(MakeGate(gate, 0.0f)).Refer("target", door.GetTransform());
    RunFrames(1);
    animator.SetBool("IsOpen", true);
    RunFrames(1);
    ExpectPose(door.GetTransform(), 2.0f, 90.0f, 2.0f);
    EXPECT_EQ(gate.GetTransform().LocalPosition(), Vector3{0.0f});

    // At rest the pose writes nothing, so a door pushed by game code stays pushed.
    door.GetTransform().SetLocalPosition({5.0f, 0.0f, 0.0f});
    // Taken after the push, so that only writes made during the following frames would change it.
    const auto version = door.GetTransform().Version();
    RunFrames(3);
    EXPECT_EQ(door.GetTransform().Version(), version);
    EXPECT_EQ(door.GetTransform().LocalPosition(), (Vector3{5.0f, 0.0f, 0.0f}));

    // A target that is gone is not replaced by the pose's own object.
    Destroy(door);
    RunFrames(1);
    // At rest the pose writes nothing, so the parameter has to change for a wrong fallback to the
    // gate to show.
    animator.SetBool("IsOpen", false);
    RunFrames(1);
    EXPECT_EQ(gate.GetTransform().LocalPosition(), Vector3{0.0f});
}

TEST_F(AnimatorPoseTest, WithoutAnAnimatorSaysSoAndStaysOff) {
    SceneObject& gate = Create("gate");
    MakeGate(gate, 0.0f);
    // Two frames but a single expected message: the missing Animator is reported once, not on each
    // frame.
    RunFrames(2);
    // x is expected at 1, so the off pose is still applied when there is no Animator to read.
    ExpectPose(gate.GetTransform(), 0.0f, 0.0f, 1.0f);
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre("AnimatorPose on 'gate' has no Animator on its object"));
}

} // namespace
} // namespace engine::testing
