#pragma once

#include "engine/base/Result.h"
#include "engine/core/LoadError.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoadOperation.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Engine;
class SceneSource;

// Loads scenes by name through a SceneSource. Only one scene is active at a time;
// the persistent set (KeepAlive) is left alone by loads.
class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void SetSource(SceneSource* source) { _source = source; }

    // Builds the scene now; it is woken in step 10 of the frame in which
    // activation is allowed. Loading the scene that is already active completes
    // inside the call. A scene that cannot be built fails with one error line.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& sceneName);
    // The same with activation allowed.
    std::shared_ptr<SceneLoadOperation> LoadScene(const std::string& sceneName);
    // Builds and wakes a scene right away, outside the frame loop (start-up,
    // tests); the error names the file and the place.
    Result<void, LoadError> LoadSceneNow(const std::string& sceneName);

    const std::string& ActiveSceneName() const;
    Scene& ActiveScene() { return *_active; }
    Scene& PersistentScene() { return _persistent; }

    // Step 10: activates the pending load if it is allowed.
    void ActivatePending();
    bool HasPendingLoad() const { return _pending != nullptr; }

    // Teardown: every object of both scenes destroyed.
    void DestroyAll();

private:
    // Builds the scene held, or fails the operation with one error line.
    Result<std::unique_ptr<Scene>, LoadError> Build(const std::string& sceneName, SceneLoadOperation& operation);
    void Activate(std::unique_ptr<Scene> scene, SceneLoadOperation* operation);
    void DestroyScene(Scene& scene);

    Engine& _engine;
    SceneSource* _source = nullptr;
    std::unique_ptr<Scene> _active;
    Scene _persistent;
    std::unique_ptr<Scene> _pendingScene;
    std::shared_ptr<SceneLoadOperation> _pending;
};

} // namespace engine
