#include "engine/testing/RuntimeFixture.h"

namespace engine::testing {

void RuntimeFixture::SetUp() {
    EngineFixture::SetUp();
    OnEngineStarted([this](Engine& engine) {
        _runtime = std::make_unique<EngineRuntime>(engine);
        if (auto error = _runtime->LoadProjectSettings()) {
            ADD_FAILURE() << error->Text();
        }
    });
    OnEngineStopping([this] { _runtime.reset(); });
}

std::vector<SceneObject*> RuntimeFixture::Load(std::string_view sceneText) {
    std::vector<SceneObject*> roots;
    if (auto error = _runtime->Scenes().AddToActiveScene(GetEngine(), "test scene", sceneText, &roots)) {
        ADD_FAILURE() << error->Text();
        return {};
    }
    return roots;
}

} // namespace engine::testing
