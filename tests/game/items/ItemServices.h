#pragma once

#include "items/ItemsFactory.h"
#include "items/ItemsFixture.h"
#include "services/AllServices.h"
#include "services/AssetProvider.h"
#include "services/GameVariables.h"
#include "services/SaveLoadService.h"

#include <memory>

namespace items::testing {

// The services the creators and consumers fetch on creation, registered as the
// game's start-up registers them: asset provider, preferences facade, game
// variables, items factory.
class ItemServices : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        AllServices& services = AllServices::Container();
        services.RegisterSingle<IAssetProvider>(std::make_unique<AssetProvider>());
        services.RegisterSingle<ISaveLoadService>(std::make_unique<SaveLoadService>());
        services.RegisterSingle<IGameVariables>(std::make_unique<GameVariables>(*services.Single<ISaveLoadService>()));
        services.RegisterSingle<IItemsFactory>(std::make_unique<ItemsFactory>(*services.Single<IAssetProvider>()));
    }

    IItemsFactory& Factory() { return *AllServices::Container().Single<IItemsFactory>(); }
    IGameVariables& Variables() { return *AllServices::Container().Single<IGameVariables>(); }
};

} // namespace items::testing
