/*
 * Makes the park's components known to the engine's registry, each under a string name.
 * RegisterParkComponents is the single entry point and passes the same registry to two file-local
 * helpers, one for the food chain and one for dinosaurs, paddocks and eggs.
 */
#include "park/ParkModule.h"

#include "park/Car.h"
#include "park/DinoLevel.h"
#include "park/DinoPlace.h"
#include "park/EggReservoir.h"
#include "park/EggSeller.h"
#include "park/EggStorage.h"
#include "park/ExternalEggStorage.h"
#include "park/ItemTypeChanger.h"
#include "park/NewMachineUpgrader.h"
#include "park/Paddock.h"
#include "park/PaddockSaver.h"
#include "park/ResourceRecycler.h"
#include "park/ResourceStorage.h"
#include "park/SpawnItemProgressViewer.h"
#include "park/UnlockedEggTypes.h"

#include "engine/data/ComponentRegistry.h"

namespace nestwild::park {

namespace {

// The registry is given the string next to each class, so renaming a class in C++ does not change
// the name it is registered under.
void RegisterFoodChainComponents(engine::ComponentRegistry& registry) {
    registry.Register<Car>("Car");
    registry.Register<ResourceRecycler>("ResourceRecycler");
    registry.Register<ResourceStorage>("ResourceStorage");
    registry.Register<NewMachineUpgrader>("NewMachineUpgrader");
    registry.Register<SpawnItemProgressViewer>("SpawnItemProgressViewer");
}

void RegisterDinosaurComponents(engine::ComponentRegistry& registry) {
    // Dinosaur places and their levels.
    registry.Register<DinoLevel>("DinoLevel");
    registry.Register<DinoPlace>("DinoPlace");
    registry.Register<ItemTypeChanger>("ItemTypeChanger");
    // Paddocks and eggs.
    registry.Register<EggStorage>("EggStorage");
    registry.Register<ExternalEggStorage>("ExternalEggStorage");
    registry.Register<Paddock>("Paddock");
    registry.Register<PaddockSaver>("PaddockSaver");
    registry.Register<EggReservoir>("EggReservoir");
    registry.Register<EggSeller>("EggSeller");
    registry.Register<UnlockedEggTypes>("UnlockedEggTypes");
}

} // namespace

// A new park component has to be added to one of these two groups to be registered by this call.
void RegisterParkComponents(engine::ComponentRegistry& registry) {
    RegisterFoodChainComponents(registry);
    RegisterDinosaurComponents(registry);
}

} // namespace nestwild::park
