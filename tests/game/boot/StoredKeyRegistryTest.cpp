/*
 * Checks that a stored key has a single owner in a scene and that the keys claimed from a scene
 * plan match those its components save under. The table-driven cases only parse: small scenes are
 * built from JSON snippets, and a clash must come back as a load error naming the key and its
 * owners. The other tests load and run a scene, then look into the preferences store. Keys are
 * composed from object names, value names and suffixes, so the names in the snippets are chosen to
 * collide or to stay apart.
 */
#include "boot/StoredKeyRegistry.h"

#include "machines/MachineScene.h"
#include "park/EggStorage.h"
#include "park/PaddockSaver.h"

#include "engine/core/Objects.h"
#include "engine/data/BuildPlan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace machines::testing {
namespace {

using nestwild::boot::StoredKeyRegistry;
using ::testing::HasSubstr;

class StoredKeyRegistryTest : public MachineScene {
public:
    // The cases below are written with these.
    using MachineScene::MachineEntry;
    // The key is the bare value name, or object, underscore and value name when prefixed: Hero
    // with Speed gives Hero_Speed. Static and public because the case table calls it with no
    // fixture object.
    static std::string Variable(const std::string& object, const std::string& valueName, bool prefixed = false) {
        return R"({"name": ")" + object + R"(", "components": [{"type": "SaveableVariable", "_valueName": ")" +
               valueName + R"(", "_concatParentObjectNameToSaveKey": )" + (prefixed ? "true" : "false") + "}]}";
    }
    // The object name alone is the key, so two egg storages clash when their objects share a name,
    // even at different depths of the scene.
    static std::string Eggs(const std::string& object) {
        return R"({"name": ")" + object + R"(", "components": [{"type": "EggStorage"}]})";
    }
    // The key is object name and suffix with nothing between: Pen and Levels give PenLevels.
    // Different pairs can therefore meet in one key.
    static std::string Levels(const std::string& object, const std::string& suffix) {
        return R"({"name": ")" + object + R"(", "components": [{"type": "PaddockSaver", "_suffix": ")" + suffix +
               R"("}]})";
    }

protected:
    // The plan of scene text, or its load error.
    engine::Result<engine::BuildPlan, engine::LoadError> Parse(const std::string& objects) {
        // The argument is a comma-separated run of objects without the enclosing brackets; an
        // object's place in that run is the index the expected locations carry, as in /objects/1.
        return Runtime().Scenes().Parse("scenes/Keys.json", R"({"objects": [)" + objects + "]}");
    }
};

// One scene and the pieces its load error must contain. They are matched as substrings, so a case
// pins the key and owners but not the wording around them.
struct DuplicateCase {
    std::string name;
    std::string objects;
    // Empty: the scene loads.
    std::vector<std::string> inMessage;

    friend void PrintTo(const DuplicateCase& c, std::ostream* os) { *os << c.name; }
};

class StoredKeyDuplicateTest : public StoredKeyRegistryTest, public ::testing::WithParamInterface<DuplicateCase> {};

TEST_P(StoredKeyDuplicateTest, ASecondOwnerOfAKeyIsALoadErrorNamingBoth) {
    const auto parsed = Parse(GetParam().objects);
    if (GetParam().inMessage.empty()) {
        // The streamed text is evaluated only when the expectation fails, so Error() is not asked
        // of a scene that loaded.
        EXPECT_TRUE(parsed) << parsed.Error().Text();
        return;
    }
    ASSERT_FALSE(parsed);
    for (const std::string& part : GetParam().inMessage) {
        EXPECT_THAT(parsed.Error().Text(), HasSubstr(part));
    }
}

// Names decide each outcome. PinkA with an empty suffix and Pink with suffix A both give PinkA and
// clash, while Pink with North and Pink with South give two keys and load. A paid sum is owned by
// the activator but named after its machine, hence GateCostCurrentSum for Gate.
INSTANTIATE_TEST_SUITE_P(
    Owners, StoredKeyDuplicateTest,
    ::testing::Values(
        DuplicateCase{"TwoMachinesOfOneName",
                      R"({"name": "North", "children": [)" + StoredKeyRegistryTest::MachineEntry("Gate") +
                          R"(]}, {"name": "South", "children": [)" +
                          StoredKeyRegistryTest::MachineEntry("Gate", "", "OtherGate") + "]}",
                      {"scenes/Keys.json: ", "\"Machine_GateIsOpen\"", "scenes/Keys.json:/objects/0/children/0",
                       "scenes/Keys.json:/objects/1/children/0"}},
        DuplicateCase{"TwoBareVariablesOfOneName",
                      StoredKeyRegistryTest::Variable("Hero", "Speed") + ", " +
                          StoredKeyRegistryTest::Variable("Panel", "Speed"),
                      {"\"Speed\"", "scenes/Keys.json:/objects/0 (SaveableVariable)",
                       "scenes/Keys.json:/objects/1 (SaveableVariable)"}},
        DuplicateCase{"AVariableOnACounterKey",
                      StoredKeyRegistryTest::Variable("Purse", "CoinsCount"),
                      {"\"CoinsCount\"", "GameVariables"}},
        DuplicateCase{"AVariableOnAPaidSum",
                      StoredKeyRegistryTest::MachineEntry("Gate") +
                          R"(, {"name": "Zone", "components": [{"type": "MachineActivator", "_machine": "#Gate/Machine",
                              "_cost": 10}]}, )" +
                          StoredKeyRegistryTest::Variable("Odd", "GateCostCurrentSum"),
                      {"\"GateCostCurrentSum\"", "(MachineActivator)"}},
        DuplicateCase{"TwoEggStoragesOfOneName",
                      R"({"name": "Park", "children": [)" + StoredKeyRegistryTest::Eggs("Hero") + "]}, " +
                          StoredKeyRegistryTest::Eggs("Hero"),
                      {"\"Hero\"", "scenes/Keys.json:/objects/0/children/0 (EggStorage)",
                       "scenes/Keys.json:/objects/1 (EggStorage)"}},
        DuplicateCase{"AnEggStorageOnACounterKey",
                      StoredKeyRegistryTest::Eggs("CoinsCount"),
                      {"\"CoinsCount\"", "GameVariables"}},
        DuplicateCase{"PaddockLevelsOnAnEggStorage",
                      StoredKeyRegistryTest::Eggs("PinkEggs") + ", " + StoredKeyRegistryTest::Levels("Pink", "Eggs"),
                      {"\"PinkEggs\"", "(EggStorage)", "(PaddockSaver)"}},
        DuplicateCase{"TwoPaddockSaversOfOneKey",
                      StoredKeyRegistryTest::Levels("PinkA", "") + ", " + StoredKeyRegistryTest::Levels("Pink", "A"),
                      {"\"PinkA\"", "scenes/Keys.json:/objects/1 (PaddockSaver)"}},
        DuplicateCase{"PaddockSaversOfOneObjectNameWithTwoSuffixes",
                      StoredKeyRegistryTest::Levels("Pink", "North") + ", " +
                          StoredKeyRegistryTest::Levels("Pink", "South"),
                      {}},
        DuplicateCase{"PrefixedVariablesOfTwoObjects",
                      StoredKeyRegistryTest::Variable("Hero", "Speed", true) + ", " +
                          StoredKeyRegistryTest::Variable("Helper", "Speed", true),
                      {}}),
    [](const auto& info) { return info.param.name; });

// The registry composes each key as its component does: after a run, the store
// holds exactly the keys the registry claimed for the scene (and the counters).
TEST_F(StoredKeyRegistryTest, ClaimsTheKeysTheComponentsWrite) {
    // The same text is parsed for the claims and later loaded for the run, so both sides describe
    // the same objects.
    const std::string objects = MachineEntry("Gate") + R"(, {"name": "Zone", "components": [
            {"type": "MachineActivator", "_machine": "#Gate/Machine", "_cost": 10}]}, )" +
                                Variable("Hero", "Speed", true) + ", " + Variable("Panel", "Volume") + ", " +
                                Eggs("Basket") + ", " + Levels("Pen", "Levels");
    const auto plan = Parse(objects);
    ASSERT_TRUE(plan) << plan.Error().Text();
    StoredKeyRegistry registry;
    ASSERT_TRUE(registry.ClaimKeysOf(*plan));

    Load(R"({"objects": [)" + objects + "]}");
    RunFrames(2);
    // A machine writes its state when it changes; the counters likewise.
    engine::FindFirst<Machine>(GetEngine())->OpenMachine();
    Variables().AddCoins(1);
    Variables().IterateLevelNumber();
    engine::FindFirst<nestwild::park::EggStorage>(GetEngine())->AddEggType(nestwild::items::EggProperty::DinoType::RED);
    engine::FindFirst<nestwild::park::PaddockSaver>(GetEngine())->Save();
    // Goes from claims to store: a key the registry composed differently from its component would
    // be claimed but absent here. ExtraCoinsCount is exempt, so nothing is asserted about its
    // being written.
    for (const auto& [key, owner] : registry.Keys()) {
        if (key != "ExtraCoinsCount") {
            EXPECT_TRUE(Preferences().HasKey(key)) << key << " of " << owner << " was never written";
        }
    }
    // Goes the other way with keys spelled out by hand, which catches a claim the registry left
    // out; the loop above cannot notice that.
    for (const std::string written : {"Machine_GateIsOpen", "Machine_GateIsCreated", "GateCostCurrentSum", "Hero_Speed",
                                      "Volume", "CoinsCount", "LevelNumber", "Basket", "PenLevels"}) {
        EXPECT_EQ(registry.Keys().count(written), 1u) << written;
    }
}

// An old save may hold keys of objects long gone: nobody claims them, and they
// stay as they are, without a word.
TEST_F(StoredKeyRegistryTest, AnUnclaimedKeyOfAnOldSaveIsKept) {
    // Stored before the load, so the scene comes up with it present. The scene has a Gate and no
    // Retired machine, so none of its objects owns the key.
    Preferences().SetInt("Machine_RetiredIsOpen", 1);
    Load(R"({"objects": [)" + MachineEntry("Gate") + "]}");
    RunFrames(2);
    EXPECT_EQ(StoredInt("Machine_RetiredIsOpen"), 1);
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
} // namespace machines::testing
