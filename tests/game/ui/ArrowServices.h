#pragma once

#include "services/AllServices.h"
#include "services/AssetProvider.h"
#include "ui/BorderArrowFactory.h"

#include <memory>

namespace game::testing {

// The two services arrows need, registered as start-up does: the asset provider,
// then the border-arrow factory built on it, on the test's engine (each test
// starts with an empty registry).
inline nestwild::ui::BorderArrowFactory& RegisterArrowServices(engine::Engine& engine) {
    nestwild::services::AllServices& services = nestwild::services::AllServices::Of(engine);
    services.RegisterSingle<nestwild::services::IAssetProvider>(
        std::make_unique<nestwild::services::AssetProvider>(engine));
    services.RegisterSingle<nestwild::ui::IBorderArrowFactory>(
        std::make_unique<nestwild::ui::BorderArrowFactory>(*services.Single<nestwild::services::IAssetProvider>()));
    return static_cast<nestwild::ui::BorderArrowFactory&>(*services.Single<nestwild::ui::IBorderArrowFactory>());
}

} // namespace game::testing
