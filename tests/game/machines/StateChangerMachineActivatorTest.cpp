#include "machines/StateChangerMachineActivator.h"

#include "ChainScene.h"
#include "services/GameMessage.h"

#include "engine/events/MessageBus.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using nestwild::services::GameMessage;
using nestwild::services::GameMessageType;

namespace {

using chain::testing::ChainScene;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class StateChangerMachineActivatorTest : public ChainScene {
protected:
    // The hunting switch starts in the same frame as the activator, announcing
    // its initial state; the activator opens B and builds C.
    void Build() {
        LoadObjects(MachineObject("B") + ", " + MachineObject("C") + R"(,
            {"name": "HuntSwitch", "id": "switch", "components": [
                {"type": "StateChanger", "_reactType": "HUNT", "_isActive": false}]},
            {"name": "FirstHunt", "components": [
                {"type": "StateChangerMachineActivator", "_huntChanger": "#switch/StateChanger", "_machines": [
                    {"machine": "#B/Machine", "actionType": "OPEN"},
                    {"machine": "#C/Machine", "actionType": "CREATE"}]}]})");
        Record({"B", "C"});
    }

    static void SwitchHunting() { engine::MessageBus::Global().Publish(GameMessage(nullptr, GameMessageType::HUNT)); }
};

// It listens from the third frame after its start on: the announcement on the
// start and any switch before then go unheard.
TEST_F(StateChangerMachineActivatorTest, ListensOnlyFromTheThirdFrameAfterItsStart) {
    Build();
    RunFrames(3);
    SwitchHunting();
    EXPECT_THAT(journal, IsEmpty());

    RunFrames(1);
    SwitchHunting();
    EXPECT_THAT(journal, ElementsAre("B.open", "C.create"));
}

TEST_F(StateChangerMachineActivatorTest, OnlyTheFirstSwitchCountsWhateverItsValue) {
    Build();
    RunFrames(4);
    SwitchHunting();
    SwitchHunting();
    SwitchHunting();
    EXPECT_THAT(journal, ElementsAre("B.open", "C.create"));
}

} // namespace
