/*
 * Checks how a character passes walking and stopping on to its mover. A step goes through the
 * mover even after it was switched off, and the flag given to Stop chooses between ending the walk
 * and only disabling the mover, which leaves the agent underneath running.
 */
#include "characters/Character.h"

#include "characters/AgentMover.h"
#include "characters/WalkingFixture.h"

#include "engine/core/Transform.h"

#include <gtest/gtest.h>

using nestwild::characters::AgentMover;
using nestwild::characters::Character;

namespace {

using engine::Vector3;

class CharacterTest : public game::testing::WalkingFixture {
protected:
    void SetUp() override {
        WalkingFixture::SetUp();
        engine::SceneObject* walker =
            LoadWalker("[0, 0, -5]", R"("speed": 4)",
                       R"({"type": "AgentMover"}, {"type": "Character", "_mover": "#walker/AgentMover"})");
        ASSERT_NE(walker, nullptr);
        mover = walker->Get<AgentMover>();
        character = walker->Get<Character>();
        RunFrames(1);
    }

    AgentMover* mover = nullptr;
    Character* character = nullptr;
};

// The argument is not a place to go to: a unit +x gives velocity 4 and a step of 4 / 60, about
// 0.067 m, inside the call.
TEST_F(CharacterTest, MoveWakesAStoppedMoverAndStepsAlongTheArgumentAsADirection) {
    character->Stop(true);
    ASSERT_FALSE(mover->Enabled());
    const Vector3 start = WalkerPosition();
    character->Move({1.0f, 0.0f, 0.0f});
    EXPECT_TRUE(mover->Enabled());
    EXPECT_NEAR(WalkerPosition().x - start.x, 4.0f * FrameTime(), 1e-5f);
    EXPECT_EQ(mover->CurrentVelocity(), Vector3(4.0f, 0.0f, 0.0f));
}

TEST_F(CharacterTest, StopLeavesTheCharacterStandingWithItsDestinationAtItsOwnPlace) {
    mover->MoveToPos({0.0f, 0.0f, 8.0f});
    RunSeconds(0.5f);
    character->Stop(false);
    EXPECT_TRUE(mover->Enabled());
    EXPECT_FALSE(agentOf->HasPath());
    EXPECT_LT(FlatDistance(agentOf->Destination(), WalkerPosition()), 1e-3f);
    const Vector3 stopped = WalkerPosition();
    RunSeconds(1.0f);
    EXPECT_LT(FlatDistance(WalkerPosition(), stopped), 0.01f);
}

// The path belongs to the agent, so it goes on without the mover: half a second at speed 4 allows
// 2 m, and more than 1 is required.
TEST_F(CharacterTest, StopForGoodSwitchesOffTheMoverOnlyAndTheAgentWalksOn) {
    mover->MoveToPos({0.0f, 0.0f, 8.0f});
    RunSeconds(0.5f);
    character->Stop(true);
    EXPECT_FALSE(mover->Enabled());
    EXPECT_TRUE(agentOf->Enabled());
    const Vector3 before = WalkerPosition();
    RunSeconds(0.5f);
    EXPECT_TRUE(agentOf->HasPath());
    EXPECT_GT(WalkerPosition().z - before.z, 1.0f);
}

} // namespace
