/*
 * Builds an EngineRuntime around each engine the base fixture starts, and loads scene text into
 * it.
 */
#include "engine/testing/RuntimeFixture.h"

namespace engine::testing {

void RuntimeFixture::SetUp() {
    // Must come first, because OnEngineStarted calls its callback immediately with the running
    // engine.
    EngineFixture::SetUp();
    OnEngineStarted([this](Engine& engine) {
        _runtime = std::make_unique<EngineRuntime>(engine);
        if (Result<void, LoadError> settings = _runtime->LoadProjectSettings(); !settings) {
            ADD_FAILURE() << settings.Error().Text();
        }
    });
    // The runtime's destructor calls into the engine, so it has to go first.
    OnEngineStopping([this] { _runtime.reset(); });
}

std::vector<SceneObject*> RuntimeFixture::Load(std::string_view sceneText) {
    Result<std::vector<SceneObject*>, LoadError> roots =
        _runtime->Scenes().AddToActiveScene(GetEngine(), "test scene", sceneText);
    if (!roots) {
        ADD_FAILURE() << roots.Error().Text();
        return {};
    }
    return std::move(roots).Value();
}

} // namespace engine::testing
