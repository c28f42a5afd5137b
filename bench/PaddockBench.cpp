// The cost of saving a paddock's dinosaurs: four level records written as one
// JSON string and flushed, as every feeding does, through the paddock saver on
// our SQLite store; beside it the same text formatted by hand and written with
// SQLite alone (same table, journal and sync settings) in the same run, because
// absolute times here drift by half from one run to the next.

#include "BenchFolder.h"
#include "RawSqliteTable.h"
#include "boot/GameModule.h"
#include "park/DinoLevel.h"
#include "park/DinoLevelData.h"
#include "park/PaddockSaver.h"
#include "services/AllServices.h"
#include "services/SaveLoadService.h"

#include "engine/base/Log.h"
#include "engine/base/SqlitePreferencesStore.h"
#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/runtime/EngineRuntime.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr int Dinosaurs = 4;

std::string Paddock() {
    std::string objects;
    std::string levels;
    for (int i = 0; i < Dinosaurs; ++i) {
        const std::string id = "dino" + std::to_string(i);
        objects += R"({"name": "Dino", "id": ")" + id + R"(", "components": [{"type": "DinoLevel"}]}, )";
        levels += (i > 0 ? ", " : "") + ("\"#" + id + "/DinoLevel\"");
    }
    return R"({"objects": [)" + objects + R"({"name": "BenchPaddockSaver", "components": [
        {"type": "PaddockSaver", "_placesLevels": [)" +
           levels + "]}]}]}";
}

// A paddock of four grown dinosaurs on a store in a real file.
class PaddockOnDisk {
public:
    explicit PaddockOnDisk(const std::filesystem::path& file)
        : _engine(std::make_unique<engine::Engine>()), _runtime(std::make_unique<engine::EngineRuntime>(*_engine)) {
        engine::Log::SetConsoleOutput(false);
        _store = engine::SqlitePreferencesStore::Open(file);
        if (dynamic_cast<engine::SqlitePreferencesStore*>(_store.get()) == nullptr) {
            throw std::runtime_error("the store fell back to memory");
        }
        engine::App::SetPreferences(_store.get());
        nestwild::services::AllServices::Of(*_engine).RegisterSingle<nestwild::services::ISaveLoadService>(
            std::make_unique<nestwild::services::SaveLoadService>());
        nestwild::boot::RegisterGameComponents(_runtime->Registry());
        if (auto built = _runtime->Scenes().AddToActiveScene(*_engine, "bench paddock", Paddock()); !built) {
            throw std::runtime_error(built.Error().Text());
        }
        _engine->Frame(1.0f / 60.0f);
        int level = 0;
        for (nestwild::park::DinoLevel* dinosaur : engine::FindAll<nestwild::park::DinoLevel>(*_engine)) {
            dinosaur->SetCurrentState(nestwild::park::DinoLevelData(level, 4 + 4 * level, level, false));
            ++level;
        }
        _saver = engine::FindFirst<nestwild::park::PaddockSaver>(*_engine);
    }
    // The engine goes first: quitting saves the paddock once more, through the
    // services and into the store.
    ~PaddockOnDisk() {
        _runtime.reset();
        _engine.reset();
        engine::App::SetPreferences(nullptr);
    }
    PaddockOnDisk(const PaddockOnDisk&) = delete;
    PaddockOnDisk& operator=(const PaddockOnDisk&) = delete;

    nestwild::park::PaddockSaver& Saver() { return *_saver; }

private:
    std::unique_ptr<engine::PreferencesStore> _store;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<engine::EngineRuntime> _runtime;
    nestwild::park::PaddockSaver* _saver = nullptr;
};

void BM_paddock_record_save(benchmark::State& state) {
    BenchFolder folder("paddock");
    PaddockOnDisk paddock(folder.File());
    for (auto _ : state) {
        paddock.Saver().Save();
    }
}

// The same four records, formatted straight into a buffer.
std::string FormatRecords() {
    std::string text = "[";
    char record[160];
    for (int level = 0; level < Dinosaurs; ++level) {
        std::snprintf(record, sizeof record,
                      "%s{\"currentLevel\":%d,\"maxFoodLevel\":%d,\"currentFoodLevel\":%d,\"isAdult\":%s}",
                      level > 0 ? "," : "", level, 4 + 4 * level, level, "false");
        text += record;
    }
    return text + "]";
}

void BM_paddock_record_save_raw_sqlite(benchmark::State& state) {
    BenchFolder folder("paddock-raw");
    RawSqliteTable table(folder.File());
    for (auto _ : state) {
        table.WriteText("BenchPaddockSaver", FormatRecords());
    }
    if (!table.Error().empty()) {
        state.SkipWithError(table.Error().c_str());
    }
}

// Repetitions give a median, the figure the budget is stated in.
BENCHMARK(BM_paddock_record_save)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_paddock_record_save_raw_sqlite)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
