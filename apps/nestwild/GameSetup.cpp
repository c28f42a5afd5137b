#include "GameSetup.h"

#include "GameModule.h"

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace {

std::filesystem::path AssetsRoot(const Options& options) {
    if (options.assetsRoot) {
        engine::AssetPaths::SetRoot(*options.assetsRoot);
    }
    return engine::AssetPaths::Root();
}

} // namespace

GameSetup::GameSetup(engine::Engine& engine, const Options& options) : _runtime(engine, AssetsRoot(options)) {
    RegisterGameComponents(_runtime.Registry());
}

bool GameSetup::Start() {
    if (auto error = _runtime.LoadProjectSettings()) {
        engine::Log::EngineError(error->Text());
        return false;
    }
    // A scene that cannot be built is reported by the scene manager itself.
    return !_runtime.LoadSceneNow(FirstScene).has_value();
}
