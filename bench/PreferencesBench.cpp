// The cost of a save: one value written and flushed, through our store and
// through SQLite alone with the same table, journal and sync settings, in the same
// run, because absolute times here drift by half from one run to the next.

#include "BenchFolder.h"
#include "RawSqliteTable.h"

#include "engine/base/Log.h"
#include "engine/base/SqlitePreferencesStore.h"

#include <benchmark/benchmark.h>

namespace {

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

void BM_flush_raw_sqlite(benchmark::State& state) {
    BenchFolder folder("raw");
    RawSqliteTable table(folder.File());
    int value = 0;
    for (auto _ : state) {
        table.WriteInt("Money", ++value);
    }
    if (!table.Error().empty()) {
        state.SkipWithError(table.Error().c_str());
    }
}

// Repetitions give a median, the figure the budget is stated in.
BENCHMARK(BM_flush)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_flush_raw_sqlite)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
