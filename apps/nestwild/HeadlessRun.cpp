#include "HeadlessRun.h"

#include "GameSetup.h"
#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/SqlitePreferencesStore.h"

#include <chrono>
#include <cmath>

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
constexpr float DefaultSeconds = 10.0f;

} // namespace

int HeadlessRun::FrameBudget() const {
    if (_options.frames) {
        return *_options.frames;
    }
    const float seconds = _options.seconds.value_or(DefaultSeconds);
    return static_cast<int>(std::ceil(seconds / FrameTime - 1e-4f));
}

int HeadlessRun::Run() {
    const auto seed = _options.seed.value_or(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    engine::Random::Seed(seed);
    engine::App::SetDevMode(_options.dev);

    auto store = engine::SqlitePreferencesStore::Open(
        _options.savePath ? std::filesystem::path(*_options.savePath) : engine::SqlitePreferencesStore::DefaultPath());
    engine::App::SetPreferences(store.get());

    int status = 0;
    {
        engine::Engine engine;
        GameSetup setup(engine, _options);
        if (!setup.Start()) {
            status = 1;
        } else {
            const int frames = FrameBudget();
            for (int frame = 0; frame < frames; ++frame) {
                engine.Frame(FrameTime);
                // Already logged where it happened; a half-built park does not run on.
                if (!engine.LoadFailure().empty()) {
                    status = 1;
                    break;
                }
            }
        }
        engine.Quit();
    }
    engine::App::SetPreferences(nullptr);
    return status;
}
