/*
 * Builds the HUD from its asset and, in dev mode, adds the hot key component to it.
 */
#include "boot/GameFactory.h"

#include "boot/DebugHotKeysController.h"
#include "services/AssetPath.h"
#include "services/IAssetProvider.h"

#include "engine/core/App.h"
#include "engine/core/SceneObject.h"

namespace nestwild::boot {

engine::SceneObject* GameFactory::CreateHud() {
    engine::SceneObject* hud = _assetProvider.Instantiate(services::AssetPath::HudPath);
    // A null HUD gets no component and is returned as null, so callers must allow for it.
    if (hud != nullptr && engine::App::IsDevMode()) {
        hud->Add<DebugHotKeysController>();
    }
    return hud;
}

} // namespace nestwild::boot
