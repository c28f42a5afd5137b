/*
 * Wires the shell together: the state machine receives the scene loader by reference, so the
 * loader is built first.
 */
#include "Infrastructure/Game.h"

#include "Infrastructure/LoadingCurtain.h"
#include "Infrastructure/SceneLoader.h"
#include "Infrastructure/States/GameStateMachine.h"

Game::Game(IRoutineRunner& routineRunner, engine::Ref<LoadingCurtain> loadingCurtain, AllServices& services)
    : _sceneLoader(std::make_unique<SceneLoader>(routineRunner)),
      StateMachine(std::make_unique<GameStateMachine>(*_sceneLoader, loadingCurtain, services)) {}

// Defined here because unique_ptr needs the complete types to delete them.
Game::~Game() = default;
