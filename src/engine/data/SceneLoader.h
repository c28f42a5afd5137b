#pragma once

#include "engine/core/SceneSource.h"
#include "engine/data/BuildPlan.h"
#include "engine/data/LoadError.h"

#include <optional>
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

    bool BuildHeld(const std::string& sceneName, Scene& scene, std::string& error) override;

    // Reads, parses and validates a scene file.
    std::optional<LoadError> Load(const std::string& sceneName, BuildPlan& plan);
    // Parses and validates scene text; `file` labels its errors.
    std::optional<LoadError> Parse(std::string file, std::string_view text, BuildPlan& plan);

    // Scene text ({"objects": [...]}) built into `scene`, every root held;
    // nothing is added when it fails.
    std::optional<LoadError> BuildTextHeld(std::string file, std::string_view text, Scene& scene,
                                           std::vector<SceneObject*>* roots = nullptr);
    // The same into the engine's active scene, woken before it returns (tests and
    // tools that build objects from a JSON string).
    std::optional<LoadError> AddToActiveScene(Engine& engine, std::string file, std::string_view text,
                                              std::vector<SceneObject*>* roots = nullptr);

    // The error of the last BuildHeld that failed.
    const std::optional<LoadError>& LastError() const { return _lastError; }

private:
    TemplateCatalogue& _templates;
    std::optional<LoadError> _lastError;
};

} // namespace engine
