/*
 * Swaps the active scene for one that was built in full, but held, beforehand. Build creates the
 * scene and turns a failure into a failed operation, a log line and a report. LoadSceneAsync parks
 * the result until ActivatePending finds activation allowed, whereas LoadSceneNow goes straight to
 * Activate. Either way the old scene is destroyed, the new one takes its place and its roots are
 * released. At most one load is parked, and a newer one that builds replaces it.
 */
#include "engine/core/SceneManager.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneSource.h"

namespace engine {

SceneManager::SceneManager(Engine& engine)
    : _engine(engine), _active(std::make_unique<Scene>(engine, "")), _persistent(engine, "DontDestroy") {}

SceneManager::~SceneManager() = default;

const std::string& SceneManager::ActiveSceneName() const {
    return _active->Name();
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& sceneName) {
    auto operation = std::make_shared<SceneLoadOperation>(sceneName);
    // Asking for the scene that is already active reloads nothing and leaves a parked load
    // waiting.
    if (sceneName == _active->Name()) {
        operation->_done = true;
        return operation;
    }
    Result<std::unique_ptr<Scene>, LoadError> scene = Build(sceneName, *operation);
    // The caller learns of the failure from the operation; the active scene and a parked load stay
    // as they were.
    if (!scene) {
        return operation;
    }
    // A newer load replaces one still waiting for activation.
    if (_pendingScene) {
        DestroyScene(*_pendingScene);
    }
    _pendingScene = std::move(scene).Value();
    _pending = operation;
    return operation;
}

Result<std::unique_ptr<Scene>, LoadError> SceneManager::Build(const std::string& sceneName,
                                                              SceneLoadOperation& operation) {
    auto scene = std::make_unique<Scene>(_engine, sceneName);
    Result<void, LoadError> built = _source != nullptr
                                        ? _source->BuildHeld(sceneName, *scene)
                                        : Result<void, LoadError>(Failure(LoadError{"", "", "no scene source is set"}));
    if (built) {
        return scene;
    }
    const std::string error = built.Error().Text();
    operation._failed = true;
    operation._error = error;
    Log::EngineError("Cannot load scene '" + sceneName + "': " + error);
    _engine.ReportLoadFailure(error);
    // The source may have failed halfway, so objects already built are destroyed through the
    // lifecycle before the scene itself goes.
    DestroyScene(*scene);
    return Failure(std::move(built).Error());
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadScene(const std::string& sceneName) {
    // Unlike LoadSceneNow, this returns before the swap, which waits for ActivatePending.
    auto operation = LoadSceneAsync(sceneName);
    operation->allowSceneActivation = true;
    return operation;
}

Result<void, LoadError> SceneManager::LoadSceneNow(const std::string& sceneName) {
    auto operation = std::make_shared<SceneLoadOperation>(sceneName);
    if (sceneName == _active->Name()) {
        return {};
    }
    Result<std::unique_ptr<Scene>, LoadError> built = Build(sceneName, *operation);
    if (!built) {
        return Failure(std::move(built).Error());
    }
    // This load replaces one still waiting for activation.
    if (_pendingScene) {
        DestroyScene(*_pendingScene);
        _pendingScene.reset();
    }
    _pending.reset();
    // Destructions requested earlier are finished before the swap begins.
    _engine.GetLifecycle().ProcessDestructions();
    // Never parked as the pending load: a component that starts the next load
    // while this scene wakes (an entry point, say) must find its load kept.
    Activate(std::move(built).Value(), operation.get());
    return {};
}

void SceneManager::ActivatePending() {
    if (!_pending || !_pending->allowSceneActivation) {
        return;
    }
    // Both pending members are emptied before anything wakes, so a load started by a waking
    // component is parked afresh and not overwritten.
    std::shared_ptr<SceneLoadOperation> operation = std::move(_pending);
    Activate(std::move(_pendingScene), operation.get());
}

void SceneManager::Activate(std::unique_ptr<Scene> scene, SceneLoadOperation* operation) {
    // The old scene is still the active one while it is torn down, so hooks running then read its
    // name and not the new one's.
    DestroyScene(*_active);
    _active = std::move(scene);
    // Release gets its own list of pointers, which stays the same if a waking component adds or
    // detaches roots.
    std::vector<SceneObject*> roots;
    for (const auto& root : _active->Roots()) {
        roots.push_back(root.get());
    }
    // IsDone and the name change when the new scene wakes, so a routine polling
    // them sees the scene complete.
    if (operation != nullptr) {
        operation->_done = true;
    }
    _engine.GetLifecycle().Release(roots);
    Log::EngineInfo("Scene activated: " + _active->Name());
    _engine.NotifySceneActivated(*_active);
}

void SceneManager::DestroyScene(Scene& scene) {
    // A scene without roots goes without the unloading notice.
    if (scene.RootCount() > 0) {
        _engine.NotifySceneUnloading(scene);
    }
    Lifecycle& lifecycle = _engine.GetLifecycle();
    for (const auto& root : scene.Roots()) {
        lifecycle.Destroy(*root);
    }
    // Destroy only queues the objects. Freeing them here lets callers drop the scene as soon as
    // this returns.
    lifecycle.ProcessDestructions();
}

void SceneManager::DestroyAll() {
    if (_pendingScene) {
        DestroyScene(*_pendingScene);
        _pendingScene.reset();
    }
    _pending.reset();
    DestroyScene(*_active);
    // The persistent set goes last, so its objects are still there while the other scenes are torn
    // down.
    DestroyScene(_persistent);
}

} // namespace engine
