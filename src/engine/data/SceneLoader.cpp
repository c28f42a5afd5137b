#include "engine/data/SceneLoader.h"

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/data/AssetPaths.h"
#include "engine/data/JsonDocument.h"
#include "engine/data/PlanInstantiator.h"
#include "engine/data/TemplateCatalogue.h"
#include "engine/data/TextFile.h"

namespace engine {

bool SceneLoader::BuildHeld(const std::string& sceneName, Scene& scene, std::string& error) {
    BuildPlan plan;
    _lastError = Load(sceneName, plan);
    if (_lastError) {
        error = _lastError->Text();
        return false;
    }
    PlanInstantiator::BuildHeld(plan, scene);
    return true;
}

std::optional<LoadError> SceneLoader::Load(const std::string& sceneName, BuildPlan& plan) {
    const std::string file = "scenes/" + sceneName + ".json";
    if (!AssetPaths::StaysInside(sceneName)) {
        return LoadError{file, "", "scene name '" + sceneName + "' must name a file inside the scenes folder"};
    }
    std::string text;
    if (!ReadTextFile(AssetPaths::ScenePath(_templates.Root(), sceneName), text)) {
        return LoadError{file, "", "no such scene file"};
    }
    return Parse(file, text, plan);
}

std::optional<LoadError> SceneLoader::Parse(std::string file, std::string_view text, BuildPlan& plan) {
    JsonDocument document;
    if (auto error = JsonDocument::Parse(std::move(file), text, document)) {
        return error;
    }
    return _templates.Validator().ValidateScene(document, plan);
}

std::optional<LoadError> SceneLoader::BuildTextHeld(std::string file, std::string_view text, Scene& scene,
                                                    std::vector<SceneObject*>* roots) {
    BuildPlan plan;
    if (auto error = Parse(std::move(file), text, plan)) {
        return error;
    }
    std::vector<SceneObject*> built = PlanInstantiator::BuildHeld(plan, scene);
    if (roots != nullptr) {
        *roots = std::move(built);
    }
    return std::nullopt;
}

std::optional<LoadError> SceneLoader::AddToActiveScene(Engine& engine, std::string file, std::string_view text,
                                                       std::vector<SceneObject*>* roots) {
    std::vector<SceneObject*> built;
    if (auto error = BuildTextHeld(std::move(file), text, engine.Scenes().ActiveScene(), &built)) {
        return error;
    }
    engine.GetLifecycle().Release(built);
    if (roots != nullptr) {
        *roots = std::move(built);
    }
    return std::nullopt;
}

} // namespace engine
