#pragma once

#include "Core/Items/Create/ItemsFactory.h"
#include "Core/Items/ItemsFixture.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"
#include "Infrastructure/GameVariables/GameVariables.h"
#include "Infrastructure/SaveLoad/SaveLoadService.h"
#include "Infrastructure/Services/AllServices.h"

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
