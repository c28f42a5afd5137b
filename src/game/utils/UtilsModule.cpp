/*
 * Registers the effect pool, the indexed pool list and the level-up trigger with the component
 * registry, each under a fixed string.
 */
#include "utils/UtilsModule.h"

#include "utils/FXPool.h"
#include "utils/FXPools.h"
#include "utils/LvlUpFXController.h"

#include "engine/data/ComponentRegistry.h"

namespace nestwild::utils {

void RegisterUtilsComponents(engine::ComponentRegistry& registry) {
    registry.Register<FXPool>("FXPool");
    registry.Register<FXPools>("FXPools");
    registry.Register<LvlUpFXController>("LvlUpFXController");
}

} // namespace nestwild::utils
