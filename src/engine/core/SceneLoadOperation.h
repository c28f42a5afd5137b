#pragma once

#include <string>

namespace engine {

// An asynchronous scene load. The scene is built at once but woken only when
// activation is allowed, in step 10; at that moment IsDone() turns true.
class SceneLoadOperation {
public:
    explicit SceneLoadOperation(std::string sceneName) : _sceneName(std::move(sceneName)) {}

    const std::string& SceneName() const { return _sceneName; }
    bool allowSceneActivation = true;

    bool IsDone() const { return _done; }
    // 0.9 while held back (built, waiting for activation), 1 when done.
    float Progress() const { return _done ? 1.0f : (_failed ? 0.0f : 0.9f); }
    bool Failed() const { return _failed; }
    const std::string& Error() const { return _error; }

private:
    friend class SceneManager;
    std::string _sceneName;
    bool _done = false;
    bool _failed = false;
    std::string _error;
};

} // namespace engine
