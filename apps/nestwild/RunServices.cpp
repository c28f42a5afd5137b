#include "RunServices.h"

#include "KillSwitchStore.h"

#include "engine/core/App.h"
#include "engine/platform/NumberFormat.h"
#include "engine/platform/Random.h"
#include "engine/platform/SqlitePreferencesStore.h"

#include <chrono>
#include <filesystem>

RunServices::RunServices(const Options& options) {
    const auto seed =
        options.seed.value_or(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    engine::Random::Seed(seed);
    engine::App::SetDevMode(options.dev);
    if (options.culture) {
        engine::NumberFormat::SetCulture(*options.culture);
    }
    _store = engine::SqlitePreferencesStore::Open(options.savePath ? std::filesystem::path(*options.savePath)
                                                                   : engine::SqlitePreferencesStore::DefaultPath());
    if (options.killAtFrame) {
        auto killSwitch = std::make_unique<KillSwitchStore>(std::move(_store));
        _killSwitch = killSwitch.get();
        _store = std::move(killSwitch);
    }
    engine::App::SetPreferences(_store.get());
}

RunServices::~RunServices() {
    _store->Flush();
    engine::App::SetPreferences(nullptr);
}
