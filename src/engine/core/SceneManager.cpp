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
    if (sceneName == _active->Name()) {
        operation->_done = true;
        return operation;
    }
    auto scene = std::make_unique<Scene>(_engine, sceneName);
    std::string error = _source ? "" : "no scene source is set";
    if (_source == nullptr || !_source->BuildHeld(sceneName, *scene, error)) {
        operation->_failed = true;
        operation->_error = error;
        Log::EngineError("Cannot load scene '" + sceneName + "': " + error);
        _engine.ReportLoadFailure(error);
        DestroyScene(*scene);
        return operation;
    }
    // A newer load replaces one still waiting for activation.
    if (_pendingScene) {
        DestroyScene(*_pendingScene);
    }
    _pendingScene = std::move(scene);
    _pending = operation;
    return operation;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadScene(const std::string& sceneName) {
    auto operation = LoadSceneAsync(sceneName);
    operation->allowSceneActivation = true;
    return operation;
}

bool SceneManager::LoadSceneNow(const std::string& sceneName, std::string* error) {
    auto operation = LoadSceneAsync(sceneName);
    if (operation->Failed()) {
        if (error != nullptr) {
            *error = operation->Error();
        }
        return false;
    }
    if (!operation->IsDone()) {
        _engine.GetLifecycle().ProcessDestructions();
        // Taken out before the scene wakes: a component that starts the next load
        // while it is created (an entry point, say) must find its load kept.
        std::unique_ptr<Scene> scene = std::move(_pendingScene);
        _pending.reset();
        Activate(std::move(scene), operation.get());
    }
    return true;
}

void SceneManager::ActivatePending() {
    if (!_pending || !_pending->allowSceneActivation) {
        return;
    }
    std::shared_ptr<SceneLoadOperation> operation = std::move(_pending);
    Activate(std::move(_pendingScene), operation.get());
}

void SceneManager::Activate(std::unique_ptr<Scene> scene, SceneLoadOperation* operation) {
    DestroyScene(*_active);
    _active = std::move(scene);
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
    if (scene.RootCount() > 0) {
        _engine.NotifySceneUnloading(scene);
    }
    Lifecycle& lifecycle = _engine.GetLifecycle();
    for (const auto& root : scene.Roots()) {
        lifecycle.Destroy(*root);
    }
    lifecycle.ProcessDestructions();
}

void SceneManager::DestroyAll() {
    if (_pendingScene) {
        DestroyScene(*_pendingScene);
        _pendingScene.reset();
    }
    _pending.reset();
    DestroyScene(*_active);
    DestroyScene(_persistent);
}

} // namespace engine
