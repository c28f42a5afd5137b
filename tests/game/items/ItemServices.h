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
inline void RegisterItemServices(engine::Engine& engine) {
    nestwild::services::AllServices& services = nestwild::services::AllServices::Of(engine);
    services.RegisterSingle<nestwild::services::IAssetProvider>(
        std::make_unique<nestwild::services::AssetProvider>(engine));
    services.RegisterSingle<nestwild::services::ISaveLoadService>(
        std::make_unique<nestwild::services::SaveLoadService>());
    services.RegisterSingle<nestwild::services::IGameVariables>(
        std::make_unique<nestwild::services::GameVariables>(*services.Single<nestwild::services::ISaveLoadService>()));
    services.RegisterSingle<nestwild::items::IItemsFactory>(
        std::make_unique<nestwild::items::ItemsFactory>(*services.Single<nestwild::services::IAssetProvider>()));
}

// Item tests with those services in place.
class ItemServices : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        RegisterItemServices(GetEngine());
    }

    nestwild::items::IItemsFactory& Factory() {
        return *nestwild::services::AllServices::Of(GetEngine()).Single<nestwild::items::IItemsFactory>();
    }
    nestwild::services::IGameVariables& Variables() {
        return *nestwild::services::AllServices::Of(GetEngine()).Single<nestwild::services::IGameVariables>();
    }
};

} // namespace items::testing
