/*
 * Checks an integer component that loads itself from the preferences store, keeps its value within
 * a range, writes it back and announces it through an event. A test builds an object from JSON
 * while it is switched off, attaches a listener, and only then activates it, because activation
 * creates the component and starts the load. Results are read from the variable itself, from the
 * store, and from the list of values the listener heard. The save service is registered before an
 * object is built, and values a test wants loaded must be stored before activation or the first
 * Initialize.
 */
#include "services/SaveableVariable.h"

#include "services/AllServices.h"
#include "services/SaveLoadService.h"
#include "support/GameFixture.h"
#include "support/TempStorePath.h"

#include "engine/base/SqlitePreferencesStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using nestwild::services::AllServices;
using nestwild::services::ISaveLoadService;
using nestwild::services::SaveableVariable;
using nestwild::services::SaveLoadService;

namespace {

using game::testing::GameFixture;
using game::testing::TempStorePath;
using ::testing::ElementsAre;

class SaveableVariableTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The service registry belongs to the engine, so the base set-up comes first and the
        // service is registered anew for each test.
        AllServices::Of(GetEngine()).RegisterSingle<ISaveLoadService>(std::make_unique<SaveLoadService>());
    }

    // A variable on an object built switched off, so a test can listen before
    // the variable is created (and loads itself).
    SaveableVariable& Held(const std::string& objectName, const std::string& fields) {
        // `fields` is pasted in as raw JSON members after the type, so it must hold at least one
        // member and no trailing comma. `objectName` is not escaped.
        std::vector<engine::SceneObject*> roots =
            Load(R"({"objects": [{"name": ")" + objectName +
                 R"(", "active": false, "components": [{"type": "SaveableVariable", )" + fields + "}]}]}");
        // EXPECT lets the code run on after a failure; at(0) then throws on an empty list instead
        // of reading past its end.
        EXPECT_EQ(roots.size(), 1u);
        held = roots.at(0);
        SaveableVariable& variable = *held->Get<SaveableVariable>();
        // The handle goes into the fixture so that it outlives this call. A second call in the
        // same test adds another listener to the same `heard` list.
        subscriptions.push_back(variable.ValueChangedEvent.Subscribe([this](int value) { heard.push_back(value); }));
        return variable;
    }

    // The listener is attached before activation, so on return `heard` already contains the value
    // announced by the load.
    SaveableVariable& Created(const std::string& objectName, const std::string& fields) {
        SaveableVariable& variable = Held(objectName, fields);
        held->SetActive(true);
        return variable;
    }

    // The object from the latest Held or Created call; an earlier one is no longer reachable
    // through it.
    engine::SceneObject* held = nullptr;
    std::vector<int> heard;
    std::vector<engine::Subscription> subscriptions;
};

struct KeyCase {
    const char* objectName;
    const char* fields;
    const char* expectedKey;
};

class SaveKeyTest : public SaveableVariableTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SaveKeyTest, KeyJoinsTheObjectNameOnlyWhenAsked) {
    SaveableVariable& variable = Created(GetParam().objectName, GetParam().fields);
    EXPECT_EQ(variable.SaveKey(), GetParam().expectedKey);
    EXPECT_TRUE(Preferences().HasKey(GetParam().expectedKey));

    // Creation has already initialised the variable, so this repeated call must not put the object
    // name in front a second time.
    variable.Initialize();
    EXPECT_EQ(variable.SaveKey(), GetParam().expectedKey) << "the key is composed once";
}

// Spaces in the object name are kept as they are. With no value name the separator still stays,
// which gives "Paddock_".
INSTANTIATE_TEST_SUITE_P(
    Keys, SaveKeyTest,
    ::testing::Values(
        KeyCase{"Paddock", R"("_valueName": "Level", "_concatParentObjectNameToSaveKey": true)", "Paddock_Level"},
        KeyCase{"Paddock", R"("_valueName": "Level", "_concatParentObjectNameToSaveKey": false)", "Level"},
        KeyCase{"Cash Box 2", R"("_valueName": "Speed", "_concatParentObjectNameToSaveKey": true)", "Cash Box 2_Speed"},
        KeyCase{"Paddock", R"("_concatParentObjectNameToSaveKey": true)", "Paddock_"}));

struct AssignCase {
    int assigned;
    int expected;
};

class AssignTest : public SaveableVariableTest, public ::testing::WithParamInterface<AssignCase> {};

// Every assignment is clamped, saved and announced, also when nothing changes.
TEST_P(AssignTest, ClampsSavesAndRaises) {
    // Creation loads this 3, which lies within the maximum of 5, so the case that assigns 3 is an
    // assignment that changes nothing.
    Preferences().SetInt("Hero_Speed", 3);
    SaveableVariable& variable =
        Created("Hero", R"("_valueName": "Speed", "_concatParentObjectNameToSaveKey": true, "_maxValue": 5)");
    // Drops the 3 announced by the load, leaving only what SetValue raises.
    heard.clear();
    // Without this, the case that assigns 3 would find the seeded 3 in the store even if SetValue
    // had skipped the write. Now a skipped write reads back as -1.
    Preferences().DeleteKey("Hero_Speed");

    variable.SetValue(GetParam().assigned);

    EXPECT_EQ(variable.Value(), GetParam().expected);
    EXPECT_EQ(Preferences().GetInt("Hero_Speed", -1), GetParam().expected);
    EXPECT_THAT(heard, ElementsAre(GetParam().expected));
}

// 10 is cut to the maximum 5 and -3 is raised to 0; 5 and 0 sit on the bounds and pass unchanged,
// as does 3 between them.
INSTANTIATE_TEST_SUITE_P(Values, AssignTest,
                         ::testing::Values(AssignCase{5 + 5, 5}, AssignCase{-3, 0}, AssignCase{5, 5}, AssignCase{3, 3},
                                           AssignCase{0, 0}));

TEST_F(SaveableVariableTest, CreationOnAnEmptyStoreWritesTheClampedDefaultAndRaisesOnce) {
    SaveableVariable& variable = Held("Gun", R"("_valueName": "Tier", "_maxValue": 4, "_defaultValue": 9)");
    // Until it is initialised the variable has neither its default nor a key.
    EXPECT_EQ(variable.Value(), 0);
    EXPECT_TRUE(variable.SaveKey().empty());

    held->SetActive(true);
    // Activation has already loaded the variable; a second load would show as a second 4 in
    // `heard`.
    variable.Initialize();

    // The default of 9 is cut to the maximum of 4 before it is stored and announced.
    EXPECT_EQ(variable.Value(), 4);
    EXPECT_EQ(Preferences().GetInt("Tier", -1), 4);
    EXPECT_THAT(heard, ElementsAre(4));
}

// Creation order among components is not fixed: a reader that initialises the
// variable before its own creation gets the loaded value, and creation then
// loads nothing more.
TEST_F(SaveableVariableTest, AReaderMayInitialiseItBeforeItsCreation) {
    Preferences().SetInt("Dino_Level", 2);
    SaveableVariable& variable = Held("Dino", R"("_valueName": "Level", "_concatParentObjectNameToSaveKey": true)");

    variable.Initialize();
    EXPECT_EQ(variable.Value(), 2);
    // Creation finds the variable initialised, so `heard` keeps its single 2.
    held->SetActive(true);

    EXPECT_EQ(variable.SaveKey(), "Dino_Level");
    EXPECT_THAT(heard, ElementsAre(2));
}

TEST_F(SaveableVariableTest, AnAssignmentBeforeAnyInitialisationLoadsFirst) {
    Preferences().SetInt("Dino_Level", 2);
    SaveableVariable& variable = Held("Dino", R"("_valueName": "Level", "_concatParentObjectNameToSaveKey": true)");

    // The object is still switched off, so SetValue itself has to trigger the load. The listener
    // therefore hears the stored 2 first and then the assigned 5.
    variable.SetValue(5);

    EXPECT_EQ(Preferences().GetInt("Dino_Level", -1), 5);
    // The key is composed during initialisation, so a write made before that would have no proper
    // key to go under.
    EXPECT_FALSE(Preferences().HasKey(""));
    EXPECT_THAT(heard, ElementsAre(2, 5));
}

TEST_F(SaveableVariableTest, AStoredValueAboveALoweredMaximumIsClampedAndWrittenBack) {
    Preferences().SetInt("Capacity", 12);
    // The load cuts the stored 12 to 6 and saves it at once, without waiting for an assignment.
    SaveableVariable& variable = Created("Shelf", R"("_valueName": "Capacity", "_maxValue": 6)");
    EXPECT_EQ(variable.Value(), 6);
    EXPECT_EQ(variable.MaxValue(), 6);
    EXPECT_EQ(Preferences().GetInt("Capacity", -1), 6);
}

TEST_F(SaveableVariableTest, VariablesWithTheSameKeyShareOneStoredValue) {
    SaveableVariable& first = Created("A", R"("_valueName": "Unlock")");
    first.SetValue(1);
    // Created after the first variable has saved its 1, so it picks that value up from the store
    // while loading.
    SaveableVariable& second = Created("B", R"("_valueName": "Unlock")");
    EXPECT_EQ(second.Value(), 1);
}

TEST_F(SaveableVariableTest, EveryAssignmentIsOnDiskWhenItReturns) {
    TempStorePath path;
    // The store must be swapped before the variable is created, because creation already reads and
    // writes.
    UsePreferences(engine::SqlitePreferencesStore::Open(path.File()));
    SaveableVariable& variable =
        Created("Recycler", R"("_valueName": "Speed", "_concatParentObjectNameToSaveKey": true)");
    // A second store opened on the same file sees only what has really been written there. The 0
    // comes from creation; a missing key would give -1.
    EXPECT_EQ(engine::SqlitePreferencesStore::Open(path.File())->GetInt("Recycler_Speed", -1), 0);

    variable.SetValue(variable.Value() + 1);

    EXPECT_EQ(engine::SqlitePreferencesStore::Open(path.File())->GetInt("Recycler_Speed", -1), 1);
}

} // namespace
