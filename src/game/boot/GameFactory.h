#pragma once

#include "boot/IGameFactory.h"

class IAssetProvider;

class GameFactory final : public IGameFactory {
public:
    explicit GameFactory(IAssetProvider& assetProvider) : _assetProvider(assetProvider) {}

    // In dev mode the HUD also carries the developer hot keys.
    engine::SceneObject* CreateHud() override;

private:
    IAssetProvider& _assetProvider;
};
