/*
 * Drives a mover on top of a navigation agent and checks its two ways of walking: to a
 * destination, where the agent follows a path over many frames, and by direction steps, where the
 * walker moves and turns inside the call. The reported velocity joins the two: a step's velocity
 * holds for a short countdown, after which the agent's own shows through. Tests load a walker,
 * give commands and step frames by hand, so expected distances and angles follow from speed,
 * angular speed and frame time.
 */
#include "characters/AgentMover.h"

#include "characters/WalkingFixture.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

using nestwild::characters::AgentMover;

namespace {

using engine::Vector3;

// A walker facing +x with speed 4, turning at 120 degrees a second.
class AgentMoverTest : public game::testing::WalkingFixture {
protected:
    // Each JSON argument replaces its default whole, so a test that passes its own agent text also
    // gives up the speed and angular speed set here.
    void LoadMover(const std::string& agent = R"("speed": 4, "angularSpeed": 120)",
                   const std::string& mover = R"({"type": "AgentMover"})", bool wall = false,
                   const std::string& position = "[0, 0, -5]") {
        engine::SceneObject* walker = LoadWalker(position, agent, mover, wall);
        ASSERT_NE(walker, nullptr);
        walker->GetTransform().SetRotation(engine::EulerDegrees({0.0f, 90.0f, 0.0f}));
        mover_ = walker->Get<AgentMover>();
        // One frame, so the agent stands on the mesh and the frame time is known.
        RunFrames(1);
    }

    // Angle between the walker's heading and +z: 90 right after LoadMover, 0 once it has turned to
    // +z.
    float DegreesFromForward() const {
        return engine::Angle(agentOf->GetTransform().Rotation(), engine::LookRotation(engine::Axis::Forward));
    }

    AgentMover* mover_ = nullptr;
};

TEST_F(AgentMoverTest, WalksToAPointAroundTheWallAndEndsTheMoveNearIt) {
    LoadMover(R"("speed": 4, "stoppingDistance": 0.2)", R"({"type": "AgentMover"})", true);
    const Vector3 goal{0.0f, 0.0f, 5.0f};
    mover_->MoveToPos(goal);
    EXPECT_FALSE(mover_->IsMoveEnd()) << "about 16 m around the wall to go";

    bool crossed = false;
    bool velocityFollowedTheAgent = true;
    // Negative means the end has not been seen yet. If it never is, the lower bound further down
    // fails on this value.
    float distanceAtEnd = -1.0f;
    // Runs on to the agent's own arrival, which comes after the mover's end of move, so one walk
    // shows both moments. At 60 frames a second the limit is 10 seconds, for a walk of about 4.
    for (int frame = 0; frame < 600 && !agentOf->Arrived(); ++frame) {
        RunFrames(1);
        crossed = crossed || InsideWall(WalkerPosition());
        velocityFollowedTheAgent = velocityFollowedTheAgent && mover_->CurrentVelocity() == agentOf->Velocity();
        if (distanceAtEnd < 0.0f && mover_->IsMoveEnd()) {
            distanceAtEnd = FlatDistance(WalkerPosition(), goal);
        }
    }
    ASSERT_TRUE(agentOf->Arrived());
    EXPECT_FALSE(crossed);
    EXPECT_TRUE(velocityFollowedTheAgent) << "without steering the path velocity is reported";
    // The end is announced within the stopping distance plus the slack of 2.3,
    // and not long before: the walker covers at most one frame's step past it.
    EXPECT_LE(distanceAtEnd, 0.2f + 2.3f + 0.01f);
    // The end is sampled once a frame, so the distance may be up to 4 / 60, about 0.07, under 2.5.
    // With the tolerance of 0.1 the lowest accepted value is about 2.33.
    EXPECT_GE(distanceAtEnd, 2.5f - 4.0f * FrameTime() - 0.1f);
    EXPECT_TRUE(mover_->IsMoveEnd());
    EXPECT_LE(FlatDistance(WalkerPosition(), goal), 0.2f + 1e-3f);
}

TEST_F(AgentMoverTest, RefusedDestinationIsLoggedAndTheWalkerStays) {
    LoadMover();
    const Vector3 before = WalkerPosition();
    mover_->MoveToPos({40.0f, 0.0f, 2.5f});
    EXPECT_THAT(GameLines(), ::testing::ElementsAre("Unable set destination to (40.00, 0.00, 2.50)"));
    RunSeconds(0.5f);
    EXPECT_EQ(WalkerPosition(), before);
    EXPECT_FALSE(agentOf->HasPath());
}

struct MoveEndCase {
    const char* name;
    float stoppingDistance;
    const char* slack; // the authored _additionalCheckDistance, or empty for the default
    float remaining;
    bool moveEnd;
};

class AgentMoverMoveEndTest : public AgentMoverTest, public ::testing::WithParamInterface<MoveEndCase> {};

// The walker looks straight down the open ground at its goal, so the path left
// is the distance to it.
TEST_P(AgentMoverMoveEndTest, EndsWhenTheRemainingDistanceIsBelowStoppingDistancePlusSlack) {
    const MoveEndCase& c = GetParam();
    // An empty slack leaves the field out of the JSON altogether, so the component's default of
    // 2.3 is what gets tested.
    const std::string slack = *c.slack == '\0' ? "" : std::string(R"(, "_additionalCheckDistance": )") + c.slack;
    LoadMover(R"("stoppingDistance": )" + std::to_string(c.stoppingDistance), R"({"type": "AgentMover")" + slack + "}",
              false, "[0, 0, -8]");
    mover_->MoveToPos({0.0f, 0.0f, -8.0f + c.remaining});
    // No frame has run since MoveToPos, so the path must already exist when that call returns.
    // Fatal, because the expected answer holds only for this distance.
    ASSERT_NEAR(agentOf->RemainingDistance(), c.remaining, 1e-4f);
    EXPECT_EQ(mover_->IsMoveEnd(), c.moveEnd);
}

// The limits are 0.5 + 2.3 = 2.8, 0 + 2.3 = 2.3 and 0.5 + 1 = 1.5. The close cases sit 0.01 to
// either side, well beyond the 0.0001 allowed in the path length.
INSTANTIATE_TEST_SUITE_P(Distances, AgentMoverMoveEndTest,
                         ::testing::Values(MoveEndCase{"DefaultSlackJustInside", 0.5f, "", 2.79f, true},
                                           MoveEndCase{"DefaultSlackJustOutside", 0.5f, "", 2.81f, false},
                                           MoveEndCase{"DefaultSlackFarOff", 0.5f, "", 6.0f, false},
                                           MoveEndCase{"NoStoppingDistanceInside", 0.0f, "", 2.29f, true},
                                           MoveEndCase{"NoStoppingDistanceOutside", 0.0f, "", 2.31f, false},
                                           MoveEndCase{"AuthoredSlackInside", 0.5f, "1", 1.49f, true},
                                           MoveEndCase{"AuthoredSlackOutside", 0.5f, "1", 1.51f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AgentMoverTest, NoDestinationCountsAsAnEndedMove) {
    LoadMover();
    EXPECT_TRUE(mover_->IsMoveEnd());
}

// The direction is not normalised, so its length scales the step: 4 * 0.5 / 60 is about 0.033 m a
// call. The turn is not scaled by it: 120 / 60 = 2 degrees a call.
TEST_F(AgentMoverTest, DirectionStepTurnsAtTheAngularSpeedAndMovesBySpeedTimesDirection) {
    LoadMover();
    const Vector3 start = WalkerPosition();
    const Vector3 direction{0.0f, 0.0f, 0.5f};

    mover_->Move(direction);
    EXPECT_NEAR(WalkerPosition().z - start.z, 4.0f * 0.5f * FrameTime(), 1e-5f) << "moved inside the call";
    EXPECT_NEAR(DegreesFromForward(), 90.0f - 120.0f * FrameTime(), 1e-2f) << "turned 2 degrees, not at once";
    EXPECT_EQ(mover_->CurrentVelocity(), Vector3(0.0f, 0.0f, 2.0f));

    // A second of steering: 2 m along +z, and facing +z after three quarters of it.
    for (int frame = 1; frame < 60; ++frame) {
        RunFrames(1);
        mover_->Move(direction);
        // The call before the loop was the first, so this is the 45th: 45 * 2 = 90 degrees.
        if (frame == 44) {
            EXPECT_NEAR(DegreesFromForward(), 0.0f, 0.05f);
        }
    }
    EXPECT_NEAR(WalkerPosition().z - start.z, 2.0f, 1e-3f);
    EXPECT_NEAR(WalkerPosition().x, start.x, 1e-4f);
    EXPECT_NEAR(DegreesFromForward(), 0.0f, 0.05f);
}

// The step's velocity survives one frame end and is gone after the second, when the idle agent's
// zero is reported. A caller that steps once a frame therefore sees no gap.
TEST_F(AgentMoverTest, DirectionStepIsTheVelocityForItsFrameAndTheNextOnly) {
    LoadMover();
    mover_->Move({1.0f, 0.0f, 0.0f});
    EXPECT_EQ(mover_->CurrentVelocity(), Vector3(4.0f, 0.0f, 0.0f));
    RunFrames(1);
    EXPECT_EQ(mover_->CurrentVelocity(), Vector3(4.0f, 0.0f, 0.0f)) << "still the step after one frame end";
    RunFrames(1);
    EXPECT_EQ(mover_->CurrentVelocity(), agentOf->Velocity());
    EXPECT_EQ(mover_->CurrentVelocity(), Vector3(0.0f));
}

// A direction of length 0.000001 counts as zero. The real step has already used one of its two
// frames, so one more must clear the velocity; had a zero step restarted the countdown, 4 would
// still be reported.
TEST_F(AgentMoverTest, ZeroDirectionChangesNothing) {
    LoadMover();
    mover_->Move({1.0f, 0.0f, 0.0f});
    RunFrames(1);
    const Vector3 position = WalkerPosition();
    const engine::Quaternion rotation = agentOf->GetTransform().Rotation();
    for (const Vector3 zero : {Vector3{0.0f}, Vector3{0.0f, 0.0f, 1e-6f}}) {
        mover_->Move(zero);
        EXPECT_EQ(WalkerPosition(), position);
        EXPECT_EQ(agentOf->GetTransform().Rotation(), rotation);
        EXPECT_EQ(mover_->CurrentVelocity(), Vector3(4.0f, 0.0f, 0.0f));
    }
    RunFrames(1);
    EXPECT_EQ(mover_->CurrentVelocity(), Vector3(0.0f)) << "a zero step does not renew the countdown";
}

// Three frames would outlast the two-frame countdown if it ran while disabled. Once the mover is
// enabled again, two frames are enough to finish it.
TEST_F(AgentMoverTest, DisabledMoverFreezesTheCountdown) {
    LoadMover();
    mover_->Move({1.0f, 0.0f, 0.0f});
    mover_->SetEnabled(false);
    RunFrames(3);
    EXPECT_EQ(mover_->CurrentVelocity(), Vector3(4.0f, 0.0f, 0.0f));
    mover_->SetEnabled(true);
    RunFrames(2);
    EXPECT_EQ(mover_->CurrentVelocity(), Vector3(0.0f));
}

TEST_F(AgentMoverTest, SpeedAndPriorityAreTheAgents) {
    LoadMover();
    mover_->SetMaxSpeed(6.0f);
    mover_->SetPriority(10);
    EXPECT_EQ(agentOf->Speed(), 6.0f);
    EXPECT_EQ(agentOf->AvoidancePriority(), 10);
    EXPECT_EQ(mover_->MaxSpeed(), 6.0f);
    EXPECT_EQ(mover_->Priority(), 10);
    mover_->Move({0.0f, 0.0f, 1.0f});
    EXPECT_EQ(mover_->CurrentVelocity(), Vector3(0.0f, 0.0f, 6.0f));
}

// Half a second at speed 4 covers at most 2 of the 13 m, so the move ends because of StopMove and
// not because the goal is near.
TEST_F(AgentMoverTest, StopMoveEndsTheWalkWhereTheWalkerStands) {
    LoadMover();
    mover_->MoveToPos({0.0f, 0.0f, 8.0f});
    RunSeconds(0.5f);
    ASSERT_TRUE(agentOf->HasPath());
    mover_->StopMove();
    EXPECT_TRUE(mover_->IsMoveEnd());
    EXPECT_FALSE(agentOf->HasPath());
    const Vector3 stopped = WalkerPosition();
    RunSeconds(1.0f);
    EXPECT_LT(FlatDistance(WalkerPosition(), stopped), 0.01f);
}

// Halting is a pause: the path and the unfinished move are kept, and EnableMove resumes without a
// second MoveToPos. Of the 10 m at least 8 remain, and 4 seconds at speed 4 allow 16.
TEST_F(AgentMoverTest, DisableMoveHaltsAndKeepsThePathUntilEnableMove) {
    LoadMover();
    const Vector3 goal{0.0f, 0.0f, 5.0f};
    mover_->MoveToPos(goal);
    RunSeconds(0.5f);
    mover_->DisableMove();
    const Vector3 halted = WalkerPosition();
    RunSeconds(1.0f);
    EXPECT_EQ(WalkerPosition(), halted);
    EXPECT_TRUE(agentOf->HasPath());
    EXPECT_FALSE(mover_->IsMoveEnd());

    mover_->EnableMove();
    RunSeconds(4.0f);
    EXPECT_TRUE(agentOf->Arrived());
    EXPECT_LE(FlatDistance(WalkerPosition(), goal), engine::NavAgent::ArrivalEpsilon + 1e-3f);
}

TEST_F(AgentMoverTest, TeleportPlacesTheWalkerOnTheMeshAndDropsTheWalk) {
    LoadMover();
    mover_->MoveToPos({0.0f, 0.0f, 8.0f});
    RunSeconds(0.5f);
    mover_->Teleport({5.0f, 1.0f, -7.0f});
    EXPECT_TRUE(agentOf->Enabled());
    EXPECT_NEAR(FlatDistance(WalkerPosition(), {5.0f, 0.0f, -7.0f}), 0.0f, 1e-4f);
    EXPECT_NEAR(WalkerPosition().y, GroundTop, 0.02f) << "attached to the mesh below";
    EXPECT_FALSE(agentOf->HasPath());
    // Waits to show that the old goal at z = 8 no longer pulls the walker away.
    RunSeconds(0.5f);
    EXPECT_NEAR(FlatDistance(WalkerPosition(), {5.0f, 0.0f, -7.0f}), 0.0f, 1e-4f);
}

} // namespace
