#include "park/ParkModule.h"

#include "park/DinoLevel.h"
#include "park/DinoPlace.h"
#include "park/EggReservoir.h"
#include "park/EggSeller.h"
#include "park/EggStorage.h"
#include "park/ExternalEggStorage.h"
#include "park/ItemTypeChanger.h"
#include "park/Paddock.h"
#include "park/PaddockSaver.h"
#include "park/UnlockedEggTypes.h"

#include "engine/data/ComponentRegistry.h"

namespace nestwild::park {

void RegisterParkComponents(engine::ComponentRegistry& registry) {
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

void ResetParkStatics() {}

} // namespace nestwild::park
