/*
 * Checks how the hero's steering turns the on-screen stick into ground directions for the mover,
 * and when it raises them. Tests load a hero, aim the camera, press and drag the scripted pointer,
 * then compare the recorded MoveEvents with the hero's position and the mover's velocity. Activity
 * comes from the hunting switch or from a direct call: an active hero raises a direction per
 * frame, an inactive one stays silent while the thumb is down. Two tests author their own scenes
 * to leave out the stick or the camera.
 */
#include "characters/PlayerMove.h"

#include "characters/HeroScene.h"
#include "services/GameMessage.h"

#include "engine/events/MessageBus.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using nestwild::characters::PlayerMove;
using nestwild::services::GameMessage;
using nestwild::services::GameMessageType;

namespace {

using engine::Vector3;

// The tolerance suits expected values written to five decimals. The checks are not fatal, so a
// wrong direction shows all its axes at once.
void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << label;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << label;
}

// True for an empty list as well, so the tests pair it with a check on the number of events.
bool AllZero(const std::vector<Vector3>& directions) {
    for (const Vector3& direction : directions) {
        if (direction != Vector3{0.0f}) {
            return false;
        }
    }
    return true;
}

// Each call flips a switch that reacts to HUNT, so two in a row bring it back to where it was.
void PublishHunt() {
    engine::MessageBus::Global().Publish(GameMessage(nullptr, GameMessageType::HUNT));
}

class PlayerMoveTest : public hero::testing::HeroScene {};

struct CameraCase {
    float pitch; // degrees down
    float yaw;
    float dx; // thumb offset in pixels
    float dy;
    Vector3 direction;
};

// The stick is read through the camera and flattened onto the ground without
// renormalising: a camera looking down shortens forward input by the cosine of
// its tilt, while sideways input keeps its length whatever the tilt.
TEST_F(PlayerMoveTest, StickInputIsTurnedByTheCameraAndFlattenedWithoutRenormalising) {
    ASSERT_NE(LoadHero(SteeredHero()), nullptr);
    const float full = FullPush;
    // The stick's output has length one at most: a diagonal drag of (150, 150) is about 212 pixels
    // long and is cut to (0.707, 0.707). The tilt then scales the forward part, so half a push
    // backwards at 45 degrees gives 0.5 * 0.70711 = 0.35355.
    const CameraCase cases[] = {
        {0, 0, full, 0, {1, 0, 0}},
        {0, 0, 0, full, {0, 0, 1}},
        {0, 0, full / 2, 0, {0.5f, 0, 0}},
        {45, 0, 0, full, {0, 0, 0.70711f}},
        {45, 0, full, 0, {1, 0, 0}},
        {45, 0, 0, -full / 2, {0, 0, -0.35355f}},
        {80, 0, 0, full, {0, 0, 0.17365f}},
        {0, 90, 0, full, {1, 0, 0}},
        {30, 90, full, 0, {0, 0, -1}},
        {60, 180, 0, full, {0, 0, -0.5f}},
        {0, 45, 0, full, {0.70711f, 0, 0.70711f}},
        // Diagonal: the stick gives (0.707, 0.707); right turns to +z, forward to -x shortened by cos 45.
        {45, -90, full, full, {-0.5f, 0, 0.70711f}},
    };
    for (const CameraCase& c : cases) {
        const std::string label = "pitch " + std::to_string(c.pitch) + ", yaw " + std::to_string(c.yaw) + ", push (" +
                                  std::to_string(c.dx) + ", " + std::to_string(c.dy) + ")";
        PointCamera(c.pitch, c.yaw);
        // The press frame raises zero and the drag frame raises the direction, so the newest event
        // is the one to compare.
        Push(c.dx, c.dy);
        ASSERT_FALSE(moves.empty()) << label;
        ExpectNear(moves.back(), c.direction, label);
        // The mover multiplies by speed 4 and keeps the shortening: at 45 degrees a full forward
        // push walks at 2.83, not 4.
        ExpectNear(mover->CurrentVelocity(), 4.0f * c.direction, label + " (the mover's step)");
        // Lifting ends the drag, so the next case presses anew and its offset is measured from the
        // middle again.
        Lift();
    }
}

TEST_F(PlayerMoveTest, HeldStickWalksTheHeroAlongTheDirectionAtItsSpeed) {
    ASSERT_NE(LoadHero(SteeredHero()), nullptr);
    PointCamera(45, 0);
    const Vector3 start = HeroPosition();
    Push(0, FullPush); // the first frame is the press, the second the first step
    // Push has made one step already, so these 59 bring it to 60 steps of 1/60 s. At 4 * 0.70711
    // that is about 2.83 m.
    RunFrames(59);     // one second of steps in all
    const Vector3 walked = HeroPosition() - start;
    EXPECT_NEAR(walked.z, 4.0f * 0.70711f, 0.05f) << "speed 4 shortened by the 45 degree tilt";
    EXPECT_NEAR(walked.x, 0.0f, 1e-3f);
    EXPECT_NEAR(engine::Angle(agent->GetTransform().Forward(), engine::Axis::Forward), 0.0f, 0.5f)
        << "the hero turned to face its walk";
    // Two frames from Push and 59 more; the press frame raises an event without moving the hero.
    EXPECT_EQ(moves.size(), 61u) << "one event per frame, the press included";
}

TEST_F(PlayerMoveTest, PointerUpRaisesZeroEveryFrameAndTheHeroStopsAtOnce) {
    ASSERT_NE(LoadHero(SteeredHero()), nullptr);
    PointCamera(0, 0);
    Push(0, FullPush);
    RunFrames(10);
    ASSERT_NE(moves.back(), Vector3{0.0f});
    Lift();
    // Lift has already run the frame of the release, so from here not even one further step is
    // allowed.
    const Vector3 stoppedAt = HeroPosition();
    moves.clear();
    RunFrames(5);
    EXPECT_EQ(moves.size(), 5u);
    EXPECT_TRUE(AllZero(moves));
    EXPECT_EQ(HeroPosition(), stoppedAt);
    EXPECT_EQ(mover->CurrentVelocity(), Vector3{0.0f}) << "the agent's own velocity again: it has no path";
}

// A zero direction must neither move nor turn the hero. The camera is turned by 30 degrees, so a
// facing taken from it would show up in the rotation check.
TEST_F(PlayerMoveTest, HeldPointerWithTheStickCentredRaisesZeroAndLeavesTheHeroAlone) {
    ASSERT_NE(LoadHero(SteeredHero()), nullptr);
    PointCamera(45, 30);
    const glm::quat facing = agent->GetTransform().Rotation();
    Push(0, 0);
    RunFrames(5);
    // Two frames from Push plus five: a centred stick still raises its event in each.
    EXPECT_EQ(moves.size(), 7u);
    EXPECT_TRUE(AllZero(moves));
    EXPECT_EQ(HeroPosition(), standing);
    EXPECT_EQ(agent->GetTransform().Rotation(), facing);
}

TEST_F(PlayerMoveTest, SwitchedOffStickRaisesZeroEvenWhileTheThumbIsDown) {
    ASSERT_NE(LoadHero(SteeredHero()), nullptr);
    PointCamera(0, 0);
    Push(FullPush, 0);
    const Vector3 before = HeroPosition();
    // Only the stick's object goes inactive; the pointer is never released, so the zeros must come
    // from the stick no longer counting as pushed.
    stick->Owner().SetActive(false);
    moves.clear();
    RunFrames(3);
    EXPECT_EQ(moves.size(), 3u);
    EXPECT_TRUE(AllZero(moves));
    EXPECT_EQ(HeroPosition(), before);
}

// The hunting switch starts off here: the hero is inert until the first hunt
// message and again after the second.
TEST_F(PlayerMoveTest, FollowsItsStateChangerOnAndOff) {
    // The second argument authors the hunting switch as off.
    ASSERT_NE(LoadHero(SteeredHero(), false), nullptr);
    PointCamera(0, 0);
    EXPECT_FALSE(playerMove->IsActive());

    // The thumb goes down while the hero is inactive and stays down until Lift, so steering has to
    // pick up a drag that began before it was switched on.
    Push(FullPush, 0);
    RunFrames(3);
    EXPECT_TRUE(moves.empty()) << "inactive with the thumb down: nothing raised";
    EXPECT_EQ(HeroPosition(), standing);

    PublishHunt();
    // No frame runs between the message and this check, so the change has to arrive within
    // Publish.
    EXPECT_TRUE(playerMove->IsActive());
    RunFrames(3);
    EXPECT_EQ(moves.size(), 3u);
    ExpectNear(moves.back(), {1, 0, 0}, "steering");
    // Three steps of 4 / 60 are 0.2 m, well past the 0.1 asked for.
    EXPECT_GT(HeroPosition().x, standing.x + 0.1f);

    PublishHunt();
    EXPECT_FALSE(playerMove->IsActive());
    moves.clear();
    const Vector3 stoppedAt = HeroPosition();
    RunFrames(3);
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(HeroPosition(), stoppedAt);

    Lift();
    RunFrames(1);
    // One frame from Lift and one more, with the list still empty from before.
    EXPECT_EQ(moves.size(), 2u) << "inactive with the thumb up: zero every frame";
    EXPECT_TRUE(AllZero(moves));
}

TEST_F(PlayerMoveTest, ChangeActivityStateSwitchesSteeringDirectly) {
    ASSERT_NE(LoadHero(SteeredHero()), nullptr);
    ASSERT_TRUE(playerMove->IsActive()) << "the switch is authored on and reported on start";
    playerMove->ChangeActivityState(false);
    Push(0, FullPush);
    EXPECT_TRUE(moves.empty()) << "switched off with the thumb down: nothing raised";
    EXPECT_EQ(HeroPosition(), standing);
    // The thumb is still down from the push, so a single frame is enough for a step of about 0.067
    // m.
    playerMove->ChangeActivityState(true);
    RunFrames(1);
    EXPECT_GT(HeroPosition().z, standing.z + 0.01f);
}

TEST_F(PlayerMoveTest, AHeroWithoutAStickSaysSoAndStands) {
    const std::string noStick = R"({"objects": [
        {"name": "Ground", "components": [{"type": "NavGround", "size": [40, 0.1, 40]}]},
        {"name": "Main Camera", "components": [{"type": "Camera", "main": true}]},
        {"name": "HuntSwitch", "id": "switch", "components": [{"type": "StateChanger", "_isActive": true}]},
        {"name": "Hero", "id": "hero", "components": [
            {"type": "NavAgent"}, {"type": "AgentMover"},
            {"type": "PlayerMove", "_agentMover": "#hero/AgentMover", "_stateChanger": "#switch/StateChanger"}]}]})";
    // The scene is loaded directly because LoadHero always adds a stick.
    ASSERT_FALSE(Load(noStick).empty());
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(
                                  "PlayerMove on Hero found no Joystick in the scene; the hero cannot be steered"));
    // Taking the errors above has emptied the list, so the check below sees just what the three
    // pressed frames add.
    Scripted().PressPointer(ThumbX, ThumbY);
    RunFrames(3);
    EXPECT_TRUE(TakeErrors().empty()) << "standing, not failing every frame";
}

TEST_F(PlayerMoveTest, WithoutAMainCameraTheStickSteersAlongTheWorldAxes) {
    const std::string noCamera = R"({"objects": [
        {"name": "Ground", "components": [{"type": "NavGround", "size": [40, 0.1, 40]}]},
        {"name": "Stick", "components": [{"type": "Joystick"}]},
        {"name": "HuntSwitch", "id": "switch", "components": [{"type": "StateChanger", "_isActive": true}]},
        {"name": "Hero", "id": "hero", "components": [
            {"type": "NavAgent"}, {"type": "AgentMover"},
            {"type": "PlayerMove", "_agentMover": "#hero/AgentMover", "_stateChanger": "#switch/StateChanger"}]}]})";
    const auto roots = Load(noCamera);
    ASSERT_EQ(roots.size(), 4u);
    playerMove = roots[3]->Get<PlayerMove>();
    // LoadHero is bypassed, so the events have to be subscribed by hand; the fixture's member
    // holds the subscription for the length of the test.
    recorded = playerMove->MoveEvent.Subscribe([this](Vector3 direction) { moves.push_back(direction); });
    RunFrames(1);
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(
                                  "PlayerMove on Hero found no main camera; the stick steers along the world axes"));
    // Half the range on both axes gives (0.5, 0.5), whose length of 0.707 is below the limit and
    // is not cut. With no camera, x stays x and the stick's up becomes z, unshortened.
    Push(FullPush / 2, FullPush / 2);
    ExpectNear(moves.back(), {0.5f, 0, 0.5f}, "no camera");
}

} // namespace
