/*
 * Checks that a collection's size follows the tier picked by a saveable level, both when the scene
 * is created and whenever the level changes. Build stores the level first and then loads a shelf
 * carrying the collection, the variable, the tier table and the upgrader; the tests set the
 * variable and read Size() back.
 */
#include "machines/ItemCollectionCapacityUpgrader.h"

#include "items/ItemsCollection.h"
#include "machines/ChainScene.h"
#include "services/SaveableVariable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using nestwild::items::ItemsCollection;
using nestwild::services::SaveableVariable;

namespace {

using chain::testing::ChainScene;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A shelf of authored size 1 whose capacity follows tiers of 4, 6 and 8 places.
class ItemCollectionCapacityUpgraderTest : public ChainScene {
protected:
    void Build(int storedLevel, int maxLevel) {
        // Has to precede LoadObjects, since the size is expected to be right before any frame
        // runs. The key joins the object's name and _valueName.
        Preferences().SetInt("Shelf_Capacity", storedLevel);
        LoadObjects(R"({"name": "Shelf", "id": "shelf", "components": [
                {"type": "ItemsCollection", "_size": 1},
                {"type": "SaveableVariable", "_valueName": "Capacity", "_concatParentObjectNameToSaveKey": true,
                 "_maxValue": )" +
                    std::to_string(maxLevel) + R"(},
                {"type": "UpgradeTiers", "_upgradeTiers": [
                    {"createSpeed": 0, "capacity": 4, "upgradeCost": 0},
                    {"createSpeed": 0, "capacity": 6, "upgradeCost": 100},
                    {"createSpeed": 0, "capacity": 8, "upgradeCost": 200}]},
                {"type": "ItemCollectionCapacityUpgrader", "_itemsCollection": "#shelf/ItemsCollection",
                 "_upgradeTiers": "#shelf/UpgradeTiers", "_capacityVariable": "#shelf/SaveableVariable"}]})");
    }

    ItemsCollection& Shelf() { return Get<ItemsCollection>("Shelf"); }
};

TEST_F(ItemCollectionCapacityUpgraderTest, HoldsTheTierOfTheLevelFromCreationOn) {
    Build(1, 2);
    // Levels count from 0 over capacities 4, 6 and 8, so level 1 gives 6 and replaces the authored
    // size 1.
    EXPECT_EQ(Shelf().Size(), 6) << "before any start";
    RunFrames(1);

    Get<SaveableVariable>("Shelf").SetValue(2);
    EXPECT_EQ(Shelf().Size(), 8);
    Get<SaveableVariable>("Shelf").SetValue(0);
    EXPECT_EQ(Shelf().Size(), 4);
}

// A variable authored with a larger maximum than the table: the size stays,
// and the table names the missing tier.
TEST_F(ItemCollectionCapacityUpgraderTest, ALevelBeyondTheTableKeepsTheSize) {
    Build(1, 5);
    RunFrames(1);
    // The maximum of 5 lets the variable take 3, but the table ends at level 2, so the 6 of level
    // 1 stays.
    Get<SaveableVariable>("Shelf").SetValue(3);
    EXPECT_EQ(Shelf().Size(), 6);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no tier 3")));
}

} // namespace
