#include "park/NewMachineUpgrader.h"

#include "items/ItemsCollection.h"
#include "park/FoodChainFixture.h"
#include "park/ResourceRecycler.h"
#include "services/SaveableVariable.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using nestwild::items::ItemsCollection;
using nestwild::park::ResourceRecycler;
using nestwild::services::SaveableVariable;

namespace {

// A meat machine over three tiers (recycle time 3, 2, 1 s; collections of 2, 4,
// 6), its level variables allowed past the table (maximum 5). The speed variable
// is "MeatSpeed" unless the case shares one variable for both.
class NewMachineUpgraderTest : public park::testing::FoodChainFixture {
protected:
    void Build(const std::string& speedVariable = "#speed/SaveableVariable", const std::string& before = "") {
        LoadScene(R"({"objects": [)" + before + R"(
            {"name": "Speed", "id": "speed", "components": [
                {"type": "SaveableVariable", "_valueName": "MeatSpeed", "_maxValue": 5}]},
            {"name": "Capacity", "id": "capacity", "components": [
                {"type": "SaveableVariable", "_valueName": "MeatCapacity", "_maxValue": 5}]},
            {"name": "Intake", "id": "intake", "components": [{"type": "ItemsCollection", "_size": 1}]},
            {"name": "Output", "id": "output", "components": [{"type": "ItemsCollection", "_size": 1}]},
            {"name": "Machine", "id": "machine", "components": [
                {"type": "ResourceRecycler", "_recycleTime": 9, "_originCollection": "#intake/ItemsCollection",
                 "_recycledCollection": "#output/ItemsCollection"},
                {"type": "UpgradeTiers", "_upgradeTiers": [
                    {"createSpeed": 3, "capacity": 2, "upgradeCost": 0},
                    {"createSpeed": 2, "capacity": 4, "upgradeCost": 100},
                    {"createSpeed": 1, "capacity": 6, "upgradeCost": 300}]},
                {"type": "NewMachineUpgrader", "_itemsCollectionRecieve": "#intake/ItemsCollection",
                 "_itemsCollectionGive": "#output/ItemsCollection", "_recycler": "#machine/ResourceRecycler",
                 "_upgradeTiers": "#machine/UpgradeTiers", "_speedVariable": ")" +
                  speedVariable + R"(", "_capacityVariable": "#capacity/SaveableVariable"}]}
        ]})");
    }

    float RecycleTime() { return Get<ResourceRecycler>("Machine").RecycleTime(); }
    int IntakeSize() { return Get<ItemsCollection>("Intake").Size(); }
    int OutputSize() { return Get<ItemsCollection>("Output").Size(); }
};

TEST_F(NewMachineUpgraderTest, StoredLevelsAreAppliedFromCreationOn) {
    Preferences().SetInt("MeatSpeed", 2);
    Preferences().SetInt("MeatCapacity", 1);
    Build();
    EXPECT_FLOAT_EQ(RecycleTime(), 1.0f);
    EXPECT_EQ(IntakeSize(), 4);
    EXPECT_EQ(OutputSize(), 4);
}

// Each level as the pop-up sets it; levels past the three tiers keep the last.
TEST_F(NewMachineUpgraderTest, EveryLevelChangeAppliesItsTierAndLevelsPastTheTableReadTheLast) {
    struct Case {
        int level;
        float recycleTime;
        int size;
    };
    Build();
    EXPECT_FLOAT_EQ(RecycleTime(), 3.0f);
    EXPECT_EQ(IntakeSize(), 2);
    for (const Case& c : {Case{1, 2.0f, 4}, Case{2, 1.0f, 6}, Case{4, 1.0f, 6}, Case{5, 1.0f, 6}, Case{0, 3.0f, 2}}) {
        SCOPED_TRACE(c.level);
        Get<SaveableVariable>("Speed").SetValue(c.level);
        Get<SaveableVariable>("Capacity").SetValue(c.level);
        EXPECT_FLOAT_EQ(RecycleTime(), c.recycleTime);
        EXPECT_EQ(IntakeSize(), c.size);
        EXPECT_EQ(OutputSize(), c.size);
    }
    EXPECT_TRUE(TakeErrors().empty());
}

// Records the recycle time each time a collection is resized, from its own
// creation on: placed before the machine, it sees what the upgrader does there.
class ResizeWatcher : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override {
        Component::Reflect(visitor);
        visitor.Field("_collection", _collection);
        visitor.Field("_recycler", _recycler);
    }
    void OnCreate() override {
        Listen(_collection->ChangeSizeEvent, [this](int) { timeAtResize.push_back(_recycler->RecycleTime()); });
    }

    std::vector<float> timeAtResize;

private:
    engine::Ref<ItemsCollection> _collection;
    engine::Ref<ResourceRecycler> _recycler;
};

// With one variable for both, the order shows: on creation the capacity comes
// first (the recycle time is still the authored one when the sizes change), on a
// change the speed comes first.
TEST_F(NewMachineUpgraderTest, CapacityIsAppliedBeforeSpeedOnCreationAndAfterItOnAChange) {
    Runtime().Registry().Register<ResizeWatcher>("ResizeWatcher");
    Build("#capacity/SaveableVariable", R"({"name": "Watcher", "components": [{"type": "ResizeWatcher",
        "_collection": "#output/ItemsCollection", "_recycler": "#machine/ResourceRecycler"}]},)");
    std::vector<float>& timeAtResize = Get<ResizeWatcher>("Watcher").timeAtResize;
    EXPECT_EQ(timeAtResize, std::vector<float>{9.0f}) << "on creation: the authored time while the sizes change";
    EXPECT_FLOAT_EQ(RecycleTime(), 3.0f);
    Get<SaveableVariable>("Capacity").SetValue(1);
    EXPECT_EQ(timeAtResize, (std::vector<float>{9.0f, 2.0f})) << "on a change: the speed tier is already in place";
}

} // namespace
