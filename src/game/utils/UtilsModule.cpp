#include "utils/UtilsModule.h"

#include "utils/FXPool.h"
#include "utils/FXPools.h"
#include "utils/LvlUpFXController.h"
#include "utils/MonoSingletonSlots.h"

#include "engine/data/ComponentRegistry.h"

namespace nestwild::utils {

void RegisterUtilsComponents(engine::ComponentRegistry& registry) {
    registry.Register<FXPool>("FXPool");
    registry.Register<FXPools>("FXPools");
    registry.Register<LvlUpFXController>("LvlUpFXController");
}

void ResetUtilsStatics() {
    // Every singleton class of the game (effect pools, UI manager, unlocked eggs)
    // keeps its slot in MonoSingleton, so all of them are emptied here.
    MonoSingletonSlots::ResetAll();
}

} // namespace nestwild::utils
