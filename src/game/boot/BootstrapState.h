#pragma once

#include "boot/IState.h"

namespace engine {
class Engine;
} // namespace engine

namespace nestwild::services {
class AllServices;
} // namespace nestwild::services

namespace nestwild::boot {

class GameStateMachine;
class SceneLoader;

// The first state: registers every service, then makes sure the boot scene is
// the active one before the level is loaded.
class BootstrapState final : public IState {
public:
    static constexpr const char* BootSceneName = "BootScene";
    static constexpr const char* GameSceneName = "GameScene";

    // Registers every service before it returns.
    BootstrapState(engine::Engine& engine, GameStateMachine& stateMachine, SceneLoader& sceneLoader,
                   services::AllServices& services);

    void Enter() override;
    void Exit() override {}

private:
    void RegisterServices();
    void EnterLoadLevel();

    engine::Engine& _engine;
    GameStateMachine& _stateMachine;
    SceneLoader& _sceneLoader;
    services::AllServices& _services;
};

} // namespace nestwild::boot
