/*
 * Runs a scene load as a routine on the runner: start the load, hold activation, release it, then
 * poll each frame until it is done or has failed. The callback runs only on success.
 */
#include "boot/SceneLoader.h"

#include "boot/IRoutineRunner.h"

#include "engine/core/SceneManager.h"
#include "engine/routines/RoutineWait.h"

namespace nestwild::boot {

namespace {

constexpr float HeldActivationSeconds = 1.0f;

} // namespace

void SceneLoader::LoadScene(const std::string& name, std::function<void()> onLoaded) {
    // Load is static and takes the name and callback by value, so the suspended routine owns them
    // and needs neither this loader nor the lambda. The scene manager is held by reference and
    // must outlive it.
    _routineRunner.StartRoutine(
        [&scenes = _scenes, name, onLoaded = std::move(onLoaded)] { return Load(scenes, name, onLoaded); });
}

engine::Routine SceneLoader::Load(engine::SceneManager& scenes, std::string name, std::function<void()> onLoaded) {
    if (scenes.ActiveSceneName() == name) {
        if (onLoaded) {
            onLoaded();
        }
        co_return;
    }
    auto operation = scenes.LoadSceneAsync(name);
    // Set before the first wait, so that a quick load cannot activate during the held second.
    operation->allowSceneActivation = false;
    co_await engine::Seconds(HeldActivationSeconds);
    operation->allowSceneActivation = true;
    while (!operation->IsDone()) {
        // A scene that could not be built never completes; its error is already logged.
        if (operation->Failed()) {
            // Leaves without calling onLoaded, so a caller waiting for it is not told of the
            // failure.
            co_return;
        }
        co_await engine::NextFrame();
    }
    if (onLoaded) {
        onLoaded();
    }
}

} // namespace nestwild::boot
