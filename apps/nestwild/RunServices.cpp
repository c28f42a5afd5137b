/*
 * Sets up what a run shares across the process: the random seed, developer mode, culture and the
 * preferences store. The store is opened after its lock is tried, and the destructor flushes and
 * unregisters it.
 */
#include "RunServices.h"

#include "KillSwitchStore.h"

#include "engine/base/Log.h"
#include "engine/base/NumberFormat.h"
#include "engine/base/Random.h"
#include "engine/base/SqlitePreferencesStore.h"
#include "engine/base/StoreLock.h"
#include "engine/core/App.h"

#include <chrono>
#include <filesystem>

RunServices::RunServices(const Options& options) {
    // Without --seed the clock supplies one, so runs differ.
    const auto seed =
        options.seed.value_or(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    engine::Random::Seed(seed);
    engine::App::SetDevMode(options.dev);
    if (options.culture) {
        engine::NumberFormat::SetCulture(*options.culture);
    }
    const std::filesystem::path path =
        options.savePath ? std::filesystem::path(*options.savePath) : engine::SqlitePreferencesStore::DefaultPath();
    // A lock held by another game ends the setup with no store. Any other obstacle lets the run go
    // on without a lock.
    auto lock = engine::StoreLock::Take(path);
    if (lock) {
        _lock = std::move(lock).Value();
    } else if (lock.Error().obstacle == engine::StoreLock::Obstacle::HELD_ELSEWHERE) {
        engine::Log::EngineError("The save '" + path.string() + "' is in use by another running game (" +
                                 engine::StoreLock::PathFor(path).string() + " is locked); quitting");
        return;
    }
    _store = engine::SqlitePreferencesStore::Open(path);
    if (options.killAtFrame) {
        auto killSwitch = std::make_unique<KillSwitchStore>(std::move(_store));
        // Borrowed from the wrapper, which _store owns from the next line on; taken before the
        // move empties the local pointer.
        _killSwitch = killSwitch.get();
        _store = std::move(killSwitch);
    }
    engine::App::SetPreferences(_store.get());
}

RunServices::~RunServices() {
    // Null when the setup stopped at the lock, before any store was registered.
    if (_store != nullptr) {
        _store->Flush();
        engine::App::SetPreferences(nullptr);
    }
}
