#pragma once

#include "boot/IPayloadedState.h"

#include "engine/core/Ref.h"

#include <string>

namespace nestwild::boot {

class GameStateMachine;
class IGameFactory;
class LoadingCurtain;
class SceneLoader;

// Loads the named scene behind the loading curtain; the curtain fades once the
// machine moves on to the game loop.
class LoadLevelState final : public IPayloadedState<std::string> {
public:
    LoadLevelState(GameStateMachine& gameStateMachine, SceneLoader& sceneLoader,
                   engine::Ref<LoadingCurtain> loadingCurtain, IGameFactory* gameFactory);

    void Enter(std::string sceneName) override;
    void Exit() override;

private:
    void OnLoaded();

    GameStateMachine& _gameStateMachine;
    SceneLoader& _sceneLoader;
    engine::Ref<LoadingCurtain> _loadingCurtain;
    IGameFactory* _gameFactory;
};

} // namespace nestwild::boot
