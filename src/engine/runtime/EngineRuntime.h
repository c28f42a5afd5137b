#pragma once

#include "engine/base/Result.h"
#include "engine/core/LoadError.h"
#include "engine/data/AssetPaths.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TemplateCatalogue.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Engine;
class ScriptedInput;

// Everything a running game needs around the bare engine: the component registry
// with every engine component, the template catalogue and scene loader on the
// assets folder, the physics, input, pointer and navigation systems in frame
// order, and a scripted input source (tests and autoplay drive the pointer with it).
class EngineRuntime {
public:
    explicit EngineRuntime(Engine& engine, std::filesystem::path assetsRoot = AssetPaths::Root());
    ~EngineRuntime();
    EngineRuntime(const EngineRuntime&) = delete;
    EngineRuntime& operator=(const EngineRuntime&) = delete;

    // Layers, tags and the collision matrix of <assets>/project.json.
    Result<void, LoadError> LoadProjectSettings();
    // Builds and wakes a scene now (start-up); the error names the file and place.
    Result<void, LoadError> LoadSceneNow(const std::string& sceneName);

    ComponentRegistry& Registry() { return _registry; }
    TemplateCatalogue& Templates() { return *_templates; }
    SceneLoader& Scenes() { return *_scenes; }
    ScriptedInput& Scripted() { return *_scripted; }
    Engine& GetEngine() { return _engine; }
    const std::filesystem::path& AssetsRoot() const { return _assetsRoot; }

private:
    void InstallSystems();

    Engine& _engine;
    std::filesystem::path _assetsRoot;
    ComponentRegistry _registry;
    std::unique_ptr<TemplateCatalogue> _templates;
    std::unique_ptr<SceneLoader> _scenes;
    ScriptedInput* _scripted = nullptr;
};

} // namespace engine
