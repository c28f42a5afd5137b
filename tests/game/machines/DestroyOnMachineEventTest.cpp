/*
 * Checks that the component destroys the fence and itself once machine M reaches the authored
 * state, and leaves both alone on another state. Build loads machine, fence and remover and keeps
 * the last two as Refs; a test then drives the machine and lets a frame pass before it asks
 * Alive().
 */
#include "machines/DestroyOnMachineEvent.h"

#include "ChainScene.h"

#include "engine/core/Objects.h"

#include <gtest/gtest.h>

#include <string>

using nestwild::machines::DestroyOnMachineEvent;

namespace {

using chain::testing::ChainScene;

// A fence that goes when machine M reaches the trigger state.
class DestroyOnMachineEventTest : public ChainScene {
protected:
    void Build(const std::string& trigger, const std::string& machineFields = "") {
        LoadObjects(MachineObject("M", machineFields) + R"(,
            {"name": "Fence", "id": "fence"},
            {"name": "FenceRemover", "components": [{"type": "DestroyOnMachineEvent",
                "_machine": "#M/Machine", "_triggerAction": ")" +
                    trigger + R"(", "_objectToDestroy": "#fence"}]})");
        fence = &Root("Fence");
        remover = Root("FenceRemover").Get<DestroyOnMachineEvent>();
    }

    // Refs, not plain pointers, because the tests still ask them after their objects are
    // destroyed.
    engine::Ref<engine::SceneObject> fence;
    engine::Ref<DestroyOnMachineEvent> remover;
};

TEST_F(DestroyOnMachineEventTest, GoesWithTheMachinesOpeningAndTakesItselfAlong) {
    Build("OPEN");
    RunFrames(1);
    ASSERT_TRUE(fence.Alive());

    MachineNamed("M").OpenMachine();
    RunFrames(1);
    EXPECT_FALSE(fence.Alive());
    EXPECT_FALSE(remover.Alive());
}

TEST_F(DestroyOnMachineEventTest, TheStartReplayOfABuiltMachineRemovesItAtEveryStart) {
    Build("CREATE");
    RunFrames(1);
    MachineNamed("M").CreateMachine();

    Restart();
    Build("CREATE");
    ASSERT_TRUE(fence.Alive()) << "authored in the scene again";
    RunFrames(1);
    EXPECT_FALSE(fence.Alive());
    EXPECT_FALSE(remover.Alive());
}

TEST_F(DestroyOnMachineEventTest, AnOpeningIsNoCreation) {
    // The machine replays its default opening on start, so a replayed and a direct opening both
    // pass a CREATE trigger without effect.
    Build("CREATE", R"("_defaultOpen": true)");
    RunFrames(1);
    MachineNamed("M").OpenMachine();
    RunFrames(1);
    EXPECT_TRUE(fence.Alive());
}

} // namespace
