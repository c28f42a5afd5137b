/*
 * Builds the HUD from its template through the asset provider and, in dev mode, adds the hot key
 * component to it.
 */
#include "Infrastructure/Factory/GameFactory.h"

#include "Infrastructure/AssetManagement/AssetPath.h"
#include "Infrastructure/AssetManagement/IAssetProvider.h"
#include "Infrastructure/DebugTools/DebugHotKeysController.h"

#include "engine/core/App.h"
#include "engine/core/SceneObject.h"

engine::SceneObject* GameFactory::CreateHud() {
    engine::SceneObject* hud = _assetProvider.Instantiate(AssetPath::HudPath);
    // A failed build skips the hot keys and is returned as null.
    if (hud != nullptr && engine::App::IsDevMode()) {
        hud->Add<DebugHotKeysController>();
    }
    return hud;
}
