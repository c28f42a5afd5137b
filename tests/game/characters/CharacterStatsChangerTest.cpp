/*
 * Checks that saved levels select a hero's carrying capacity and walking speed. Each level
 * variable indexes its own array, and the chosen entry goes to the item collection's size or the
 * agent's speed, once on load and again when the variable changes.
 */
#include "characters/CharacterStatsChanger.h"

#include "characters/HeroScene.h"
#include "items/ItemsCollection.h"
#include "services/SaveableVariable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using nestwild::items::ItemsCollection;
using nestwild::services::SaveableVariable;

namespace {

using ::testing::ElementsAre;

// Power (capacity) and speed by level from two arrays of three entries; the
// level variables reach up to `maxLevel`.
class CharacterStatsChangerTest : public hero::testing::HeroScene {
protected:
    // Both variables sit on one object, so the second is addressed as SaveableVariable[1] and
    // GetAll returns them in the order written here. The authored size of 1 matches no table
    // entry, so a later size of 2 shows that level 0 was applied.
    void LoadStatsHero(int maxLevel = 2) {
        const std::string max = std::to_string(maxLevel);
        engine::SceneObject* hero = LoadHero(R"({"type": "ItemsCollection", "_size": 1},
            {"type": "SaveableVariable", "_valueName": "Power", "_maxValue": )" +
                                             max + R"(},
            {"type": "SaveableVariable", "_valueName": "Speed", "_maxValue": )" +
                                             max + R"(},
            {"type": "CharacterStatsChanger", "_agent": "#hero/NavAgent", "_itemsCollection": "#hero/ItemsCollection",
             "_powerSaveableVariable": "#hero/SaveableVariable", "_speedSaveableVariable": "#hero/SaveableVariable[1]",
             "_powerByLevelValues": [2, 4, 7], "_speedByLevelValues": [3, 3.75, 5.5]})");
        ASSERT_NE(hero, nullptr);
        collection = hero->Get<ItemsCollection>();
        power = hero->GetAll<SaveableVariable>().at(0);
        speed = hero->GetAll<SaveableVariable>().at(1);
    }

    ItemsCollection* collection = nullptr;
    SaveableVariable* power = nullptr;
    SaveableVariable* speed = nullptr;
};

TEST_F(CharacterStatsChangerTest, StartsFromTheStoredLevelsAndFollowsEachChange) {
    // Levels must be stored before the hero loads to count as its starting ones: power level 1
    // selects 4, speed level 2 selects 5.5.
    Preferences().SetInt("Power", 1);
    Preferences().SetInt("Speed", 2);
    LoadStatsHero();
    EXPECT_EQ(collection->Size(), 4);
    EXPECT_FLOAT_EQ(agent->Speed(), 5.5f);

    power->SetValue(2);
    EXPECT_EQ(collection->Size(), 7);
    EXPECT_FLOAT_EQ(agent->Speed(), 5.5f);
    speed->SetValue(0);
    EXPECT_FLOAT_EQ(agent->Speed(), 3.0f);
    EXPECT_EQ(collection->Size(), 7);
}

// The arrays cover levels 0 to 2. A maximum of 3 lets the variable reach a level with no entry,
// and the capacity stays at 2 from level 0.
TEST_F(CharacterStatsChangerTest, ALevelPastTheArrayKeepsTheStatAndIsReported) {
    LoadStatsHero(3);
    power->SetValue(3);
    EXPECT_EQ(collection->Size(), 2);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("CharacterStatsChanger on Hero has no _powerByLevelValues entry for level 3 (it has 3)"));
}

} // namespace
