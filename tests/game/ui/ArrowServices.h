#pragma once

#include "services/AllServices.h"
#include "services/AssetProvider.h"
#include "ui/BorderArrowFactory.h"

#include <memory>

namespace game::testing {

// The two services arrows need, registered as start-up does: the asset provider,
// then the border-arrow factory built on it. The game fixture empties the
// registry before each test.
inline BorderArrowFactory& RegisterArrowServices() {
    AllServices& services = AllServices::Container();
    services.RegisterSingle<IAssetProvider>(std::make_unique<AssetProvider>());
    services.RegisterSingle<IBorderArrowFactory>(
        std::make_unique<BorderArrowFactory>(*services.Single<IAssetProvider>()));
    return static_cast<BorderArrowFactory&>(*services.Single<IBorderArrowFactory>());
}

} // namespace game::testing
