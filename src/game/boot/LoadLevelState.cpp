/*
 * Covers the screen, requests the scene and, when the loader calls back, sends the machine to the
 * game loop; that transition calls Exit, which starts the fade.
 */
#include "boot/LoadLevelState.h"

#include "boot/GameLoopState.h"
#include "boot/GameStateMachine.h"
#include "boot/LoadingCurtain.h"
#include "boot/SceneLoader.h"

namespace nestwild::boot {

LoadLevelState::LoadLevelState(GameStateMachine& gameStateMachine, SceneLoader& sceneLoader,
                               engine::Ref<LoadingCurtain> loadingCurtain, IGameFactory* gameFactory)
    : _gameStateMachine(gameStateMachine), _sceneLoader(sceneLoader), _loadingCurtain(loadingCurtain),
      _gameFactory(gameFactory) {}

void LoadLevelState::Enter(std::string sceneName) {
    _loadingCurtain->Show();
    // The callback keeps a raw this, so the state must outlive the load. If the scene is already
    // active, OnLoaded and this state's Exit run before Enter returns; if the load fails, neither
    // follows and the curtain stays up.
    _sceneLoader.LoadScene(sceneName, [this] { OnLoaded(); });
}

void LoadLevelState::Exit() {
    _loadingCurtain->Hide();
}

void LoadLevelState::OnLoaded() {
    _gameStateMachine.Enter<GameLoopState>();
}

} // namespace nestwild::boot
