/*
 * Checks that a wall object loaded inactive is switched on by its machine's creation, and again
 * after a relaunch. Tests build the scene, then call the machine directly.
 */
#include "machines/SmoothCreateCollider.h"

#include "ChainScene.h"

#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using chain::testing::ChainScene;

class SmoothCreateColliderTest : public ChainScene {
protected:
    void Build() {
        LoadObjects(MachineObject("M") + R"(,
            {"name": "Walls", "id": "walls", "active": false, "components": [
                {"type": "BoxCollider", "size": [2, 2, 2]}]},
            {"name": "Colliding", "components": [{"type": "SmoothCreateCollider",
                "_machine": "#M/Machine", "_colliderObject": "#walls"}]})");
        RunFrames(1);
    }

    bool WallsOn() { return Root("Walls").ActiveSelf(); }
};

TEST_F(SmoothCreateColliderTest, TheColliderComesOnlyWithTheBuilding) {
    Build();
    EXPECT_FALSE(WallsOn());
    // Opening alone must leave the walls off.
    MachineNamed("M").OpenMachine();
    EXPECT_FALSE(WallsOn());
    MachineNamed("M").CreateMachine();
    EXPECT_TRUE(WallsOn());
}

TEST_F(SmoothCreateColliderTest, ABuiltMachineHasItsColliderAgainAfterARelaunch) {
    Build();
    MachineNamed("M").CreateMachine();

    // The second Build loads the walls inactive again, so finding them on without another
    // CreateMachine shows the built state was restored.
    Restart();
    Build();
    EXPECT_TRUE(WallsOn());
}

} // namespace
