#include "GameSetup.h"

#include "boot/DevModeHud.h"
#include "boot/GameBootstrapper.h"
#include "boot/GameModule.h"

#include "engine/base/Log.h"
#include "engine/base/PreferencesStore.h"
#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"

namespace {

std::filesystem::path AssetsRoot(const Options& options) {
    if (options.assetsRoot) {
        engine::AssetPaths::SetRoot(*options.assetsRoot);
    }
    return engine::AssetPaths::Root();
}

} // namespace

GameSetup::GameSetup(engine::Engine& engine, const Options& options) : _runtime(engine, AssetsRoot(options)) {
    nestwild::boot::RegisterGameComponents(_runtime.Registry());
    nestwild::boot::InstallGameLoadChecks(_runtime.Templates().Validator());
}

void GameSetup::PrepareFreshStart() {
    engine::App::Reset();
    engine::App::Preferences().DeleteAll();
    engine::App::Preferences().Flush();
}

bool GameSetup::Start() {
    if (engine::Result<void, engine::LoadError> settings = _runtime.LoadProjectSettings(); !settings) {
        engine::Log::EngineError(settings.Error().Text());
        return false;
    }
    // Queued, then woken at once by the activation step of the frame loop: the
    // entry component starts loading the game scene while the first scene wakes,
    // and LoadSceneNow would drop a load started from inside it. A scene that
    // cannot be built is reported by the scene manager itself.
    engine::SceneManager& scenes = _runtime.GetEngine().Scenes();
    if (scenes.LoadScene(FirstScene)->Failed()) {
        return false;
    }
    scenes.ActivatePending();
    // The entry component starts the game while the first scene wakes (services,
    // curtain, the game scene behind it); without one nothing would ever happen.
    nestwild::boot::GameBootstrapper* bootstrapper =
        engine::FindFirst<nestwild::boot::GameBootstrapper>(_runtime.GetEngine());
    if (bootstrapper == nullptr) {
        engine::Log::EngineError(std::string("scenes/") + FirstScene +
                                 ".json: no active GameBootstrapper, so the game cannot start");
        return false;
    }
    // Dev mode's one addition to the start-up: the HUD with the developer keys,
    // once the game loop runs.
    nestwild::boot::DevModeHud::CreateAfterStartUp(*bootstrapper);
    return true;
}
