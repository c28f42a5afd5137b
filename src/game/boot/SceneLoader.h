#pragma once

#include "engine/routines/Routine.h"

#include <functional>
#include <string>

namespace engine {
class SceneManager;
} // namespace engine

namespace nestwild::boot {

class IRoutineRunner;

// Loads a scene by name behind the current one, holding its activation back for
// a second so that a loading screen is always seen rather than flashing by.
class SceneLoader {
public:
    SceneLoader(IRoutineRunner& routineRunner, engine::SceneManager& scenes)
        : _routineRunner(routineRunner), _scenes(scenes) {}

    // Returns at once; `onLoaded` (may be empty) runs once the scene is active.
    // For the scene that is already active it runs before this returns.
    void LoadScene(const std::string& name, std::function<void()> onLoaded = {});

private:
    static engine::Routine Load(engine::SceneManager& scenes, std::string name, std::function<void()> onLoaded);

    IRoutineRunner& _routineRunner;
    engine::SceneManager& _scenes;
};

} // namespace nestwild::boot
