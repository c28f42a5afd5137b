#pragma once

#include "engine/base/Result.h"
#include "engine/core/LoadError.h"
#include "engine/core/SceneSource.h"
#include "engine/data/BuildPlan.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class Scene;
class SceneObject;
class TemplateCatalogue;

// Scenes from <assets>/scenes/<Name>.json, in three stages: parse, validate,
// instantiate (held). The scene manager builds through it (SceneManager::SetSource)
// and wakes the scene when its activation comes.
class SceneLoader final : public SceneSource {
public:
    // Scenes live beside the catalogue's templates, under the same assets root.
    explicit SceneLoader(TemplateCatalogue& templates) : _templates(templates) {}

    Result<void, LoadError> BuildHeld(const std::string& sceneName, Scene& scene) override;

    // Reads, parses and validates a scene file.
    Result<BuildPlan, LoadError> Load(const std::string& sceneName);
    // Parses and validates scene text; `file` labels its errors.
    Result<BuildPlan, LoadError> Parse(std::string file, std::string_view text);

    // Scene text ({"objects": [...]}) built into `scene`, every root held, and
    // those roots; nothing is added when it fails.
    Result<std::vector<SceneObject*>, LoadError> BuildTextHeld(std::string file, std::string_view text, Scene& scene);
    // The same into the engine's active scene, woken before it returns (tests and
    // tools that build objects from a JSON string).
    Result<std::vector<SceneObject*>, LoadError> AddToActiveScene(Engine& engine, std::string file,
                                                                  std::string_view text);

private:
    TemplateCatalogue& _templates;
};

} // namespace engine
