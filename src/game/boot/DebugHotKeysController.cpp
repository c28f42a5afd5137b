#include "boot/DebugHotKeysController.h"

#include "services/IGameVariables.h"
#include "services/ISaveLoadService.h"
#include "services/RequireService.h"

#include "engine/core/App.h"
#include "engine/input/Input.h"

namespace nestwild::boot {

void DebugHotKeysController::OnCreate() {
    Construct();
}

void DebugHotKeysController::Construct() {
    _saveLoadService = &services::RequireService<services::ISaveLoadService>(*this);
    _gameVariables = &services::RequireService<services::IGameVariables>(*this);
}

void DebugHotKeysController::OnUpdate() {
    // Three independent keys, in this order. A wipe ends the game: the counters
    // and everything else held in memory would otherwise be written back over
    // the empty store, half a save at a time, so the game starts again from its
    // first scene and the other keys of this frame go with the old game.
    if (engine::Input::GetKeyDown(engine::Key::N)) {
        _saveLoadService->CleanAllData();
        engine::App::RequestFreshStart();
        return;
    }
    if (engine::Input::GetKeyDown(engine::Key::M)) {
        _gameVariables->AddCoins(AddedCoins);
    }
    if (engine::Input::GetKeyDown(engine::Key::L)) {
        _gameVariables->IterateLevelNumber();
    }
}

} // namespace nestwild::boot
