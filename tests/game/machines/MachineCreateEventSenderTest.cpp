/*
 * Checks that the sender subscribes to its machine's create event only if the machine is not yet
 * built on start, and lets go of it after the first creation.
 */
#include "machines/MachineCreateEventSender.h"

#include "ChainScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using chain::testing::ChainScene;

class MachineCreateEventSenderTest : public ChainScene {
protected:
    void Build(const std::string& machineFields) {
        LoadObjects(MachineObject("M", machineFields) + R"(,
            {"name": "Sender", "components": [{"type": "MachineCreateEventSender", "_machine": "#M/Machine"}]})");
        // The sender's start decides whether it listens, so a frame must pass before
        // HasSubscribers() tells anything.
        RunFrames(1);
    }
};

TEST_F(MachineCreateEventSenderTest, ListensOnceAndOnlyToAMachineNotBuiltOnStart) {
    Build("");
    ASSERT_TRUE(MachineNamed("M").CreateMachineEvent.HasSubscribers());
    MachineNamed("M").CreateMachine();
    EXPECT_FALSE(MachineNamed("M").CreateMachineEvent.HasSubscribers());
}

TEST_F(MachineCreateEventSenderTest, ABuiltMachineIsNotListenedTo) {
    Build(R"("_defaultCreated": true)");
    EXPECT_FALSE(MachineNamed("M").CreateMachineEvent.HasSubscribers());
}

} // namespace
