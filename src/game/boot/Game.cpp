#include "boot/Game.h"

#include "boot/GameStateMachine.h"
#include "boot/LoadingCurtain.h"
#include "boot/SceneLoader.h"

namespace nestwild::boot {

Game::Game(IRoutineRunner& routineRunner, engine::Ref<LoadingCurtain> loadingCurtain, services::AllServices& services)
    : _sceneLoader(std::make_unique<SceneLoader>(routineRunner)),
      StateMachine(std::make_unique<GameStateMachine>(*_sceneLoader, loadingCurtain, services)) {}

Game::~Game() = default;

} // namespace nestwild::boot
