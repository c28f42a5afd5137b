/*
 * Checks that a hero's walking speed and carrying capacity follow two level variables, each of
 * which picks a row in a shared table of three tiers. The fixture loads the hero from JSON and
 * keeps its collection and both variables. The tests then drive the variables and read the results
 * from the navigation agent's speed and the collection's size. Levels meant to count as stored
 * have to be in the preferences before the hero is loaded.
 */
#include "characters/Player.h"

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

// The hero's stats (beside its steering): three tiers of (walking speed, capacity), two level
// variables with a maximum of `maxLevel` stored under "HeroSpeed" and "HeroCapacity".
std::string StatsHero(int maxLevel) {
    const std::string max = std::to_string(maxLevel);
    return R"({"type": "ItemsCollection", "_size": 1},
        {"type": "SaveableVariable", "_valueName": "HeroSpeed", "_maxValue": )" +
           max + R"(},
        {"type": "SaveableVariable", "_valueName": "HeroCapacity", "_maxValue": )" +
           max + R"(},
        {"type": "UpgradeTiers", "_upgradeTiers": [
            {"createSpeed": 3.5, "capacity": 3, "upgradeCost": 0},
            {"createSpeed": 4.5, "capacity": 5, "upgradeCost": 100},
            {"createSpeed": 6, "capacity": 8, "upgradeCost": 250}]},
        {"type": "Player", "_agent": "#hero/NavAgent", "_itemCollection": "#hero/ItemsCollection",
         "_speedVariable": "#hero/SaveableVariable", "_capacityVariable": "#hero/SaveableVariable[1]",
         "_upgradeTiers": "#hero/UpgradeTiers"})";
}

class PlayerTest : public hero::testing::HeroScene {
protected:
    // The default maximum of 2 is the index of the last of the three tiers. GetAll has to yield
    // the variables in their JSON order, speed first, as the "[1]" reference for capacity also
    // assumes. The ASSERT leaves only this helper, so after a failed load the calling test goes on
    // with null pointers.
    void LoadStatsHero(int maxLevel = 2) {
        engine::SceneObject* hero = LoadHero(SteeredHero(StatsHero(maxLevel)));
        ASSERT_NE(hero, nullptr);
        collection = hero->Get<ItemsCollection>();
        speedLevel = hero->GetAll<SaveableVariable>().at(0);
        capacityLevel = hero->GetAll<SaveableVariable>().at(1);
    }

    ItemsCollection* collection = nullptr;
    SaveableVariable* speedLevel = nullptr;
    SaveableVariable* capacityLevel = nullptr;
};

struct StoredLevelsCase {
    int speedLevel;
    int capacityLevel;
    float speed;
    int size;
};

class PlayerStoredLevelsTest : public PlayerTest, public ::testing::WithParamInterface<StoredLevelsCase> {};

TEST_P(PlayerStoredLevelsTest, StartsWithTheStatsOfTheStoredLevels) {
    const StoredLevelsCase& c = GetParam();
    Preferences().SetInt("HeroSpeed", c.speedLevel);
    Preferences().SetInt("HeroCapacity", c.capacityLevel);
    LoadStatsHero();
    EXPECT_FLOAT_EQ(agent->Speed(), c.speed);
    EXPECT_EQ(collection->Size(), c.size);
}

// The last two cases use different levels for the two stats, so mixing them up would fail: levels
// 2 and 1 give speed 6 from tier 2 and size 5 from tier 1.
INSTANTIATE_TEST_SUITE_P(Levels, PlayerStoredLevelsTest,
                         ::testing::Values(StoredLevelsCase{0, 0, 3.5f, 3}, StoredLevelsCase{2, 1, 6.0f, 5},
                                           StoredLevelsCase{1, 2, 4.5f, 8}));

TEST_F(PlayerTest, ABoughtLevelAppliesAtOnce) {
    LoadStatsHero();
    ASSERT_FLOAT_EQ(agent->Speed(), 3.5f);
    ASSERT_EQ(collection->Size(), 3);

    // No frame runs between this call and the checks, so the new speed has to arrive through the
    // set itself.
    speedLevel->SetValue(speedLevel->Value() + 1);
    EXPECT_FLOAT_EQ(agent->Speed(), 4.5f) << "tier 1's createSpeed, without waiting a frame";
    EXPECT_EQ(collection->Size(), 3);

    capacityLevel->SetValue(2);
    EXPECT_EQ(collection->Size(), 8);
    EXPECT_FLOAT_EQ(agent->Speed(), 4.5f);

    // The clamped top of the variable is the last tier.
    speedLevel->SetValue(7);
    EXPECT_FLOAT_EQ(agent->Speed(), 6.0f);
}

TEST_F(PlayerTest, TheHeroWalksAtItsUpgradedSpeed) {
    LoadStatsHero();
    speedLevel->SetValue(2);
    PointCamera(0, 0);
    Push(FullPush, 0);
    // The distance is taken from where the hero stood, and 6 units match tier 2; tier 0's 3.5
    // would fall far outside the tolerance.
    RunFrames(59);
    EXPECT_NEAR(HeroPosition().x - standing.x, 6.0f, 0.05f);
}

// A variable authored with a larger maximum than the table reaches past the
// last tier: the stats stay where they were and the table says which level it lacks.
TEST_F(PlayerTest, ALevelPastTheTableKeepsTheStatsAndIsReported) {
    // A maximum of 4 lets levels 3 and 4 through unclamped, while the table ends at index 2.
    LoadStatsHero(4);
    speedLevel->SetValue(2);
    speedLevel->SetValue(3);
    capacityLevel->SetValue(4);
    EXPECT_FLOAT_EQ(agent->Speed(), 6.0f);
    EXPECT_EQ(collection->Size(), 3);
    // One message per failed lookup, in the order of the calls: speed level 3, then capacity level
    // 4. Speed level 2 is still in the table and reports nothing.
    EXPECT_THAT(TakeErrors(), ElementsAre("UpgradeTiers on Hero has no tier 3 (it has 3)",
                                          "UpgradeTiers on Hero has no tier 4 (it has 3)"));
}

} // namespace
