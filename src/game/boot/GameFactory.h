#pragma once

#include "boot/IGameFactory.h"

namespace nestwild::services {
class IAssetProvider;
} // namespace nestwild::services

namespace nestwild::boot {

class GameFactory final : public IGameFactory {
public:
    explicit GameFactory(services::IAssetProvider& assetProvider) : _assetProvider(assetProvider) {}

    // In dev mode the HUD also carries the developer hot keys.
    engine::SceneObject* CreateHud() override;

private:
    services::IAssetProvider& _assetProvider;
};

} // namespace nestwild::boot
