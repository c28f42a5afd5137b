#include "engine/base/SqlitePreferencesStore.h"

#include "TempFolder.h"

#include "engine/base/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

fs::path WithSuffix(fs::path path, const std::string& suffix) {
    path += suffix;
    return path;
}

// A second connection, as another process would see the file.
class RawConnection {
public:
    explicit RawConnection(const fs::path& path) {
        EXPECT_EQ(sqlite3_open_v2(path.c_str(), &_database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
                  SQLITE_OK);
    }
    ~RawConnection() { sqlite3_close_v2(_database); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    std::string Text(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        std::string result = "<error>";
        if (sqlite3_prepare_v2(_database, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            result = text != nullptr ? reinterpret_cast<const char*>(text) : "<null>";
        }
        sqlite3_finalize(statement);
        return result;
    }

    void Execute(const std::string& sql) {
        EXPECT_EQ(sqlite3_exec(_database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }

private:
    sqlite3* _database = nullptr;
};

class SqlitePreferencesStoreTest : public testing::Test {
protected:
    void SetUp() override {
        Log::SetConsoleOutput(false);
        Log::StartCapture();
    }
    void TearDown() override { Log::StopCapture(); }

    static std::unique_ptr<PreferencesStore> OpenExpectingSqlite(const fs::path& path) {
        auto store = SqlitePreferencesStore::Open(path);
        EXPECT_NE(dynamic_cast<SqlitePreferencesStore*>(store.get()), nullptr) << "fell back to memory";
        return store;
    }

    static std::vector<LogLine> Errors() {
        std::vector<LogLine> errors;
        for (LogLine& line : Log::TakeCaptured()) {
            if (line.level == LogLevel::ERROR) {
                errors.push_back(std::move(line));
            }
        }
        return errors;
    }

    TempFolder _folder;
    fs::path _path = _folder / "preferences.db";
};

TEST_F(SqlitePreferencesStoreTest, WritesReachTheFileAtFlushInWalMode) {
    auto store = OpenExpectingSqlite(_path);
    store->SetInt("first", 1);
    store->SetInt("second", 2);

    RawConnection other(_path);
    EXPECT_EQ(other.Text("PRAGMA journal_mode"), "wal");
    // Still inside the open transaction: nobody else sees the writes yet.
    EXPECT_EQ(other.Text("SELECT count(*) FROM preferences"), "0");

    store->Flush();
    EXPECT_EQ(other.Text("SELECT count(*) FROM preferences"), "2");

    // A write after a flush opens the next transaction, committed by the next flush.
    store->DeleteKey("first");
    EXPECT_EQ(other.Text("SELECT count(*) FROM preferences"), "2");
    store->Flush();
    EXPECT_EQ(other.Text("SELECT count(*) FROM preferences"), "1");
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(SqlitePreferencesStoreTest, ClosingCommitsWhatIsPending) {
    OpenExpectingSqlite(_path)->SetString("unflushed", "kept");

    EXPECT_EQ(OpenExpectingSqlite(_path)->GetString("unflushed"), "kept");
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(SqlitePreferencesStoreTest, CreatesMissingFolders) {
    fs::path nested = _folder / "a" / "b" / "preferences.db";
    OpenExpectingSqlite(nested)->SetInt("deep", 3);

    EXPECT_TRUE(fs::is_regular_file(nested));
    EXPECT_EQ(OpenExpectingSqlite(nested)->GetInt("deep"), 3);
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

struct Damage {
    std::string name;
    std::function<void(const fs::path&)> apply;
    bool withWalPair = false;
};

void WriteRealStore(const fs::path& path) {
    auto store = SqlitePreferencesStore::Open(path);
    // Enough rows to span many pages, so that half a file cuts into the tree.
    for (int i = 0; i < 300; ++i) {
        store->SetString("key " + std::to_string(i), std::string(100, 'v'));
    }
}

class SqlitePreferencesStoreRecoveryTest : public SqlitePreferencesStoreTest,
                                           public testing::WithParamInterface<Damage> {};

TEST_P(SqlitePreferencesStoreRecoveryTest, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
    GetParam().apply(_path);
    ASSERT_TRUE(fs::exists(_path));
    Log::TakeCaptured();
    const std::string original = ReadBytes(_path);
    const std::string wal = "wal left by a crash";
    const std::string shm = "shared memory index";
    if (GetParam().withWalPair) {
        WriteBytes(WithSuffix(_path, "-wal"), wal);
        WriteBytes(WithSuffix(_path, "-shm"), shm);
    }

    {
        auto store = OpenExpectingSqlite(_path);
        std::vector<LogLine> errors = Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].channel, LogChannel::ENGINE);
        EXPECT_THAT(errors[0].text, HasSubstr(_path.string()));
        EXPECT_THAT(errors[0].text, HasSubstr("corrupt-1"));

        EXPECT_FALSE(store->HasKey("key 0"));
        store->SetInt("fresh", 42);
        store->Flush();
    }

    // Compared as booleans: a failure would otherwise print whole files.
    fs::path aside = WithSuffix(_path, ".corrupt-1");
    EXPECT_TRUE(ReadBytes(aside) == original) << "moved file differs from the damaged one";
    if (GetParam().withWalPair) {
        EXPECT_TRUE(ReadBytes(WithSuffix(aside, "-wal")) == wal) << "moved WAL differs";
        // The -shm is only an index that SQLite rebuilds from the WAL; it must
        // travel with the pair, its bytes do not matter.
        EXPECT_TRUE(fs::exists(WithSuffix(aside, "-shm")));
    }

    // The fresh store is a sound file: it opens again quietly, with its value.
    EXPECT_EQ(OpenExpectingSqlite(_path)->GetInt("fresh"), 42);
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

void WriteGarbage(const fs::path& path) {
    WriteBytes(path, std::string(5000, '\x5a') + "not a database");
}

void WriteTruncatedStore(const fs::path& path) {
    WriteRealStore(path);
    ASSERT_FALSE(fs::exists(WithSuffix(path, "-wal")));
    fs::resize_file(path, fs::file_size(path) / 2);
}

void WriteEmptyFile(const fs::path& path) {
    WriteBytes(path, "");
}

void WriteForeignDatabase(const fs::path& path) {
    RawConnection foreign(path);
    foreign.Execute("CREATE TABLE preferences (name TEXT, score REAL)");
}

INSTANTIATE_TEST_SUITE_P(Damages, SqlitePreferencesStoreRecoveryTest,
                         testing::Values(Damage{"Garbage", WriteGarbage},
                                         Damage{"GarbageWithWalPair", WriteGarbage, true},
                                         Damage{"TruncatedToHalf", WriteTruncatedStore},
                                         Damage{"TruncatedToHalfWithWalPair", WriteTruncatedStore, true},
                                         Damage{"ZeroLength", WriteEmptyFile},
                                         // SQLite itself deletes the WAL of an empty file.
                                         Damage{"ZeroLengthWithWalPair", WriteEmptyFile, true},
                                         Damage{"ForeignDatabase", WriteForeignDatabase}),
                         [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

TEST_F(SqlitePreferencesStoreTest, ASecondRecoveryKeepsTheFirstFileAside) {
    WriteBytes(WithSuffix(_path, ".corrupt-1"), "first damaged file");
    WriteBytes(_path, std::string(4096, '\x7f'));

    OpenExpectingSqlite(_path);

    EXPECT_EQ(ReadBytes(WithSuffix(_path, ".corrupt-1")), "first damaged file");
    EXPECT_TRUE(ReadBytes(WithSuffix(_path, ".corrupt-2")) == std::string(4096, '\x7f'));
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(SqlitePreferencesStoreTest, PathThatCannotBeOpenedFallsBackToMemory) {
    // A folder cannot be made where a plain file already is.
    WriteBytes(_folder / "file", "in the way");
    fs::path blocked = _folder / "file" / "sub" / "preferences.db";

    auto store = SqlitePreferencesStore::Open(blocked);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(dynamic_cast<SqlitePreferencesStore*>(store.get()), nullptr);
    std::vector<LogLine> errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].channel, LogChannel::ENGINE);
    EXPECT_THAT(errors[0].text, HasSubstr(blocked.string()));
    EXPECT_THAT(errors[0].text, HasSubstr("in memory"));

    store->SetInt("still", 1);
    store->Flush();
    EXPECT_EQ(store->GetInt("still"), 1);
    EXPECT_EQ(ReadBytes(_folder / "file"), "in the way");
}

// Sets or clears an environment variable for one scope, restoring it afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        Apply(value);
    }
    ~ScopedEnvironment() { Apply(_old); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            setenv(_name, value->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }
    const char* _name;
    std::optional<std::string> _old;
};

TEST(SqlitePreferencesStoreDefaultPathTest, FollowsTheUserDataDirectory) {
    struct Case {
        std::optional<std::string> dataHome;
        std::optional<std::string> home;
        fs::path expected;
    };
    const Case cases[] = {
        {"/data", "/home/p", "/data/nestwild/preferences.db"},
        {std::nullopt, "/home/p", "/home/p/.local/share/nestwild/preferences.db"},
        {"", "/home/p", "/home/p/.local/share/nestwild/preferences.db"},
        // A relative data home is invalid and ignored.
        {"relative/dir", "/home/p", "/home/p/.local/share/nestwild/preferences.db"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataHome.value_or("<unset>"));
        ScopedEnvironment dataHome("XDG_DATA_HOME", c.dataHome);
        ScopedEnvironment home("HOME", c.home);
        EXPECT_EQ(SqlitePreferencesStore::DefaultPath(), c.expected);
    }
}

} // namespace
} // namespace engine
