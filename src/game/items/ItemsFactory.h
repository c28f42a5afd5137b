#pragma once

#include "items/IItemsFactory.h"

class IAssetProvider;

// Makes items from their object templates through the asset provider.
class ItemsFactory : public IItemsFactory {
public:
    // The provider is a registered service and outlives the factory.
    explicit ItemsFactory(IAssetProvider& assetProvider) : _assetProvider(&assetProvider) {}

    Item* CreateResourceItem(engine::Vector3 at) override;
    Item* CreateResourceItem(engine::Vector3 at, const std::string& path) override;
    Item* CreateResourceItem(engine::Transform& transform, const std::string& path) override;
    Item* CreateMoneyItem(engine::Vector3 at, int cost) override;

private:
    IAssetProvider* _assetProvider;
};
