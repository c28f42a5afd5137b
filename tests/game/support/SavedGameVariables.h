#pragma once

#include "services/AllServices.h"
#include "services/GameVariables.h"
#include "services/SaveLoadService.h"

#include <memory>

namespace game::testing {

// The coin counter and the other game variables over the real save service, in
// the order the start-up registers them, on the test's engine, for a test whose
// scene reads them.
inline nestwild::services::IGameVariables& RegisterSavedGameVariables(engine::Engine& engine) {
    using nestwild::services::ISaveLoadService;
    nestwild::services::AllServices& services = nestwild::services::AllServices::Of(engine);
    services.RegisterSingle<ISaveLoadService>(std::make_unique<nestwild::services::SaveLoadService>());
    services.RegisterSingle<nestwild::services::IGameVariables>(
        std::make_unique<nestwild::services::GameVariables>(*services.Single<ISaveLoadService>()));
    return *services.Single<nestwild::services::IGameVariables>();
}

} // namespace game::testing
