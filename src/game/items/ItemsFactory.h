#pragma once

#include "items/IItemsFactory.h"

namespace nestwild::services {
class IAssetProvider;
} // namespace nestwild::services

namespace nestwild::items {

// Makes items from their object templates through the asset provider.
class ItemsFactory : public IItemsFactory {
public:
    // The provider is a registered service and outlives the factory.
    explicit ItemsFactory(services::IAssetProvider& assetProvider) : _assetProvider(&assetProvider) {}

    Item* CreateResourceItem(engine::Vector3 at) override;
    Item* CreateResourceItem(engine::Vector3 at, const std::string& path) override;
    Item* CreateResourceItem(engine::Transform& transform, const std::string& path) override;
    Item* CreateMoneyItem(engine::Vector3 at, int cost) override;

private:
    services::IAssetProvider* _assetProvider;
};

} // namespace nestwild::items
