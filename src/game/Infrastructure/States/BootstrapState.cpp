/*
 * Fills the service registry and starts the chain of state changes. Registration happens in the
 * constructor, so the services are there before any state is entered. Enter then asks for the boot
 * scene, and its callback moves the machine on to loading the game scene.
 */
#include "Infrastructure/States/BootstrapState.h"

#include "BorderArrows/BorderArrowFactory.h"
#include "Core/Items/Create/ItemsFactory.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"
#include "Infrastructure/Factory/GameFactory.h"
#include "Infrastructure/GameVariables/GameVariables.h"
#include "Infrastructure/Input/MobileInputService.h"
#include "Infrastructure/Input/StandaloneInputService.h"
#include "Infrastructure/SaveLoad/SaveLoadService.h"
#include "Infrastructure/SceneLoader.h"
#include "Infrastructure/Services/AllServices.h"
#include "Infrastructure/States/GameStateMachine.h"
#include "Infrastructure/States/LoadLevelState.h"

#include "engine/core/App.h"

#include <memory>
#include <string>

BootstrapState::BootstrapState(GameStateMachine& stateMachine, SceneLoader& sceneLoader, AllServices& services)
    : _stateMachine(stateMachine), _sceneLoader(sceneLoader), _services(services) {
    // The machine's constructor reads the game factory from the registry right after building this
    // state, so registration cannot wait for Enter.
    RegisterServices();
}

void BootstrapState::Enter() {
    // When the boot scene is already active, the callback may run inside this call, and the
    // machine then leaves this state before Enter has returned.
    _sceneLoader.LoadScene(BootSceneName, [this] { EnterLoadLevel(); });
}

void BootstrapState::EnterLoadLevel() {
    _stateMachine.Enter<LoadLevelState, std::string>(GameSceneName);
}

void BootstrapState::RegisterServices() {
    // Later services are built from earlier ones read back from the registry, so
    // this order is binding.
    if (engine::App::IsDevMode()) {
        _services.RegisterSingle<IInputService>(std::make_unique<StandaloneInputService>());
    } else {
        _services.RegisterSingle<IInputService>(std::make_unique<MobileInputService>());
    }
    _services.RegisterSingle<IAssetProvider>(std::make_unique<AssetProvider>());
    _services.RegisterSingle<ISaveLoadService>(std::make_unique<SaveLoadService>());
    // The save service is dereferenced here, so it must already be registered; the three factories
    // below need the asset provider in the same way.
    _services.RegisterSingle<IGameVariables>(std::make_unique<GameVariables>(*_services.Single<ISaveLoadService>()));
    _services.RegisterSingle<IBorderArrowFactory>(
        std::make_unique<BorderArrowFactory>(*_services.Single<IAssetProvider>()));
    _services.RegisterSingle<IItemsFactory>(std::make_unique<ItemsFactory>(*_services.Single<IAssetProvider>()));
    _services.RegisterSingle<IGameFactory>(std::make_unique<GameFactory>(*_services.Single<IAssetProvider>()));
}
