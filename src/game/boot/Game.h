#pragma once

#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class Engine;
} // namespace engine

namespace nestwild::services {
class AllServices;
} // namespace nestwild::services

namespace nestwild::boot {

class GameStateMachine;
class IRoutineRunner;
class LoadingCurtain;
class SceneLoader;

// The game shell: the scene loader and the top-level state machine, which live
// as long as the entry component does.
class Game {
    // First, so that it is built before, and outlives, the states that use it.
    std::unique_ptr<SceneLoader> _sceneLoader;

public:
    Game(engine::Engine& engine, IRoutineRunner& routineRunner, engine::Ref<LoadingCurtain> loadingCurtain,
         services::AllServices& services);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const std::unique_ptr<GameStateMachine> StateMachine;
};

} // namespace nestwild::boot
