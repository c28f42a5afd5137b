// The cost of a save: one value written and flushed, through our store and
// through SQLite alone with the same table, journal and sync settings, in the same
// run, because absolute times here drift by half from one run to the next.

#include "engine/base/Log.h"
#include "engine/base/SqlitePreferencesStore.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A fresh folder under /tmp per benchmark run, removed afterwards.
class BenchFolder {
public:
    explicit BenchFolder(const std::string& name)
        : _path(fs::path("/tmp") / ("nestwild-bench-" + std::to_string(getpid()) + "-" + name)) {
        fs::remove_all(_path);
        fs::create_directories(_path);
    }
    ~BenchFolder() { fs::remove_all(_path); }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    fs::path File() const { return _path / "preferences.db"; }

private:
    fs::path _path;
};

void BM_flush(benchmark::State& state) {
    engine::Log::SetConsoleOutput(false);
    BenchFolder folder("store");
    auto store = engine::SqlitePreferencesStore::Open(folder.File());
    if (dynamic_cast<engine::SqlitePreferencesStore*>(store.get()) == nullptr) {
        state.SkipWithError("the store fell back to memory");
        return;
    }
    int value = 0;
    for (auto _ : state) {
        store->SetInt("Money", ++value);
        store->Flush();
    }
    store.reset();
}

bool Execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void BM_flush_raw_sqlite(benchmark::State& state) {
    BenchFolder folder("raw");
    sqlite3* database = nullptr;
    sqlite3_open_v2(folder.File().c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    if (!Execute(database, "PRAGMA journal_mode=WAL") || !Execute(database, "PRAGMA synchronous=NORMAL") ||
        !Execute(database, "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
                           "WITHOUT ROWID")) {
        state.SkipWithError(sqlite3_errmsg(database));
        sqlite3_close_v2(database);
        return;
    }
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_prepare_v3(database, "BEGIN", -1, SQLITE_PREPARE_PERSISTENT, &begin, nullptr);
    sqlite3_prepare_v3(database, "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)", -1,
                       SQLITE_PREPARE_PERSISTENT, &insert, nullptr);
    sqlite3_prepare_v3(database, "COMMIT", -1, SQLITE_PREPARE_PERSISTENT, &commit, nullptr);
    int value = 0;
    for (auto _ : state) {
        sqlite3_step(begin);
        sqlite3_reset(begin);
        sqlite3_bind_text(insert, 1, "Money", 5, SQLITE_STATIC);
        sqlite3_bind_int(insert, 2, 0);
        sqlite3_bind_int(insert, 3, ++value);
        sqlite3_step(insert);
        sqlite3_reset(insert);
        if (sqlite3_step(commit) != SQLITE_DONE) {
            state.SkipWithError(sqlite3_errmsg(database));
        }
        sqlite3_reset(commit);
    }
    sqlite3_finalize(begin);
    sqlite3_finalize(insert);
    sqlite3_finalize(commit);
    sqlite3_close_v2(database);
}

// Repetitions give a median, the figure the budget is stated in.
BENCHMARK(BM_flush)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_flush_raw_sqlite)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
