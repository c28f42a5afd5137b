/*
 * Builds the game shell: the scene loader first, then the state machine, which is handed a
 * reference to it.
 */
#include "boot/Game.h"

#include "boot/GameStateMachine.h"
#include "boot/LoadingCurtain.h"
#include "boot/SceneLoader.h"

#include "engine/core/Engine.h"

namespace nestwild::boot {

Game::Game(engine::Engine& engine, IRoutineRunner& routineRunner, engine::Ref<LoadingCurtain> loadingCurtain,
           services::AllServices& services)
    : _sceneLoader(std::make_unique<SceneLoader>(routineRunner, engine.Scenes())),
      StateMachine(std::make_unique<GameStateMachine>(engine, *_sceneLoader, loadingCurtain, services)) {}

// Defined here because the unique pointers need the complete types of the loader and the state
// machine to delete them.
Game::~Game() = default;

} // namespace nestwild::boot
