/*
 * Checks what a paddock's saver writes and restores for its three dinosaurs, and how its capacity
 * level opens places. The scene comes from PaddockScene; the tests feed meat or set a level, then
 * compare the JSON stored under the saver's name, the dinosaurs' states or the open places.
 * Records and stored levels are put into the preferences before LoadPaddock, because they are read
 * while the scene starts.
 */
#include "park/PaddockScene.h"
#include "services/SaveableVariable.h"

#include "engine/core/SceneObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using nestwild::park::DinoLevelData;
using nestwild::services::SaveableVariable;

namespace park::testing {
namespace {

using ::testing::ElementsAre;

class PaddockSaverTest : public PaddockScene {
protected:
    std::string Stored() { return Preferences().GetString("PinkPaddockSaver", "<none>"); }

    std::vector<bool> OpenPlaces() { return {Place(0).IsOpen(), Place(1).IsOpen(), Place(2).IsOpen()}; }

    // A dinosaur's food collection sits on the same object as its DinoLevel, so the index matches
    // the one in levels.
    nestwild::items::ItemsCollection& Food(int dino) {
        return *levels[dino]->Owner().Get<nestwild::items::ItemsCollection>();
    }

    // The entry of a dinosaur that has not eaten, with the fields in the order in which they are
    // written, since the tests compare whole strings.
    static constexpr const char* NewDinosaur =
        R"({"currentLevel":0,"maxFoodLevel":4,"currentFoodLevel":0,"isAdult":false})";
};

TEST_F(PaddockSaverTest, EveryFeedingWritesTheLevelsOfTheWholePaddock) {
    LoadPaddock();
    EXPECT_EQ(saver->SaveName(), "PinkPaddockSaver");
    EXPECT_EQ(Stored(), "<none>") << "starting writes nothing";
    ArriveMeat(Food(1), 1);
    EXPECT_EQ(Stored(), std::string("[") + NewDinosaur +
                            R"(,{"currentLevel":0,"maxFoodLevel":4,"currentFoodLevel":1,"isAdult":false},)" +
                            NewDinosaur + "]");
    // Dinosaur 1 already has one meat, so three more reach its maximum of 4: it rises to level 1,
    // its food count returns to 0 and the next maximum is 8. Dinosaur 2 gets two of its four and
    // stays at level 0.
    ArriveMeat(Food(1), 3);
    ArriveMeat(Food(2), 2);
    EXPECT_EQ(Stored(), std::string("[") + NewDinosaur +
                            R"(,{"currentLevel":1,"maxFoodLevel":8,"currentFoodLevel":0,"isAdult":false},)" +
                            R"({"currentLevel":0,"maxFoodLevel":4,"currentFoodLevel":2,"isAdult":false}])");

    // The next start restores each dinosaur from its own entry.
    Restart();
    LoadPaddock();
    EXPECT_EQ(levels[0]->GetCurrentState(), DinoLevelData(0, 4, 0, false));
    EXPECT_EQ(levels[1]->GetCurrentState(), DinoLevelData(1, 8, 0, false));
    EXPECT_EQ(levels[2]->GetCurrentState(), DinoLevelData(0, 4, 2, false));
}

TEST_F(PaddockSaverTest, QuittingWritesTheLevels) {
    LoadPaddock();
    // The state is set directly and no meat arrives, so the record checked below cannot come from
    // a feeding.
    levels[2]->SetCurrentState(DinoLevelData(3, 16, 5, true));
    Restart();
    EXPECT_EQ(Stored(), std::string("[") + NewDinosaur + "," + NewDinosaur +
                            R"(,{"currentLevel":3,"maxFoodLevel":16,"currentFoodLevel":5,"isAdult":true}])");
}

// One stored text and the state expected for each dinosaur. The list needs three entries, because
// the test indexes it without a check.
struct StoredLevelsCase {
    std::string name;
    std::string stored;
    std::vector<DinoLevelData> restored;

    friend void PrintTo(const StoredLevelsCase& c, std::ostream* os) { *os << c.name; }
};

class PaddockSaverRecordTest : public PaddockSaverTest, public ::testing::WithParamInterface<StoredLevelsCase> {};

TEST_P(PaddockSaverRecordTest, WhatCannotBeReadLeavesTheDefaults) {
    Preferences().SetString("PinkPaddockSaver", GetParam().stored);
    LoadPaddock();
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(levels[i]->GetCurrentState(), GetParam().restored[i]) << "dinosaur " << i;
    }
    // The one line is the singleton's own, registering itself.
    EXPECT_THAT(GameLines(), ::testing::Each(::testing::StartsWith("There's no UnlockedEggTypes")));
}

// The same state as NewDinosaur, here as a value; the two must change together.
const DinoLevelData Fresh(0, 4, 0, false);

// One field of the wrong type rejects the whole list: the first entry of "AWrongFieldType" is
// readable, yet dinosaur 0 stays fresh too. Entries are matched by position, so a short list
// leaves the remaining dinosaurs fresh and a fourth entry is ignored. A field missing from a
// readable entry takes the entry's own default, not the dinosaur's: {} gives a food maximum of 1,
// where a fresh dinosaur has 4.
INSTANTIATE_TEST_SUITE_P(
    Records, PaddockSaverRecordTest,
    ::testing::Values(
        StoredLevelsCase{"Garbage", "{{", {Fresh, Fresh, Fresh}},
        StoredLevelsCase{"AnObject", R"({"currentLevel":2})", {Fresh, Fresh, Fresh}},
        StoredLevelsCase{
            "AWrongFieldType", R"([{"currentLevel":2,"maxFoodLevel":12},{"currentLevel":"1"}])", {Fresh, Fresh, Fresh}},
        StoredLevelsCase{"AShorterList",
                         R"([{"currentLevel":1,"maxFoodLevel":8,"currentFoodLevel":3}])",
                         {DinoLevelData(1, 8, 3, false), Fresh, Fresh}},
        StoredLevelsCase{"ALongerList",
                         R"([{},{},{"currentLevel":4,"maxFoodLevel":20,"currentFoodLevel":1,"isAdult":true},
                             {"currentLevel":9}])",
                         {DinoLevelData(0, 1, 0, false), DinoLevelData(0, 1, 0, false), DinoLevelData(4, 20, 1, true)}},
        StoredLevelsCase{"ExtraFields",
                         R"([{"currentLevel":1,"maxFoodLevel":8,"mood":"happy"}])",
                         {DinoLevelData(1, 8, 0, false), Fresh, Fresh}}),
    [](const auto& info) { return info.param.name; });

struct CapacityCase {
    std::string name;
    int level;
    std::vector<bool> open;

    friend void PrintTo(const CapacityCase& c, std::ostream* os) { *os << c.name; }
};

class PaddockCapacityTest : public PaddockSaverTest, public ::testing::WithParamInterface<CapacityCase> {};

// Tiers of 0, 1, 2 and 5 places over three places: an upgrade opens every place
// its tier covers, however far it jumps, and never more than there are.
TEST_P(PaddockCapacityTest, AnUpgradeOpensEveryPlaceItsTierCovers) {
    Setup setup;
    // By default two places are authored open, which would hide what the upgrade opens.
    setup.open = 0;
    LoadPaddock(setup);
    EXPECT_THAT(OpenPlaces(), ElementsAre(false, false, false)) << "nothing opens on creation";
    // The level is an index into the tiers, not a number of places.
    saver->Owner().Get<SaveableVariable>()->SetValue(GetParam().level);
    EXPECT_EQ(OpenPlaces(), GetParam().open);
}

// Level 2 opens two places in one step from none. Level 3 reads capacity 5, which is limited to
// the three places that exist. Level 7 lies past the four tiers and reads the last one, again 5;
// the variable's maximum of 10 lets it through.
INSTANTIATE_TEST_SUITE_P(Levels, PaddockCapacityTest,
                         ::testing::Values(CapacityCase{"NoPlaces", 0, {false, false, false}},
                                           CapacityCase{"OnePlace", 1, {true, false, false}},
                                           CapacityCase{"TwoPlacesAtOnce", 2, {true, true, false}},
                                           CapacityCase{"MorePlacesThanThereAre", 3, {true, true, true}},
                                           CapacityCase{"PastTheTable", 7, {true, true, true}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PaddockSaverTest, AStoredCapacityOpensNothingAtStartAndAnUpgradeLeavesBuiltPlacesBuilt) {
    // Level 2 covers two places, but the machine keys below mark just Place0 as open and built.
    Preferences().SetInt("PinkPaddockCapacity", 2);
    Preferences().SetInt("Machine_Place0IsOpen", 1);
    Preferences().SetInt("Machine_Place0IsCreated", 1);
    Setup setup;
    setup.open = 0;
    LoadPaddock(setup);
    EXPECT_THAT(OpenPlaces(), ElementsAre(true, false, false)) << "each place keeps its own stored state";
    // Sets the level that was already stored, and Place1 opens all the same, so the saver acts on
    // the call even when the number does not change.
    saver->Owner().Get<SaveableVariable>()->SetValue(2);
    EXPECT_THAT(OpenPlaces(), ElementsAre(true, true, false));
    EXPECT_TRUE(Place(0).IsCreated());
}

} // namespace
} // namespace park::testing
