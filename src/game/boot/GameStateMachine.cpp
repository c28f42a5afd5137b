#include "boot/GameStateMachine.h"

#include "boot/BootstrapState.h"
#include "boot/GameLoopState.h"
#include "boot/IGameFactory.h"
#include "boot/LoadLevelState.h"
#include "boot/LoadingCurtain.h"
#include "services/AllServices.h"

namespace nestwild::boot {

GameStateMachine::GameStateMachine(engine::Engine& engine, SceneLoader& sceneLoader,
                                   engine::Ref<LoadingCurtain> loadingCurtain, services::AllServices& services) {
    // The boot state registers the services, and the level state needs the game
    // factory from them: the order of these lines is binding.
    AddState(std::make_unique<BootstrapState>(engine, *this, sceneLoader, services));
    IGameFactory* gameFactory = services.Single<IGameFactory>();
    AddState(std::make_unique<LoadLevelState>(*this, sceneLoader, loadingCurtain, gameFactory));
    AddState(std::make_unique<GameLoopState>(*this));
}

GameStateMachine::~GameStateMachine() = default;

} // namespace nestwild::boot
