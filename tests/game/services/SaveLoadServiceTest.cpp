/*
 * Checks the service that saves and loads single values by key, on top of the preferences store.
 * There are two ways to read: the TryLoad calls report whether the key exists and fill an output,
 * and the Load calls return a default chosen by the caller. Booleans have no type of their own in
 * the store and travel as ints. The last group swaps in a database file and opens it a second time
 * to prove that a save has reached the disk.
 */
#include "services/SaveLoadService.h"

#include "support/GameFixture.h"
#include "support/TempStorePath.h"

#include "engine/base/SqlitePreferencesStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using nestwild::services::ISaveLoadService;
using nestwild::services::SaveLoadService;

namespace {

using game::testing::GameFixture;
using game::testing::TempStorePath;

class SaveLoadServiceTest : public GameFixture {
protected:
    SaveLoadService service;
};

// An int found under a boolean's key, and how it must be read.
struct StoredBoolCase {
    int stored;
    bool expected;
};

class StoredBoolTest : public SaveLoadServiceTest, public ::testing::WithParamInterface<StoredBoolCase> {};

// Only the int 1 reads as true; anything else a store may hold reads false.
TEST_P(StoredBoolTest, OnlyOneReadsTrue) {
    Preferences().SetInt("flag", GetParam().stored);
    // Starts as the opposite of the expected answer, so a call that leaves the output alone can't
    // pass.
    bool value = !GetParam().expected;
    EXPECT_TRUE(service.TryLoadBool("flag", value));
    EXPECT_EQ(value, GetParam().expected);
    // Asked with both defaults, because one of them equals the expected value and would hide a key
    // that was wrongly taken as missing. A stored 2 must read false even when the default is true.
    EXPECT_EQ(service.LoadBool("flag", true), GetParam().expected);
    EXPECT_EQ(service.LoadBool("flag", false), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Encodings, StoredBoolTest,
                         ::testing::Values(StoredBoolCase{1, true}, StoredBoolCase{0, false}, StoredBoolCase{2, false},
                                           StoredBoolCase{-1, false}));

TEST_F(SaveLoadServiceTest, BooleansAreStoredAsOneAndZero) {
    service.SaveBool("yes", true);
    service.SaveBool("no", false);
    // The default -5 is neither of the two encodings, so a key that was never written can't pass
    // for a saved boolean.
    EXPECT_EQ(Preferences().GetInt("yes", -5), 1);
    EXPECT_EQ(Preferences().GetInt("no", -5), 0);
}

TEST_F(SaveLoadServiceTest, AbsentKeysGiveTheDefaultsAndFalse) {
    // The outputs start with leftovers so that the reset shows: a failed TryLoad overwrites its
    // output with zero, an empty string or false. A caller can't keep a default of its own in that
    // variable and has to use the Load call for that.
    int number = 42;
    float fraction = 4.2f;
    std::string text = "left over";
    bool flag = true;
    EXPECT_FALSE(service.TryLoadInt("missing", number));
    EXPECT_FALSE(service.TryLoadFloat("missing", fraction));
    EXPECT_FALSE(service.TryLoadString("missing", text));
    EXPECT_FALSE(service.TryLoadBool("missing", flag));
    EXPECT_EQ(number, 0);
    EXPECT_EQ(fraction, 0.0f);
    EXPECT_EQ(text, "");
    EXPECT_FALSE(flag);

    EXPECT_EQ(service.LoadInt("missing", 7), 7);
    EXPECT_EQ(service.LoadFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(service.LoadString("missing", "fallback"), "fallback");
    EXPECT_TRUE(service.LoadBool("missing", true));
    EXPECT_FALSE(service.LoadBool("missing", false));
}

TEST_F(SaveLoadServiceTest, ValuesReadBackAsSaved) {
    service.SaveInt("int", -12);
    service.SaveFloat("float", 0.25f);
    // Text with quotes and brackets, to show that a string comes back character by character,
    // without being parsed or escaped.
    service.SaveString("string", "[{\"kind\":2}]");
    int number = 0;
    float fraction = 0.0f;
    std::string text;
    EXPECT_TRUE(service.TryLoadInt("int", number));
    EXPECT_TRUE(service.TryLoadFloat("float", fraction));
    EXPECT_TRUE(service.TryLoadString("string", text));
    EXPECT_EQ(number, -12);
    EXPECT_EQ(fraction, 0.25f);
    EXPECT_EQ(text, "[{\"kind\":2}]");
    EXPECT_EQ(service.LoadInt("int", 3), -12);
    EXPECT_EQ(service.LoadString("string", "x"), "[{\"kind\":2}]");
}

TEST_F(SaveLoadServiceTest, CleanAllDataWipesEveryKeyAndSaysSo) {
    // One key of each kind, so a wipe that skipped a type would leave something to find.
    service.SaveInt("int", 1);
    service.SaveFloat("float", 1.0f);
    service.SaveString("string", "s");
    service.SaveBool("bool", true);

    service.CleanAllData();

    int number = 0;
    float fraction = 0.0f;
    std::string text;
    bool flag = false;
    // The return values tell the result here; the outputs would be zero or empty for a missing key
    // anyway.
    EXPECT_FALSE(service.TryLoadInt("int", number));
    EXPECT_FALSE(service.TryLoadFloat("float", fraction));
    EXPECT_FALSE(service.TryLoadString("string", text));
    EXPECT_FALSE(service.TryLoadBool("bool", flag));
    EXPECT_THAT(GameLines(), ::testing::ElementsAre("DELETE ALL"));
}

// One kind of save, and the check to run on the file afterwards. The save goes through the
// interface, while the check reads the store directly and does not depend on the service's own
// loading.
struct DurableSaveCase {
    const char* name;
    std::function<void(ISaveLoadService&)> save;
    std::function<void(engine::PreferencesStore&)> expectOnDisk;
};

class DurableSaveTest : public SaveLoadServiceTest, public ::testing::WithParamInterface<DurableSaveCase> {};

// A second connection to the same file sees the value as soon as the save
// returns: nothing waits in an open transaction for a later flush.
TEST_P(DurableSaveTest, EverySaveIsOnDiskWhenItReturns) {
    TempStorePath path;
    // The service was built with the fixture, before this store was put in place, so it must look
    // up the current store when it saves. One that kept the store it first met would leave this
    // file empty.
    UsePreferences(engine::SqlitePreferencesStore::Open(path.File()));

    GetParam().save(service);

    // Opened while the first connection is still in use, so closing that one can't be what wrote
    // the data.
    std::unique_ptr<engine::PreferencesStore> reopened = engine::SqlitePreferencesStore::Open(path.File());
    GetParam().expectOnDisk(*reopened);
}

// Each read passes a default that differs from the saved value, so a missing key fails the check.
// The boolean is read back as the int 1, the form it has on disk.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DurableSaveTest,
    ::testing::Values(
        DurableSaveCase{"Int", [](ISaveLoadService& s) { s.SaveInt("k", 31); },
                        [](engine::PreferencesStore& disk) { EXPECT_EQ(disk.GetInt("k", 0), 31); }},
        DurableSaveCase{"Float", [](ISaveLoadService& s) { s.SaveFloat("k", 1.5f); },
                        [](engine::PreferencesStore& disk) { EXPECT_EQ(disk.GetFloat("k", 0.0f), 1.5f); }},
        DurableSaveCase{"String", [](ISaveLoadService& s) { s.SaveString("k", "egg"); },
                        [](engine::PreferencesStore& disk) { EXPECT_EQ(disk.GetString("k", ""), "egg"); }},
        DurableSaveCase{"Bool", [](ISaveLoadService& s) { s.SaveBool("k", true); },
                        [](engine::PreferencesStore& disk) { EXPECT_EQ(disk.GetInt("k", 0), 1); }},
        DurableSaveCase{"CleanAllData",
                        [](ISaveLoadService& s) {
                            // The key is written first, because on a new file it would be missing
                            // even if the wipe did nothing.
                            s.SaveInt("k", 5);
                            s.CleanAllData();
                        },
                        [](engine::PreferencesStore& disk) { EXPECT_FALSE(disk.HasKey("k")); }}),
    [](const ::testing::TestParamInfo<DurableSaveCase>& info) { return std::string(info.param.name); });

} // namespace
