/*
 * Checks a component that moves or turns its object toward a target, with several ways of
 * interpolating and several moments in the frame at which it steps. Each test loads a target and a
 * follower with the fields under test, runs a few frames and compares the follower's world pose
 * with a result worked out by hand. For the interpolating modes the factor per step is speed times
 * the time step; for the fixed-rate mode the rate times the time step is the distance or angle
 * covered. Tests that loop over cases destroy both objects before the next load.
 */
#include "utils/Follower.h"

#include "support/GameFixture.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using engine::Vector3;

// A follower at the world origin, under a rig raised 5 m (so its results must
// be written in world space), and a target it follows.
class FollowerTest : public game::testing::GameFixture {
protected:
    // The two strings are pasted into the JSON of the component and of the target. The follower's
    // local height of -5 cancels the rig's 5, which puts it at the world origin.
    void LoadFollower(const std::string& fields, const std::string& targetPose) {
        auto roots = Load(R"({"objects": [
            {"name": "Target", "id": "target", )" +
                          targetPose + R"(},
            {"name": "Rig", "position": [0, 5, 0], "children": [
                {"name": "Follower", "position": [0, -5, 0], "components": [
                    {"type": "Follower", "_followTarget": "#target/Transform", )" +
                          fields + R"(}]}]}
        ]})");
        ASSERT_EQ(roots.size(), 2u);
        target = roots[0];
        follower = &roots[1]->Child(0);
    }

    Vector3 Position() const { return follower->GetTransform().Position(); }
    // An angle without a sign or an axis, so a test that cares about the axis has to check it
    // separately.
    float DegreesTurned() const { return engine::Angle(engine::IdentityRotation, follower->GetTransform().Rotation()); }

    engine::SceneObject* target = nullptr;
    engine::SceneObject* follower = nullptr;
};

// One row of the table below: the follower starts at the origin and should be at the expected
// place after the given frames.
struct MoveCase {
    const char* name;
    const char* mode;
    // _speed, or _maxDeltaPos for MOVETOWARDS.
    float rate;
    Vector3 target;
    float frameTime;
    int frames;
    Vector3 expected;
};

class FollowerMoveTest : public FollowerTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(FollowerMoveTest, ClosesInOnTheTargetPosition) {
    const MoveCase& c = GetParam();
    SetFrameTime(c.frameTime);
    // The fixed-rate mode reads its rate from another field than the interpolating modes.
    const std::string rate = std::string(c.mode) == "MOVETOWARDS" ? R"("_maxDeltaPos": )" : R"("_speed": )";
    LoadFollower(std::string(R"("_updateMode": "UPDATE", "_isMove": true, "_followMode": ")") + c.mode + "\", " + rate +
                     std::to_string(c.rate),
                 R"("position": [)" + std::to_string(c.target.x) + ", " + std::to_string(c.target.y) + ", " +
                     std::to_string(c.target.z) + "]");
    RunFrames(c.frames);
    EXPECT_NEAR(Position().x, c.expected.x, 1e-4f);
    EXPECT_NEAR(Position().y, c.expected.y, 1e-4f);
    EXPECT_NEAR(Position().z, c.expected.z, 1e-4f);
    EXPECT_EQ(DegreesTurned(), 0.0f) << "rotation is not followed";
}

// At speed 1 and 0.02 s the factor is 0.02: 10 gives 0.2, and the remaining 9.8 gives 0.196 more,
// 0.396 in all. Speed 50 makes the factor 1. The fixed rates cover 5 * 0.2 = 1, exactly the
// distance, and 2 * 0.2 = 0.4.
const MoveCase MoveCases[] = {
    {"LerpTwoPercentAFrame", "LERP", 1.0f, {10, 0, 0}, 0.02f, 1, {0.2f, 0, 0}},
    {"LerpTwoFrames", "LERP", 1.0f, {10, 0, 0}, 0.02f, 2, {0.396f, 0, 0}},
    {"LerpSnapsOnceTheFactorReachesOne", "LERP", 50.0f, {10, 0, 4}, 0.02f, 1, {10, 0, 4}},
    {"MoveTowardsLandsWithoutOvershoot", "MOVETOWARDS", 5.0f, {0, 0, 1}, 0.2f, 1, {0, 0, 1}},
    {"MoveTowardsStepsAtItsRate", "MOVETOWARDS", 2.0f, {0, 0, 1}, 0.2f, 1, {0, 0, 0.4f}},
};

// The row's name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Modes, FollowerMoveTest, ::testing::ValuesIn(MoveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Positions swing about the world origin, as vectors: from (10, 0, 0), where
// the follower is put after its first frame, toward the target at (0, 0, 10).
TEST_F(FollowerTest, SlerpSwingsTheDirectionAndUnclampedSwingsOnPastTheTarget) {
    SetFrameTime(0.02f);
    struct Case {
        const char* mode;
        float speed;
        Vector3 expected;
    };
    // Speed 25 gives a factor of 0.5, half of the quarter turn. Speed 100 gives 2, which is cut to
    // 1 in the first mode but swings through 180 degrees in the unclamped one.
    for (const Case& c :
         {Case{"SLERP", 25.0f, {7.0710678f, 0.0f, 7.0710678f}}, Case{"SLERP", 100.0f, {0.0f, 0.0f, 10.0f}},
          Case{"SLERPUNCLAMPED", 100.0f, {-10.0f, 0.0f, 0.0f}}}) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.speed));
        LoadFollower(std::string(R"("_updateMode": "UPDATE", "_isMove": true, "_followMode": ")") + c.mode +
                         R"(", "_speed": )" + std::to_string(c.speed),
                     R"("position": [0, 0, 10])");
        RunFrames(1);
        // Moved only after the first frame, because at the origin the follower's position has no
        // direction to swing from.
        follower->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
        RunFrames(1);
        EXPECT_NEAR(Position().x, c.expected.x, 1e-4f);
        EXPECT_NEAR(Position().z, c.expected.z, 1e-4f);
        EXPECT_NEAR(engine::Length(Position()), 10.0f, 1e-4f) << "the length stays that of both ends";
        engine::Destroy(*target);
        // The rig is destroyed rather than the follower alone, and the frame after it lets both
        // removals take effect before the next case loads.
        engine::Destroy(*follower->Parent());
        RunFrames(1);
    }
}

TEST_F(FollowerTest, RotationFollowsWithEachInterpolation) {
    SetFrameTime(0.2f);
    struct Case {
        const char* fields;
        float degrees;
    };
    // The target is turned by 90 degrees. Factors of 0.5 and 0.25 give 45 and 22.5; a factor of 2
    // stops at 90 when clamped and reaches 180 when not. The fixed rate gives 30 * 0.2 = 6
    // degrees.
    for (const Case& c : {Case{R"("_followMode": "LERP", "_speed": 2.5)", 45.0f},
                          Case{R"("_followMode": "SLERP", "_speed": 1.25)", 22.5f},
                          Case{R"("_followMode": "SLERP", "_speed": 10)", 90.0f},
                          Case{R"("_followMode": "SLERPUNCLAMPED", "_speed": 10)", 180.0f},
                          Case{R"("_followMode": "MOVETOWARDS", "_maxDeltaRot": 30)", 6.0f}}) {
        SCOPED_TRACE(c.fields);
        LoadFollower(std::string(R"("_updateMode": "UPDATE", "_isRotate": true, )") + c.fields,
                     R"("position": [3, 0, 0], "rotation": [0, 90, 0])");
        RunFrames(1);
        EXPECT_NEAR(DegreesTurned(), c.degrees, 1e-2f);
        // The sign is dropped because a quaternion and its negative are the same rotation with
        // opposite axes.
        const Vector3 axis = engine::Normalize(glm::axis(follower->GetTransform().Rotation()));
        EXPECT_NEAR(std::abs(axis.y), 1.0f, 1e-4f) << "about the up axis";
        EXPECT_EQ(Position(), Vector3(0.0f)) << "position is not followed";
        engine::Destroy(*target);
        engine::Destroy(*follower->Parent());
        RunFrames(1);
    }
}

// The target jumps from x = 10 to x = 20 in the frame, after its update hooks
// and before its after-frame hooks. A frame of 0.04 s holds two physics steps
// of 0.02 s.
TEST_F(FollowerTest, EachUpdateModeStepsAtItsMomentWithItsTimeStep) {
    SetFrameTime(0.04f);
    struct Case {
        const char* mode;
        float expectedX;
    };
    // The physics mode takes two steps of factor 0.02 toward 10, which gives 0.396. The update
    // mode takes one of 0.04 toward 10, and the last mode sees the target at 20 already and gets
    // 0.8.
    for (const Case& c :
         {Case{"PHYSICSSTEP", 10.0f * (1.0f - 0.98f * 0.98f)}, Case{"UPDATE", 0.4f}, Case{"AFTERUPDATE", 0.8f}}) {
        SCOPED_TRACE(c.mode);
        LoadFollower(std::string(R"("_isMove": true, "_speed": 1, "_updateMode": ")") + c.mode + "\"",
                     R"("position": [10, 0, 0])");
        engine::Subscription jump =
            engine::EveryFrame(GetEngine(), [this] { target->GetTransform().SetPosition({20, 0, 0}); });
        RunFrames(1);
        // Ended before the target is destroyed, since the callback writes to the target in each
        // frame it runs.
        jump.Dispose();
        EXPECT_NEAR(Position().x, c.expectedX, 1e-4f);
        engine::Destroy(*target);
        engine::Destroy(*follower->Parent());
        RunFrames(1);
    }
}

TEST_F(FollowerTest, WithoutATargetItStaysWhereItIs) {
    LoadFollower(R"("_updateMode": "UPDATE", "_isMove": true, "_isRotate": true, "_speed": 1)",
                 R"("position": [10, 0, 0], "rotation": [0, 90, 0])");
    RunFrames(1);
    engine::Destroy(*target);
    RunFrames(1);
    const Vector3 left = Position();
    const float turned = DegreesTurned();
    // Makes sure the follower had really moved; otherwise standing still afterwards would prove
    // nothing.
    ASSERT_GT(left.x, 0.0f);
    RunFrames(3);
    EXPECT_EQ(Position(), left);
    EXPECT_EQ(DegreesTurned(), turned);
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
