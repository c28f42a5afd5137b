#include "park/ParkModule.h"

#include "park/Car.h"
#include "park/NewMachineUpgrader.h"
#include "park/ResourceRecycler.h"
#include "park/ResourceStorage.h"
#include "park/SpawnItemProgressViewer.h"

#include "engine/data/ComponentRegistry.h"

namespace nestwild::park {

namespace {

void RegisterFoodChainComponents(engine::ComponentRegistry& registry) {
    registry.Register<Car>("Car");
    registry.Register<ResourceRecycler>("ResourceRecycler");
    registry.Register<ResourceStorage>("ResourceStorage");
    registry.Register<NewMachineUpgrader>("NewMachineUpgrader");
    registry.Register<SpawnItemProgressViewer>("SpawnItemProgressViewer");
}

} // namespace

void RegisterParkComponents(engine::ComponentRegistry& registry) {
    RegisterFoodChainComponents(registry);
}

void ResetParkStatics() {}

} // namespace nestwild::park
