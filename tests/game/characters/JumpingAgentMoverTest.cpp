/*
 * Checks a mover that can hand its object over to a jump by switching the navigation agent off and
 * on. LoadMover sets up the walker and records both jump events; the tests then toggle the agent
 * directly or through JumpTo and JumpBack. Steering or walking brings the agent back at once,
 * whereas a jump back does so after a delay. The rest covers the answers given while the agent is
 * off, the end-of-move distance and the short life of a direction step.
 */
#include "characters/JumpingAgentMover.h"

#include "characters/WalkingFixture.h"

#include "engine/core/Transform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using nestwild::characters::JumpingAgentMover;

namespace {

using engine::Vector3;
using JumpingMover = JumpingAgentMover;

// A walker with the jumping mover, speed 4, and a landing spot to jump to.
class JumpingMoverTest : public game::testing::WalkingFixture {
protected:
    // The agent text replaces the default entry as a whole, so a test that passes only a stopping
    // distance does not keep speed 4. The walker starts at z = -8, from which the tests measure
    // their targets.
    void LoadMover(const std::string& agent = R"("speed": 4)") {
        walker = LoadWalker("[0, 0, -8]", agent, R"({"type": "Internal.GameLogic.Characters.Scripts.AgentMover"})");
        ASSERT_NE(walker, nullptr);
        mover = walker->Get<JumpingMover>();
        spot = &Create("Spot").GetTransform();
        // The handler also notes the agent's state at the moment of the event, which could not be
        // told apart afterwards. Both subscriptions are owned by the mover they listen to.
        mover->JumpToEvent
            .Subscribe([this](engine::Ref<engine::Transform> target) {
                jumpTargets.push_back(target);
                agentEnabledAtJump = agentOf->Enabled();
            })
            .OwnedBy(*mover);
        mover->JumpBackEvent.Subscribe([this] { ++jumpBacks; }).OwnedBy(*mover);
    }

    engine::SceneObject* walker = nullptr;
    JumpingMover* mover = nullptr;
    engine::Transform* spot = nullptr;
    std::vector<engine::Ref<engine::Transform>> jumpTargets;
    // Starts true, so a false can come only from the handler having run with the agent off.
    bool agentEnabledAtJump = true;
    int jumpBacks = 0;
};

TEST_F(JumpingMoverTest, EnablesItsAgentOnStart) {
    LoadMover();
    // Switched off before the frame that starts the mover, so the enabled agent seen afterwards is
    // the mover's doing.
    agentOf->SetEnabled(false);
    RunFrames(1);
    EXPECT_TRUE(agentOf->Enabled());
    EXPECT_TRUE(agentOf->IsOnNavMesh());
}

TEST_F(JumpingMoverTest, DisabledAgentGetsStandingStillAnswersAndStopsThatDoNothing) {
    LoadMover();
    RunFrames(1);
    // Gives the mover both a destination and a fresh direction step, so that the zero velocity
    // below cannot come from having nothing to do.
    mover->MoveToPos({0.0f, 0.0f, 8.0f});
    mover->Move({1.0f, 0.0f, 0.0f});
    ASSERT_EQ(mover->CurrentVelocity(), Vector3(4.0f, 0.0f, 0.0f));

    agentOf->SetEnabled(false);
    EXPECT_EQ(mover->CurrentVelocity(), Vector3(0.0f)) << "even right after a direction step";
    EXPECT_FALSE(mover->IsMoveEnd()) << "the agent has no path, which would otherwise count as an end";
    mover->StopMove();
    EXPECT_FALSE(agentOf->Enabled());
    RunFrames(2);
    EXPECT_EQ(mover->CurrentVelocity(), Vector3(0.0f));
    EXPECT_FALSE(mover->IsMoveEnd());
}

TEST_F(JumpingMoverTest, SteeringAndWalkingBringTheAgentBack) {
    LoadMover();
    RunFrames(1);

    agentOf->SetEnabled(false);
    const Vector3 start = WalkerPosition();
    mover->Move({0.0f, 0.0f, 1.0f});
    EXPECT_TRUE(agentOf->Enabled());
    // One step is 4 / 60, about 0.067 m, and no frame has run since Move, so the call itself must
    // shift the walker.
    EXPECT_NEAR(WalkerPosition().z - start.z, 4.0f * FrameTime(), 1e-5f) << "moved in the same call";
    EXPECT_EQ(mover->CurrentVelocity(), Vector3(0.0f, 0.0f, 4.0f));

    agentOf->SetEnabled(false);
    mover->MoveToPos({0.0f, 0.0f, 4.0f});
    EXPECT_TRUE(agentOf->Enabled());
    EXPECT_TRUE(agentOf->HasPath());
    EXPECT_FALSE(mover->IsMoveEnd());

    // A refused destination is logged. The exact match also shows that the accepted one before it
    // wrote no line.
    mover->MoveToPos({40.0f, 0.0f, 0.0f});
    EXPECT_THAT(GameLines(), ::testing::ElementsAre("Unable set destination to (40.00, 0.00, 0.00)"));
}

struct JumpingMoveEndCase {
    const char* name;
    float remaining;
    bool moveEnd;
};

class JumpingMoverMoveEndTest : public JumpingMoverTest, public ::testing::WithParamInterface<JumpingMoveEndCase> {};

// The limit is 0.5 + 0.2 = 0.7 m, so 0.69 counts as arrived and 0.71 does not. The target lies
// straight ahead of the start at z = -8, and no frame runs after MoveToPos, so the walker has not
// yet used up any of the distance.
TEST_P(JumpingMoverMoveEndTest, EndsWithinTheStoppingDistancePlusAFifthOfAMetre) {
    LoadMover(R"("stoppingDistance": 0.5)");
    RunFrames(1);
    mover->MoveToPos({0.0f, 0.0f, -8.0f + GetParam().remaining});
    ASSERT_NEAR(agentOf->RemainingDistance(), GetParam().remaining, 1e-4f);
    EXPECT_EQ(mover->IsMoveEnd(), GetParam().moveEnd);
}

// The case names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Distances, JumpingMoverMoveEndTest,
                         ::testing::Values(JumpingMoveEndCase{"JustInside", 0.69f, true},
                                           JumpingMoveEndCase{"JustOutside", 0.71f, false},
                                           JumpingMoveEndCase{"WellOutsideTheOtherMoversSlack", 2.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A direction step's velocity is still reported one frame after Move and gone after the second.
// Disabling the component must not freeze that countdown, or the walker would seem to move for as
// long as it stayed disabled.
TEST_F(JumpingMoverTest, CountdownRunsOnWhileTheMoverIsDisabled) {
    LoadMover();
    RunFrames(1);
    mover->Move({1.0f, 0.0f, 0.0f});
    mover->SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(mover->CurrentVelocity(), Vector3(4.0f, 0.0f, 0.0f));
    RunFrames(1);
    EXPECT_EQ(mover->CurrentVelocity(), Vector3(0.0f));
}

TEST_F(JumpingMoverTest, JumpToStopsTheWalkTurnsTheAgentOffAndAnnouncesTheTarget) {
    LoadMover();
    RunFrames(1);
    mover->MoveToPos({0.0f, 0.0f, 8.0f});
    // The walk is under way when the jump comes, so the still second below shows that the path is
    // not resumed.
    RunSeconds(0.5f);
    mover->JumpTo(spot);
    ASSERT_EQ(jumpTargets.size(), 1u);
    EXPECT_EQ(jumpTargets[0], engine::Ref<engine::Transform>(spot));
    EXPECT_FALSE(agentEnabledAtJump) << "the agent is off before subscribers hear of the jump";
    EXPECT_FALSE(agentOf->Enabled());
    const Vector3 jumpedFrom = WalkerPosition();
    RunSeconds(1.0f);
    EXPECT_EQ(WalkerPosition(), jumpedFrom);
    EXPECT_FALSE(agentOf->Enabled()) << "only the jump back returns it";
}

TEST_F(JumpingMoverTest, JumpBackAnnouncesAtOnceAndReturnsTheAgentAfterEightTenthsOfASecond) {
    LoadMover();
    RunFrames(1);
    mover->JumpTo(spot);
    mover->JumpBack();
    EXPECT_EQ(jumpBacks, 1);
    EXPECT_FALSE(agentOf->Enabled());
    // Called between frames, the jump back belongs to the coming frame; 0.8 s
    // is 48 frames of 1/60 s after that one.
    RunFrames(48);
    EXPECT_FALSE(agentOf->Enabled());
    RunFrames(1);
    EXPECT_TRUE(agentOf->Enabled());
    EXPECT_TRUE(agentOf->IsOnNavMesh());
    EXPECT_EQ(jumpBacks, 1);
}

// Switching the object off halfway through the 0.8 s wait cancels it rather than pausing it. The
// last second is longer than the whole wait, so a paused or restarted one would have enabled the
// agent by then.
TEST_F(JumpingMoverTest, JumpBackEndsWithItsObjectAndLeavesTheAgentOff) {
    LoadMover();
    RunFrames(1);
    mover->JumpTo(spot);
    mover->JumpBack();
    RunSeconds(0.4f);
    walker->SetActive(false);
    RunSeconds(0.2f);
    walker->SetActive(true);
    RunSeconds(1.0f);
    EXPECT_FALSE(agentOf->Enabled());
}

} // namespace
