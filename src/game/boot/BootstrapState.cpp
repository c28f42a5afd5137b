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

BootstrapState::BootstrapState(GameStateMachine& stateMachine, SceneLoader& sceneLoader, AllServices& services)
    : _stateMachine(stateMachine), _sceneLoader(sceneLoader), _services(services) {
    RegisterServices();
}

void BootstrapState::Enter() {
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
    _services.RegisterSingle<IGameVariables>(std::make_unique<GameVariables>(*_services.Single<ISaveLoadService>()));
    _services.RegisterSingle<IBorderArrowFactory>(
        std::make_unique<BorderArrowFactory>(*_services.Single<IAssetProvider>()));
    _services.RegisterSingle<IItemsFactory>(std::make_unique<ItemsFactory>(*_services.Single<IAssetProvider>()));
    _services.RegisterSingle<IGameFactory>(std::make_unique<GameFactory>(*_services.Single<IAssetProvider>()));
}
