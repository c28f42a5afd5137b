/*
 * Checks that an item added to a collection moves machine M to the authored state once, and that
 * nothing is left listening afterwards. Build starts the scene and then records M's events in the
 * journal; Arrive brings boxes in, and the tests compare the journal and ask whether
 * ItemAddedEvent still has subscribers.
 */
#include "machines/ItemCollectionAddMachineActivator.h"

#include "ChainScene.h"
#include "items/Item.h"
#include "items/ItemsCollection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using nestwild::items::Item;
using nestwild::items::ItemsCollection;

namespace {

using chain::testing::ChainScene;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A drop place (a collection) whose first arrival opens or builds machine M.
class ItemCollectionAddMachineActivatorTest : public ChainScene {
protected:
    void Build(const std::string& activateType, const std::string& machineFields = "") {
        LoadObjects(MachineObject("M", machineFields) + R"(,
            {"name": "Drop", "id": "drop", "components": [{"type": "ItemsCollection", "_size": 10}]},
            {"name": "FirstDrop", "components": [{"type": "ItemCollectionAddMachineActivator",
                "_itemsCollection": "#drop/ItemsCollection", "_machineToActivate": "#M/Machine",
                "_activateType": ")" +
                    activateType + R"("}]},
            {"name": "Box1", "components": [{"type": "Item"}]},
            {"name": "Box2", "components": [{"type": "Item"}]})");
        // The machine's replay on start falls into this frame, before Record, so the journal holds
        // only what a test causes later. Recording earlier would put the replayed create of a
        // default-created machine into it.
        RunFrames(1);
        Record({"M"});
    }

    ItemsCollection& Drop() { return Get<ItemsCollection>("Drop"); }

    void Arrive(const std::string& itemName) {
        Item& item = Get<Item>(itemName);
        // A failed ASSERT leaves only this helper; the calling test goes on to its next line.
        ASSERT_TRUE(Drop().TryRegisterItem(item, true));
        ASSERT_TRUE(Drop().TryAddItem(item));
    }
};

TEST_F(ItemCollectionAddMachineActivatorTest, TheFirstArrivalOpensTheMachineAndOnlyTheFirst) {
    Build("OPEN");
    Drop().TryRegisterItem(Get<Item>("Box1"), true);
    EXPECT_THAT(journal, IsEmpty()) << "a registration is no arrival";

    Drop().TryAddItem(Get<Item>("Box1"));
    Arrive("Box2");
    EXPECT_THAT(journal, ElementsAre("M.open"));
    EXPECT_FALSE(Drop().ItemAddedEvent.HasSubscribers());
}

TEST_F(ItemCollectionAddMachineActivatorTest, TheFirstArrivalBuildsTheMachine) {
    // The machine is already open here, which must not count as having reached CREATE.
    Build("CREATE", R"("_defaultOpen": true)");
    Arrive("Box1");
    Arrive("Box2");
    EXPECT_THAT(journal, ElementsAre("M.create"));
    EXPECT_TRUE(MachineNamed("M").IsCreated());
}

TEST_F(ItemCollectionAddMachineActivatorTest, AMachineAlreadyThereOnStartArmsNothing) {
    Build("CREATE", R"("_defaultCreated": true)");
    EXPECT_FALSE(Drop().ItemAddedEvent.HasSubscribers());
    Arrive("Box1");
    EXPECT_THAT(journal, IsEmpty());
}

// Reaching the state by any other way disarms it too: the first later arrival
// does not build the machine a second time.
TEST_F(ItemCollectionAddMachineActivatorTest, AMachineBuiltElsewhereDisarmsIt) {
    Build("CREATE");
    MachineNamed("M").CreateMachine();
    // Drops the entry of the direct call above, so the check below sees only what the arrival
    // does.
    journal.clear();
    Arrive("Box1");
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_FALSE(Drop().ItemAddedEvent.HasSubscribers());
}

} // namespace
