/*
 * Exercises the SQLite preferences store against real files: when writes become visible, how
 * damaged files are set aside, and what happens when the file is locked, read-only or impossible
 * to open. Tests usually write through the store, then look at the file through RawConnection or
 * by opening the store again. The fixture captures the log, so tests also check how many error
 * lines a situation produced. Errors empties that capture, so its place among the other calls
 * matters.
 */
#include "engine/base/SqlitePreferencesStore.h"

#include "TempFolder.h"

#include "engine/base/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// A file that cannot be opened reads as an empty string, without a failure of its own.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Appends to the file name itself, where operator/ would name a child: "preferences.db" with
// "-wal" becomes "preferences.db-wal", the name SQLite gives its write-ahead log.
fs::path WithSuffix(fs::path path, const std::string& suffix) {
    path += suffix;
    return path;
}

// A second connection, as another process would see the file.
class RawConnection {
public:
    // Creates the file if it is missing, which WriteForeignDatabase relies on.
    explicit RawConnection(const fs::path& path) {
        EXPECT_EQ(sqlite3_open_v2(path.c_str(), &_database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
                  SQLITE_OK);
    }
    ~RawConnection() { sqlite3_close_v2(_database); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    // Returns the first column of the first row. A statement that fails or yields no row gives
    // "<error>", and an SQL NULL gives "<null>", so neither can pass for an expected value.
    std::string Text(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        std::string result = "<error>";
        if (sqlite3_prepare_v2(_database, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            result = text != nullptr ? reinterpret_cast<const char*>(text) : "<null>";
        }
        // Must follow the copy into result, because finalizing frees the column text. It also ends
        // the read, so the next query sees commits made since. On a statement that failed to
        // prepare, the pointer is null and this does nothing.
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
    // Capturing starts before a test opens its store, so lines logged during opening are included.
    void SetUp() override {
        Log::SetConsoleOutput(false);
        Log::StartCapture();
    }
    void TearDown() override { Log::StopCapture(); }

    // Open hands back a store even when the file is unusable, so only the dynamic type tells a
    // SQLite store from the one in memory.
    static std::unique_ptr<PreferencesStore> OpenExpectingSqlite(const fs::path& path) {
        auto store = SqlitePreferencesStore::Open(path);
        EXPECT_NE(dynamic_cast<SqlitePreferencesStore*>(store.get()), nullptr) << "fell back to memory";
        return store;
    }

    // Takes everything captured so far and keeps the error lines. Each call thus reports only what
    // was logged since the previous one, and lines of other levels are dropped for good.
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
    // Must stay below _folder: members are initialised in order of declaration, and this one is
    // built from it.
    fs::path _path = _folder / "preferences.db";
};

TEST_F(SqlitePreferencesStoreTest, WritesReachTheFileAtFlushInWalMode) {
    auto store = OpenExpectingSqlite(_path);
    store->SetInt("first", 1);
    store->SetInt("second", 2);

    // Opened while the store still has its transaction open, so it sees only what has been
    // committed.
    RawConnection other(_path);
    EXPECT_EQ(other.Text("PRAGMA journal_mode"), "wal");
    // Still inside the open transaction: nobody else sees the writes yet.
    EXPECT_EQ(other.Text("SELECT count(*) FROM preferences"), "0");

    store->Flush();
    EXPECT_EQ(other.Text("SELECT count(*) FROM preferences"), "2");

    // A write after a flush opens the next transaction, committed by the next flush.
    store->DeleteKey("first");
    // The deletion is pending, so the other connection still counts both rows.
    EXPECT_EQ(other.Text("SELECT count(*) FROM preferences"), "2");
    store->Flush();
    EXPECT_EQ(other.Text("SELECT count(*) FROM preferences"), "1");
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(SqlitePreferencesStoreTest, ClosingCommitsWhatIsPending) {
    // The temporary store is destroyed at the end of this statement. No Flush is called, so
    // closing alone has to commit the value.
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

// One way of spoiling the file at the store's path. The name becomes part of the test's name, so
// it must be unique and hold only letters, digits or underscores.
struct Damage {
    std::string name;
    std::function<void(const fs::path&)> apply;
    // Whether the test also plants -wal and -shm files beside the damaged one.
    bool withWalPair = false;
};

// The store closes on return, which commits the rows. Their values alone come to 30000 bytes.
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
    // Discards what building the damaged file may have logged, so that the single error counted
    // below comes from the recovery.
    Log::TakeCaptured();
    const std::string original = ReadBytes(_path);
    const std::string wal = "wal left by a crash";
    const std::string shm = "shared memory index";
    if (GetParam().withWalPair) {
        // Planted after the damage is done, since a real store leaves no -wal file behind when it
        // closes cleanly.
        WriteBytes(WithSuffix(_path, "-wal"), wal);
        WriteBytes(WithSuffix(_path, "-shm"), shm);
    }

    {
        auto store = OpenExpectingSqlite(_path);
        // Read while the store is still open, so the error has to come from opening it and not
        // from a later write.
        std::vector<LogLine> errors = Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].channel, LogChannel::ENGINE);
        EXPECT_THAT(errors[0].text, HasSubstr(_path.string()));
        EXPECT_THAT(errors[0].text, HasSubstr("corrupt-1"));

        // The truncated store did hold "key 0" when written, so finding it here would mean old
        // content had leaked into the fresh file.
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

// The content lacks the header that SQLite databases start with, so SQLite does not accept it as
// one.
void WriteGarbage(const fs::path& path) {
    WriteBytes(path, std::string(5000, '\x5a') + "not a database");
}

void WriteTruncatedStore(const fs::path& path) {
    WriteRealStore(path);
    // Without a -wal file, all rows are in the main file, so cutting it is certain to lose data.
    ASSERT_FALSE(fs::exists(WithSuffix(path, "-wal")));
    // The first half keeps the SQLite header, so a check of the header string alone would not
    // notice the damage.
    fs::resize_file(path, fs::file_size(path) / 2);
}

// SQLite itself takes a zero-length file for a new database. Alone it counts as a fresh store;
// beside a WAL it counts as damage.
void WriteEmptyFile(const fs::path& path) {
    WriteBytes(path, "");
}

// A valid database whose table has the expected name but other columns: name and score, not key,
// type and value. Only a look at the table's shape can reject it.
void WriteForeignDatabase(const fs::path& path) {
    RawConnection foreign(path);
    foreign.Execute("CREATE TABLE preferences (name TEXT, score REAL)");
}

INSTANTIATE_TEST_SUITE_P(Damages, SqlitePreferencesStoreRecoveryTest,
                         testing::Values(Damage{"Garbage", WriteGarbage},
                                         Damage{"GarbageWithWalPair", WriteGarbage, true},
                                         Damage{"TruncatedToHalf", WriteTruncatedStore},
                                         Damage{"TruncatedToHalfWithWalPair", WriteTruncatedStore, true},
                                         // A WAL that holds something may hold progress; SQLite
                                         // itself would delete the WAL of an empty file.
                                         Damage{"ZeroLengthWithWalPair", WriteEmptyFile, true},
                                         Damage{"ForeignDatabase", WriteForeignDatabase}),
                         [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

// A game killed just after it created its store leaves a zero-length file;
// nothing was ever saved in it, and the next start must not call it damaged.
TEST_F(SqlitePreferencesStoreTest, AnEmptyFileIsAFreshStoreAndNotDamage) {
    WriteEmptyFile(_path);
    OpenExpectingSqlite(_path)->SetInt("CoinsCount", 10);

    EXPECT_EQ(OpenExpectingSqlite(_path)->GetInt("CoinsCount"), 10);
    // The counterpart of the ZeroLengthWithWalPair case: with no WAL beside it, nothing is moved
    // aside.
    EXPECT_FALSE(fs::exists(WithSuffix(_path, ".corrupt-1")));
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

// Another process holding the write lock for a moment (a backup, a look at the
// file) once made every write in that moment fail and vanish.
TEST_F(SqlitePreferencesStoreTest, AWriteWaitsForALockHeldBrieflyElsewhere) {
    auto store = OpenExpectingSqlite(_path);
    std::mutex mutex;
    std::condition_variable changed;
    bool locked = false;
    std::thread other([&] {
        RawConnection connection(_path);
        // IMMEDIATE takes the write lock at once, where a plain BEGIN would wait until the first
        // write.
        connection.Execute("BEGIN IMMEDIATE");
        {
            std::lock_guard<std::mutex> guard(mutex);
            locked = true;
        }
        changed.notify_one();
        // Has to stay shorter than the store's busy timeout, or the write under test would fail
        // instead of waiting.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        connection.Execute("COMMIT");
    });
    {
        std::unique_lock<std::mutex> guard(mutex);
        // The flag covers both a wakeup without cause and a notification sent before this wait
        // began. Past this point the other connection is known to hold the lock.
        changed.wait(guard, [&] { return locked; });
    }
    store->SetInt("CoinsCount", 365);
    store->Flush();
    // The thread uses the mutex, condition variable and flag by reference, so it must end before
    // they go out of scope.
    other.join();

    RawConnection reader(_path);
    EXPECT_EQ(reader.Text("SELECT value FROM preferences WHERE key = 'CoinsCount'"), "365");
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

// Held past the busy timeout, the write fails; the changes are kept, the game
// reads them back meanwhile, and the next flush writes them.
TEST_F(SqlitePreferencesStoreTest, ChangesAFailedFlushCouldNotWriteAreKeptAndWrittenLater) {
    auto store = OpenExpectingSqlite(_path);
    store->SetInt("CoinsCount", 100);
    store->Flush();
    {
        // This connection lives on the same thread as the store, so the lock cannot be released
        // while Flush waits. The flush has to run into its timeout.
        RawConnection other(_path);
        other.Execute("BEGIN IMMEDIATE");
        store->SetInt("CoinsCount", 80);
        store->SetInt("Machine_Paid", 20);
        store->Flush();
        // A second failure in a row, there to show that the streak is logged once.
        store->Flush();
        EXPECT_EQ(store->GetInt("CoinsCount"), 80);
        // Two keys changed since the last successful flush, CoinsCount and Machine_Paid; repeating
        // the flush does not count them again.
        EXPECT_EQ(dynamic_cast<SqlitePreferencesStore&>(*store).UnwrittenCount(), 2u);
        std::vector<LogLine> errors = Errors();
        ASSERT_EQ(errors.size(), 1u) << "one line for the streak, not one per flush";
        EXPECT_THAT(errors[0].text, HasSubstr("could not write 2 changes"));
        // The file still holds the value from the first flush, so the failed one left nothing half
        // written.
        EXPECT_EQ(other.Text("SELECT value FROM preferences WHERE key = 'CoinsCount'"), "100");
        other.Execute("COMMIT");
    }
    // No value is set again before this flush, so what it writes can only be the changes kept from
    // the failed ones.
    store->Flush();
    EXPECT_EQ(dynamic_cast<SqlitePreferencesStore&>(*store).UnwrittenCount(), 0u);
    RawConnection reader(_path);
    EXPECT_EQ(reader.Text("SELECT value FROM preferences WHERE key = 'CoinsCount'"), "80");
    EXPECT_EQ(reader.Text("SELECT value FROM preferences WHERE key = 'Machine_Paid'"), "20");
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

// A row to plant in the table and a check that returns true when the getter gave back the default
// passed to it.
struct StoredRow {
    std::string what;
    // Type column, then the value, as SQL.
    std::string type;
    // Pasted into the statement as it stands, so a text value carries its own SQL quotes.
    std::string value;
    std::function<bool(PreferencesStore&)> readsTheDefault;
};

// Rows a hand-edited or foreign file can hold: each reads as the caller's
// default with one line naming the key, however often it is read.
TEST_F(SqlitePreferencesStoreTest, OutOfRangeOrWrongTypedValuesGiveTheDefaultWithOneWarning) {
    // In the type column, 0 marks an integer, 1 a real and 2 a text. The defaults differ from what
    // a careless conversion would give: 4294967306 is 2^32 + 10, so cutting it to 32 bits would
    // yield 10, not -1.
    const StoredRow rows[] = {
        {"integer past 32 bits", "0", "4294967306", [](PreferencesStore& s) { return s.GetInt("k", -1) == -1; }},
        {"integer below 32 bits", "0", "-4294967306", [](PreferencesStore& s) { return s.GetInt("k", -1) == -1; }},
        {"text under an integer", "0", "'ten'", [](PreferencesStore& s) { return s.GetInt("k", -1) == -1; }},
        {"real under an integer", "0", "2.5", [](PreferencesStore& s) { return s.GetInt("k", -1) == -1; }},
        {"real read as an integer", "1", "2.5", [](PreferencesStore& s) { return s.GetInt("k", -1) == -1; }},
        {"text read as an integer", "2", "'7'", [](PreferencesStore& s) { return s.GetInt("k", -1) == -1; }},
        {"real past the float range", "1", "1e300", [](PreferencesStore& s) { return s.GetFloat("k", 0.5f) == 0.5f; }},
        {"text under a real", "1", "'x'", [](PreferencesStore& s) { return s.GetFloat("k", 0.5f) == 0.5f; }},
        {"integer read as a text", "0", "3", [](PreferencesStore& s) { return s.GetString("k", "d") == "d"; }},
        {"unknown type", "7", "3", [](PreferencesStore& s) { return s.GetInt("k", -1) == -1; }},
        {"text as the type", "'x'", "3", [](PreferencesStore& s) { return s.GetInt("k", -1) == -1; }},
        {"real as the type", "0.5", "3", [](PreferencesStore& s) { return s.GetInt("k", -1) == -1; }},
    };
    // Opened and closed at once, only to create the table that the editor inserts into.
    OpenExpectingSqlite(_path);
    for (const StoredRow& row : rows) {
        SCOPED_TRACE(row.what);
        {
            RawConnection editor(_path);
            editor.Execute("INSERT OR REPLACE INTO preferences (key, type, value) VALUES ('k', " + row.type + ", " +
                           row.value + ")");
        }
        // Opened anew for each row: all rows use the key 'k', and a warning given once per store
        // must be able to appear again.
        auto store = OpenExpectingSqlite(_path);
        EXPECT_TRUE(row.readsTheDefault(*store));
        // The second read must give the default again without adding a second line to the log.
        EXPECT_TRUE(row.readsTheDefault(*store));
        EXPECT_TRUE(store->HasKey("k")) << "kept, not deleted";
        std::vector<LogLine> errors = Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0].text, HasSubstr("the value of 'k'"));
    }
    // Values at the edges of their types are no fault.
    {
        // 'whole' holds an integer under the real type. Unlike text there, it is accepted, and
        // reads as 3.0.
        RawConnection editor(_path);
        editor.Execute("INSERT OR REPLACE INTO preferences (key, type, value) VALUES ('max', 0, 2147483647), "
                       "('min', 0, -2147483648), ('whole', 1, 3)");
    }
    auto store = OpenExpectingSqlite(_path);
    EXPECT_EQ(store->GetInt("max"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
    // would not be an int expression.
    EXPECT_EQ(store->GetInt("min"), -2147483647 - 1);
    EXPECT_EQ(store->GetFloat("whole"), 3.0f);
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

// Root may write anywhere, so the check runs as an unprivileged user there; in
// a forked child, which reports through its exit status.
void ExpectReadOnlyPlay(const fs::path& path) {
    Log::TakeCaptured();
    // If root's rights cannot be dropped, the child must stop, because the file would still be
    // writable and the check would prove nothing.
    if (getuid() == 0 && setuid(65534) != 0) {
        _exit(10);
    }
    auto store = SqlitePreferencesStore::Open(path);
    // Borrowed from store, so it must not be used after the reset below.
    auto* sqlite = dynamic_cast<SqlitePreferencesStore*>(store.get());
    if (sqlite == nullptr || !sqlite->IsReadOnly()) {
        _exit(11);
    }
    if (store->GetInt("CoinsCount") != 365) {
        _exit(12);
    }
    store->SetInt("CoinsCount", 300);
    store->Flush();
    store->Flush();
    // The change cannot reach the file, yet the running game must read its own new value and not
    // the stored 365.
    if (store->GetInt("CoinsCount") != 300) {
        _exit(13);
    }
    // Closes the store before the log is read, so an error line logged while closing would count
    // too.
    store.reset();
    int lines = 0;
    bool saidSo = false;
    for (const LogLine& line : Log::TakeCaptured()) {
        lines += line.level == LogLevel::ERROR ? 1 : 0;
        saidSo = saidSo || line.text.find("progress will not be saved") != std::string::npos;
    }
    _exit(lines == 1 && saidSo ? 0 : 14);
}

// A store that cannot be written once showed a fresh park although it was
// intact, and logged an error line for every write.
TEST_F(SqlitePreferencesStoreTest, AStoreThatCannotBeWrittenIsPlayedFromAndSaysSoOnce) {
    OpenExpectingSqlite(_path)->SetInt("CoinsCount", 365);
    ASSERT_FALSE(fs::exists(WithSuffix(_path, "-wal"))) << "closed cleanly, as after a game";
    // Unprivileged, the folder and the file are read-only both (root's, 0755 and 0644).
    if (getuid() != 0) {
        // Both are needed: SQLite writes the file itself and creates its -wal and -shm files in
        // the folder.
        chmod(_path.c_str(), 0444);
        chmod(_folder.Path().c_str(), 0555);
    }
    // The statement runs in a child process, so the dropped user id and the emptied log do not
    // affect this one.
    EXPECT_EXIT(ExpectReadOnlyPlay(_path), testing::ExitedWithCode(0), "");
    // Write access has to return before the store is opened again, and so that TempFolder can
    // delete the folder's content.
    chmod(_folder.Path().c_str(), 0755);
    chmod(_path.c_str(), 0644);
    EXPECT_EQ(OpenExpectingSqlite(_path)->GetInt("CoinsCount"), 365) << "the file is unchanged";
    Errors();
}

TEST_F(SqlitePreferencesStoreTest, ASecondRecoveryKeepsTheFirstFileAside) {
    // Occupies the first name, so the recovery has to find the next free number instead of
    // overwriting this file.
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
    // "file" is a plain file, so creating "sub" under it fails for every user, root included.
    fs::path blocked = _folder / "file" / "sub" / "preferences.db";

    auto store = SqlitePreferencesStore::Open(blocked);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(dynamic_cast<SqlitePreferencesStore*>(store.get()), nullptr);
    std::vector<LogLine> errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].channel, LogChannel::ENGINE);
    EXPECT_THAT(errors[0].text, HasSubstr(blocked.string()));
    EXPECT_THAT(errors[0].text, HasSubstr("in memory"));

    // The store in memory must still serve the game: values can be set, flushed and read back
    // within the session.
    store->SetInt("still", 1);
    store->Flush();
    EXPECT_EQ(store->GetInt("still"), 1);
    EXPECT_EQ(ReadBytes(_folder / "file"), "in the way");
}

// Sets or clears an environment variable for one scope, restoring it afterwards.
class ScopedEnvironment {
public:
    // The old value is copied into a string before Apply runs, because setenv may invalidate the
    // pointer getenv returned. A variable that was not set leaves _old empty, and the destructor
    // then unsets it again.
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
    // No value removes the variable, while an empty string sets it to empty. The path test needs
    // both as separate cases.
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            setenv(_name, value->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }
    // Only the pointer is kept, so the name must outlive this object, as the string literals used
    // below do.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(SqlitePreferencesStoreDefaultPathTest, FollowsTheUserDataDirectory) {
    struct Case {
        std::optional<std::string> dataHome;
        std::optional<std::string> home;
        fs::path expected;
    };
    // Only an absolute data home is used. Unset, empty and relative ones all lead to .local/share
    // under the home folder.
    const Case cases[] = {
        {"/data", "/home/p", "/data/nestwild/preferences.db"},
        {std::nullopt, "/home/p", "/home/p/.local/share/nestwild/preferences.db"},
        {"", "/home/p", "/home/p/.local/share/nestwild/preferences.db"},
        // A relative data home is invalid and ignored.
        {"relative/dir", "/home/p", "/home/p/.local/share/nestwild/preferences.db"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataHome.value_or("<unset>"));
        // Both guards end with each pass of the loop, so the next case starts from the original
        // environment.
        ScopedEnvironment dataHome("XDG_DATA_HOME", c.dataHome);
        ScopedEnvironment home("HOME", c.home);
        EXPECT_EQ(SqlitePreferencesStore::DefaultPath(), c.expected);
    }
}

} // namespace
} // namespace engine
