/*
 * Runs one set of expectations against the in-memory and the SQLite preferences stores. Each test
 * writes through Store, calls Reload, and reads back; Reload does something only for the reopened
 * kind, which closes the store and opens the same file again. The log is captured from before the
 * store opens until after it closes, so that unexpected errors fail the test. The fixture is built
 * anew for each test, so no test sees another's keys.
 */
#include "engine/base/PreferencesStore.h"

#include "TempFolder.h"

#include "engine/base/Log.h"
#include "engine/base/MemoryPreferencesStore.h"
#include "engine/base/SqlitePreferencesStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {
namespace {

using namespace std::string_literals;

enum class StoreKind { MEMORY, SQLITE, SQLITE_REOPENED };

// Every behaviour of the interface, run on each implementation. The reopened
// kind sends the values through the file between writing and reading them.
class PreferencesStoreTest : public testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        Log::SetConsoleOutput(false);
        Log::StartCapture();
        // Opened after the capture starts, so that lines logged while opening are caught too.
        _store = Make();
    }

    void TearDown() override {
        // Closed first, so that errors logged on closing are still among the lines checked below.
        _store.reset();
        for (const LogLine& line : Log::TakeCaptured()) {
            EXPECT_NE(line.level, LogLevel::ERROR) << line.text;
        }
        Log::StopCapture();
    }

    PreferencesStore& Store() { return *_store; }

    // The warning lines so far. The file-backed store distrusts what it reads and
    // names each key read as the wrong type once; in memory there is nothing to
    // distrust, and nothing is said.
    std::vector<std::string> TakeWarnings() {
        std::vector<std::string> warnings;
        for (const LogLine& line : Log::TakeCaptured()) {
            if (line.level == LogLevel::ERROR) {
                warnings.push_back(line.text);
            }
        }
        return warnings;
    }
    // True for both SQLite kinds, whether or not the file is reopened.
    bool WarnsOnMisreads() const { return GetParam() != StoreKind::MEMORY; }

    // Flush, close and open again, where the kind goes through a file.
    void Reload() {
        if (GetParam() != StoreKind::SQLITE_REOPENED) {
            return;
        }
        _store->Flush();
        // The old store is closed before the new one opens, so two stores never share the file.
        // Any reference from Store() taken earlier is dead after this.
        _store.reset();
        _store = Make();
    }

private:
    std::unique_ptr<PreferencesStore> Make() {
        if (GetParam() == StoreKind::MEMORY) {
            return std::make_unique<MemoryPreferencesStore>();
        }
        auto store = SqlitePreferencesStore::Open(_folder / "preferences.db");
        // The in-memory fallback would pass these tests without touching SQLite.
        EXPECT_NE(dynamic_cast<SqlitePreferencesStore*>(store.get()), nullptr);
        return store;
    }

    // Declared before the store, so it is destroyed after it and the folder outlives the open
    // database.
    TempFolder _folder;
    std::unique_ptr<PreferencesStore> _store;
};

using Value = std::variant<int, float, std::string>;

// The type held by the variant picks the setter, so 0 and 0.0f in a table are stored as different
// types.
void Write(PreferencesStore& store, const std::string& key, const Value& value) {
    if (const int* number = std::get_if<int>(&value)) {
        store.SetInt(key, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        store.SetFloat(key, *real);
    } else {
        store.SetString(key, std::get<std::string>(value));
    }
}

TEST_P(PreferencesStoreTest, TypedValuesReadBackExactly) {
    // The s suffix matters for the text with a zero byte: a plain literal would be cut to
    // "before". All values are written before any is read, so they must also live side by side.
    const std::vector<std::pair<std::string, Value>> values = {
        {"int zero", 0},
        {"int negative", -1},
        {"int max", std::numeric_limits<int>::max()},
        {"int min", std::numeric_limits<int>::min()},
        {"float tenth", 0.1f},
        {"float negative zero", -0.0f},
        {"float smallest subnormal", std::numeric_limits<float>::denorm_min()},
        {"float max", std::numeric_limits<float>::max()},
        {"float infinity", -std::numeric_limits<float>::infinity()},
        {"string empty", ""s},
        {"string unicode", "Œufs 🦖 ×3 — «ok»"s},
        {"string with zero byte", "before\0after"s},
        {"string long", std::string(100000, 'x')},
    };
    for (const auto& [key, value] : values) {
        Write(Store(), key, value);
    }
    Reload();

    for (const auto& [key, value] : values) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(Store().HasKey(key));
        if (const int* number = std::get_if<int>(&value)) {
            // The defaults passed here and below occur nowhere in the table, so a value that was
            // lost cannot pass by falling back.
            EXPECT_EQ(Store().GetInt(key, 12345), *number);
        } else if (const float* real = std::get_if<float>(&value)) {
            // Bit for bit, so a negative zero or a lost subnormal shows.
            EXPECT_EQ(std::bit_cast<uint32_t>(Store().GetFloat(key, 12345.0f)), std::bit_cast<uint32_t>(*real));
        } else {
            EXPECT_EQ(Store().GetString(key, "default"), std::get<std::string>(value));
        }
    }
}

TEST_P(PreferencesStoreTest, NotANumberSurvives) {
    Store().SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Reload();
    // A NaN equals nothing, itself included, so only its kind is checked and not its bits. The
    // default of 1 would show if the value were lost.
    EXPECT_TRUE(std::isnan(Store().GetFloat("nan", 1.0f)));
}

TEST_P(PreferencesStoreTest, ReadOfAnotherTypeOrMissingKeyGivesTheDefault) {
    Store().SetInt("int", 5);
    Store().SetFloat("float", 2.5f);
    Store().SetString("string", "7");
    Reload();

    // Values are not converted between types: the stored 5 is not read as 5.0, nor the 2.5 below
    // as 2.
    EXPECT_EQ(Store().GetFloat("int", 9.5f), 9.5f);
    EXPECT_EQ(Store().GetString("int", "d"), "d");
    EXPECT_EQ(Store().GetInt("float", 3), 3);
    EXPECT_EQ(Store().GetString("float", "d"), "d");
    // A numeric string is still a string.
    EXPECT_EQ(Store().GetInt("string", 4), 4);
    EXPECT_EQ(Store().GetFloat("string", 4.5f), 4.5f);

    EXPECT_EQ(Store().GetInt("missing", 8), 8);
    // Without a default argument, a missing key gives zero or empty text.
    EXPECT_EQ(Store().GetInt("missing"), 0);
    EXPECT_EQ(Store().GetFloat("missing"), 0.0f);
    EXPECT_EQ(Store().GetString("missing"), "");
    EXPECT_FALSE(Store().HasKey("missing"));

    if (WarnsOnMisreads()) {
        // Each key is misread twice above but has one line, worded after the first misread: 'int'
        // was first asked for as a float. The missing key has none.
        EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("'int' holds an integer, not a real"),
                                                         testing::HasSubstr("'float' holds a real, not an integer"),
                                                         testing::HasSubstr("'string' holds a text, not an integer")));
    }
}

TEST_P(PreferencesStoreTest, WritingAKeyAgainReplacesValueAndType) {
    Store().SetInt("key", 1);
    Store().SetInt("key", 2);
    Reload();
    EXPECT_EQ(Store().GetInt("key"), 2);

    Store().SetString("key", "text");
    Reload();
    // The old 2 must be gone, not hidden behind the text, so the default comes back.
    EXPECT_EQ(Store().GetInt("key", -1), -1);
    EXPECT_EQ(Store().GetString("key"), "text");
    // The single misread above accounts for the one line.
    EXPECT_EQ(TakeWarnings().size(), WarnsOnMisreads() ? 1u : 0u);
}

TEST_P(PreferencesStoreTest, DeleteKeyRemovesOnlyThatKey) {
    Store().SetInt("a", 1);
    Store().SetString("b", "two");
    Reload();

    Store().DeleteKey("a");
    // Deleting an absent key is allowed and must not log an error, which TearDown would catch.
    Store().DeleteKey("never written");
    // Reloaded again, so that the deletion itself has to reach the file.
    Reload();

    EXPECT_FALSE(Store().HasKey("a"));
    EXPECT_EQ(Store().GetInt("a", 7), 7);
    EXPECT_TRUE(Store().HasKey("b"));
    EXPECT_EQ(Store().GetString("b"), "two");
}

TEST_P(PreferencesStoreTest, DeleteAllEmptiesTheStoreWhichStaysUsable) {
    Store().SetInt("a", 1);
    Store().SetFloat("b", 2.0f);
    Reload();

    Store().DeleteAll();
    // Written after the wipe, so the store must accept new keys, and the wipe must not swallow
    // them when the file is reopened.
    Store().SetString("after", "yes");
    Reload();

    EXPECT_FALSE(Store().HasKey("a"));
    EXPECT_FALSE(Store().HasKey("b"));
    EXPECT_EQ(Store().GetString("after"), "yes");
}

TEST_P(PreferencesStoreTest, AnyStringIsAKeyOfItsOwn) {
    // Keys that would break SQL built from text, and keys that a careless
    // comparison would merge (case, a zero byte, a trailing space).
    const std::vector<std::string> keys = {
        "it's",
        "\"quoted\"",
        "'); DROP TABLE preferences; --",
        "with space",
        "with space ",
        "ключ",
        "🦖 egg",
        "",
        "a",
        "a\0b"s,
        "A",
        "?1",
        "%_*",
    };
    for (size_t i = 0; i < keys.size(); ++i) {
        // Each key gets its own number, so merged keys show up: "a" is written as 108 and "A" as
        // 110, and if they were one key, "a" would read 110.
        Store().SetInt(keys[i], static_cast<int>(i) + 100);
    }
    Reload();

    for (size_t i = 0; i < keys.size(); ++i) {
        // Prints the key escaped, so that a zero byte or an empty key can be seen in a failure
        // message.
        SCOPED_TRACE(testing::PrintToString(keys[i]));
        EXPECT_EQ(Store().GetInt(keys[i], -1), static_cast<int>(i) + 100);
    }
    // Deleting has to tell similar keys apart just as reading does.
    Store().DeleteKey("a");
    EXPECT_FALSE(Store().HasKey("a"));
    EXPECT_TRUE(Store().HasKey("a\0b"s));
    EXPECT_TRUE(Store().HasKey("A"));
}

INSTANTIATE_TEST_SUITE_P(Implementations, PreferencesStoreTest,
                         testing::Values(StoreKind::MEMORY, StoreKind::SQLITE, StoreKind::SQLITE_REOPENED),
                         [](const testing::TestParamInfo<StoreKind>& info) {
                             // The returned text becomes part of the test name, where GoogleTest
                             // requires unique names and does not allow spaces or dashes.
                             switch (info.param) {
                             case StoreKind::MEMORY:
                                 return "Memory";
                             case StoreKind::SQLITE:
                                 return "Sqlite";
                             case StoreKind::SQLITE_REOPENED:
                                 return "SqliteReopened";
                             }
                             return "Unknown";
                         });

} // namespace
} // namespace engine
