/*
 * Starts the game in two steps. Construction fills the service registry; Enter then asks for the
 * boot scene and, from the loader's callback, moves the state machine on to loading the game
 * scene. The services must be in place before Enter, because the states that follow may rely on
 * them.
 */
#include "boot/BootstrapState.h"

#include "boot/GameFactory.h"
#include "boot/GameStateMachine.h"
#include "boot/LoadLevelState.h"
#include "boot/SceneLoader.h"
#include "items/ItemsFactory.h"
#include "services/AllServices.h"
#include "services/AssetProvider.h"
#include "services/GameVariables.h"
#include "services/MobileInputService.h"
#include "services/SaveLoadService.h"
#include "services/StandaloneInputService.h"
#include "ui/BorderArrowFactory.h"

#include "engine/core/App.h"

#include <memory>
#include <string>

namespace nestwild::boot {

// All four arguments are kept as references, not owned, so they must outlive this state.
BootstrapState::BootstrapState(engine::Engine& engine, GameStateMachine& stateMachine, SceneLoader& sceneLoader,
                               services::AllServices& services)
    : _engine(engine), _stateMachine(stateMachine), _sceneLoader(sceneLoader), _services(services) {
    RegisterServices();
}

void BootstrapState::Enter() {
    // The callback captures this state, so the state must still exist when the loader calls back.
    _sceneLoader.LoadScene(BootSceneName, [this] { EnterLoadLevel(); });
}

void BootstrapState::EnterLoadLevel() {
    _stateMachine.Enter<LoadLevelState, std::string>(GameSceneName);
}

void BootstrapState::RegisterServices() {
    // Later services are built from earlier ones read back from the registry, so
    // this order is binding.
    if (engine::App::IsDevMode()) {
        // Both branches register under the same interface, so code asking for IInputService does
        // not depend on the mode.
        _services.RegisterSingle<services::IInputService>(std::make_unique<services::StandaloneInputService>());
    } else {
        _services.RegisterSingle<services::IInputService>(std::make_unique<services::MobileInputService>());
    }
    _services.RegisterSingle<services::IAssetProvider>(std::make_unique<services::AssetProvider>(_engine));
    _services.RegisterSingle<services::ISaveLoadService>(std::make_unique<services::SaveLoadService>());
    // Takes the save service by dereferencing what the registry hands back, so that service must
    // already be registered. The three factories below take only the asset provider, so these
    // arguments set no order among them.
    _services.RegisterSingle<services::IGameVariables>(
        std::make_unique<services::GameVariables>(*_services.Single<services::ISaveLoadService>()));
    _services.RegisterSingle<ui::IBorderArrowFactory>(
        std::make_unique<ui::BorderArrowFactory>(*_services.Single<services::IAssetProvider>()));
    _services.RegisterSingle<items::IItemsFactory>(
        std::make_unique<items::ItemsFactory>(*_services.Single<services::IAssetProvider>()));
    _services.RegisterSingle<IGameFactory>(
        std::make_unique<GameFactory>(*_services.Single<services::IAssetProvider>()));
}

} // namespace nestwild::boot
