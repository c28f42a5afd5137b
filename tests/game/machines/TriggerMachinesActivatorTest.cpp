#include "machines/TriggerMachinesActivator.h"

#include "ChainScene.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using chain::testing::ChainScene;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A zone at the origin opening B, building C and doing nothing to D; the hero
// and a crate (a body that is not the hero) wait far outside it.
class TriggerMachinesActivatorTest : public ChainScene {
protected:
    void Build() {
        LoadObjects(MachineObject("B") + ", " + MachineObject("C") + ", " + MachineObject("D") + ", " +
                    HeroObjects(20.0f) + R"(,
            {"name": "Crate", "position": [-20, 0, 0], "components": [
                {"type": "Body"}, {"type": "SphereCollider", "radius": 0.5}]},
            {"name": "Zone", "components": [
                {"type": "BoxCollider", "isTrigger": true, "size": [3, 3, 3]},
                {"type": "TriggerMachinesActivator", "_machines": [
                    {"machine": "#B/Machine", "actionType": "OPEN"},
                    {"machine": "#C/Machine", "actionType": "CREATE"},
                    {"machine": "#D/Machine", "actionType": "NONE"}]}]})");
        Record({"B", "C", "D"});
        RunFrames(1);
    }

    void Walk(const std::string& name, float x) {
        Root(name).GetTransform().SetPosition(engine::Vector3(x, 0.0f, 0.0f));
        RunFrames(2);
    }
};

TEST_F(TriggerMachinesActivatorTest, TheHeroWalkingInTwiceRunsTheListOnce) {
    Build();
    ASSERT_THAT(journal, IsEmpty());

    Walk("Hero", 0.0f);
    EXPECT_THAT(journal, ElementsAre("B.open", "C.create"));
    EXPECT_TRUE(MachineNamed("B").IsOpen());
    EXPECT_FALSE(MachineNamed("D").IsOpen());

    Walk("Hero", 20.0f);
    Walk("Hero", 0.0f);
    EXPECT_THAT(journal, ElementsAre("B.open", "C.create"));
}

TEST_F(TriggerMachinesActivatorTest, AnotherBodyRunsNothingAndLeavesItArmed) {
    Build();
    Walk("Crate", 0.0f);
    EXPECT_THAT(journal, IsEmpty());

    Walk("Hero", 0.0f);
    EXPECT_THAT(journal, ElementsAre("B.open", "C.create"));
}

// Nothing is stored by the zone: after a relaunch the machines replay their own
// state, and the zone is armed again for one more walk.
TEST_F(TriggerMachinesActivatorTest, ARelaunchArmsTheZoneAgain) {
    Build();
    Walk("Hero", 0.0f);

    Restart();
    journal.clear();
    Build();
    EXPECT_THAT(journal, ElementsAre("B.open", "C.create")) << "the machines' own start replays";
    journal.clear();

    Walk("Hero", 0.0f);
    EXPECT_THAT(journal, ElementsAre("B.open", "C.create"));
}

} // namespace
