/*
 * Checks a switch component that flips a boolean when a message of its configured type arrives on
 * the global message bus, and announces the new state to its handlers. The switch also announces
 * its starting state when it starts, so a test that wants to hear that builds it switched off,
 * attaches a handler, activates it and runs a frame, in that order. The last test leaves the
 * flipping aside and checks how the bus delivers messages by class, along with the sender and data
 * they carry.
 */
#include "services/StateChanger.h"

#include "services/GameMessage.h"
#include "services/MachineMessage.h"
#include "support/GameFixture.h"

#include "engine/core/Objects.h"
#include "engine/events/MessageBus.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using nestwild::services::GameMessage;
using nestwild::services::GameMessageType;
using nestwild::services::MachineMessage;
using nestwild::services::MachineMessageType;
using nestwild::services::StateChanger;

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class StateChangerTest : public game::testing::GameFixture {
protected:
    // A switch built switched off, so handlers can attach before its start, as
    // the components that follow it do on their creation.
    StateChanger& Held(const std::string& fields) {
        held = Load(R"({"objects": [{"name": "HuntSwitch", "active": false, "components": [{"type": "StateChanger", )" +
                    fields + "}]}]}")
                   .at(0);
        return *held->Get<StateChanger>();
    }

    // `into` is captured by reference while the handle stays in the fixture, so the vector must
    // live for as long as the switch may still announce something.
    void Listen(StateChanger& changer, std::vector<bool>& into) {
        subscriptions.push_back(changer.StateChangedAction.Subscribe([&into](bool state) { into.push_back(state); }));
    }

    // Sent without a sender, since the switch decides by message type alone.
    static void Publish(GameMessageType type) { engine::MessageBus::Global().Publish(GameMessage(nullptr, type)); }

    engine::SceneObject* held = nullptr;
    std::vector<engine::Subscription> subscriptions;
};

// `heard` begins with the state announced at the start, followed by one entry for each accepted
// message.
struct ReactCase {
    const char* name;
    const char* fields;
    std::vector<GameMessageType> published;
    std::vector<bool> heard;
};

class StateChangerReactTest : public StateChangerTest, public ::testing::WithParamInterface<ReactCase> {};

// Each accepted message flips the state; messages of the other type are ignored.
TEST_P(StateChangerReactTest, FlipsOnItsOwnMessageTypeOnly) {
    StateChanger& changer = Held(GetParam().fields);
    std::vector<bool> heard;
    Listen(changer, heard);
    held->SetActive(true);
    // The start happens in this frame: it announces the initial state and has the switch listening
    // before the first message is published.
    RunFrames(1);

    for (GameMessageType type : GetParam().published) {
        Publish(type);
    }
    EXPECT_EQ(heard, GetParam().heard);
}

using enum GameMessageType;

// Two HUNT messages take a switch from false to true and back, so false, true, false is heard. An
// ignored message adds no entry, which leaves the third case with its starting false alone.
INSTANTIATE_TEST_SUITE_P(
    Messages, StateChangerReactTest,
    ::testing::Values(
        ReactCase{"HuntTwice", R"("_reactType": "HUNT")", {HUNT, HUNT}, {false, true, false}},
        ReactCase{"HuntIgnoresHelicopter", R"("_reactType": "HUNT")", {HELICOPTER_TRANSFER, HUNT}, {false, true}},
        ReactCase{"HelicopterIgnoresHunt", R"("_reactType": "HELICOPTER_TRANSFER")", {HUNT}, {false}},
        ReactCase{"StartsActive",
                  R"("_reactType": "HELICOPTER_TRANSFER", "_isActive": true)",
                  {HELICOPTER_TRANSFER},
                  {true, false}}),
    [](const ::testing::TestParamInfo<ReactCase>& info) { return std::string(info.param.name); });

TEST_F(StateChangerTest, AHandlerAttachedAfterTheStartHearsOnlyLaterFlips) {
    StateChanger& changer = Held(R"("_reactType": "HUNT", "_isActive": true)");
    held->SetActive(true);
    RunFrames(1);
    std::vector<bool> late;
    // The starting state was announced in the frame before, and subscribing does not replay it, so
    // the list stays empty until the next flip.
    Listen(changer, late);
    EXPECT_THAT(late, IsEmpty());

    Publish(HUNT);
    EXPECT_THAT(late, ElementsAre(false));
    EXPECT_FALSE(changer.IsActive());
}

TEST_F(StateChangerTest, ADestroyedSwitchNoLongerReceives) {
    StateChanger& changer = Held(R"("_reactType": "HUNT")");
    held->SetActive(true);
    RunFrames(1);
    // Counted after the start, so the switch is included. Comparing with this count keeps the test
    // independent of other receivers on the shared bus.
    const int receivers = engine::MessageBus::Global().ReceiverCount();

    engine::Destroy(changer);
    // Destruction is completed by running a frame; only then is the receiver expected to be gone.
    RunFrames(1);

    EXPECT_EQ(engine::MessageBus::Global().ReceiverCount(), receivers - 1);
    // Publishing once more makes sure that delivery copes with the switch being gone.
    Publish(HUNT);
}

// Receivers subscribe by exact class: a machine message never reaches a game-mode switch.
TEST_F(StateChangerTest, MessagesCarryTheirSenderAndDataAndReachOnlyTheirClass) {
    engine::SceneObject& sender = Create("Bullet");
    StateChanger& senderComponent = sender.Add<StateChanger>();
    std::vector<std::string> received;
    engine::Subscription games = engine::MessageBus::Global().Receive<GameMessage>([&](const GameMessage& message) {
        EXPECT_EQ(message.sender.Get(), &senderComponent);
        EXPECT_EQ(message.data.Get(), &sender);
        received.push_back("game");
    });
    engine::Subscription machines =
        engine::MessageBus::Global().Receive<MachineMessage>([&](const MachineMessage& message) {
            EXPECT_EQ(message.type, MachineMessageType::POP_UP_OPENED);
            // This message is built without a data object, so its reference points at nothing
            // alive.
            EXPECT_FALSE(message.data.Alive());
            received.push_back("machine");
        });

    engine::MessageBus::Global().Publish(GameMessage(senderComponent, HUNT, sender));
    engine::MessageBus::Global().Publish(MachineMessage(senderComponent, MachineMessageType::POP_UP_OPENED));

    // One entry from each handler shows that neither received the other's message. The list is
    // read straight after publishing, so delivery has to happen inside Publish.
    EXPECT_THAT(received, ElementsAre("game", "machine"));
}

} // namespace
