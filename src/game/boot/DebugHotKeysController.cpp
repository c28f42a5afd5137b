#include "boot/DebugHotKeysController.h"

#include "services/IGameVariables.h"
#include "services/ISaveLoadService.h"
#include "services/RequireService.h"

#include "engine/input/Input.h"

namespace nestwild::boot {

void DebugHotKeysController::OnCreate() {
    Construct();
}

void DebugHotKeysController::Construct() {
    _saveLoadService = &services::RequireService<services::ISaveLoadService>();
    _gameVariables = &services::RequireService<services::IGameVariables>();
}

void DebugHotKeysController::OnUpdate() {
    // Three independent keys, in this order: wiping and adding coins in one frame
    // leaves a wiped store holding the new coin count.
    if (engine::Input::GetKeyDown(engine::Key::N)) {
        _saveLoadService->CleanAllData();
    }
    if (engine::Input::GetKeyDown(engine::Key::M)) {
        _gameVariables->AddCoins(AddedCoins);
    }
    if (engine::Input::GetKeyDown(engine::Key::L)) {
        _gameVariables->IterateLevelNumber();
    }
}

} // namespace nestwild::boot
