/*
 * Turns scene JSON, read from a file or handed over as text, into objects in a scene. Both routes
 * meet in Parse, which answers with a validated plan or an error, and building starts only from a
 * finished plan, so that a bad scene adds nothing. Validation borrows the validator of the
 * template catalogue, which also supplies the assets root. Built objects stay held;
 * AddToActiveScene alone goes on to release them.
 */
#include "engine/data/SceneLoader.h"

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/data/AssetPaths.h"
#include "engine/data/JsonDocument.h"
#include "engine/data/PlanInstantiator.h"
#include "engine/data/TemplateCatalogue.h"
#include "engine/data/TextFile.h"

namespace engine {

Result<void, LoadError> SceneLoader::BuildHeld(const std::string& sceneName, Scene& scene) {
    Result<BuildPlan, LoadError> plan = Load(sceneName);
    if (!plan) {
        return Failure(std::move(plan).Error());
    }
    PlanInstantiator::BuildHeld(*plan, scene);
    return {};
}

Result<BuildPlan, LoadError> SceneLoader::Load(const std::string& sceneName) {
    const std::string file = "scenes/" + sceneName + ".json";
    // The name is checked before it becomes part of a path that is opened. The label is made
    // first, so that this refusal names the file too.
    if (!AssetPaths::StaysInside(sceneName)) {
        return Failure(LoadError{file, "", "scene name '" + sceneName + "' must name a file inside the scenes folder"});
    }
    std::string text;
    if (!ReadTextFile(AssetPaths::ScenePath(_templates.Root(), sceneName), text)) {
        return Failure(LoadError{file, "", "no such scene file"});
    }
    return Parse(file, text);
}

Result<BuildPlan, LoadError> SceneLoader::Parse(std::string file, std::string_view text) {
    Result<JsonDocument, LoadError> document = JsonDocument::Parse(std::move(file), text);
    if (!document) {
        return Failure(std::move(document).Error());
    }
    return _templates.Validator().ValidateScene(*document);
}

Result<std::vector<SceneObject*>, LoadError> SceneLoader::BuildTextHeld(std::string file, std::string_view text,
                                                                        Scene& scene) {
    Result<BuildPlan, LoadError> plan = Parse(std::move(file), text);
    if (!plan) {
        return Failure(std::move(plan).Error());
    }
    return PlanInstantiator::BuildHeld(*plan, scene);
}

Result<std::vector<SceneObject*>, LoadError> SceneLoader::AddToActiveScene(Engine& engine, std::string file,
                                                                           std::string_view text) {
    Result<std::vector<SceneObject*>, LoadError> built =
        BuildTextHeld(std::move(file), text, engine.Scenes().ActiveScene());
    // A failed build has no roots to release. On success the roots are woken first, so the caller
    // receives pointers to objects that are already running.
    if (built) {
        engine.GetLifecycle().Release(*built);
    }
    return built;
}

} // namespace engine
