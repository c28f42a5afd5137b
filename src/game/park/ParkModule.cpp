#include "park/ParkModule.h"

#include "park/DinoLevel.h"
#include "park/DinoPlace.h"
#include "park/EggReservoir.h"
#include "park/ItemTypeChanger.h"

#include "engine/data/ComponentRegistry.h"

namespace nestwild::park {

void RegisterParkComponents(engine::ComponentRegistry& registry) {
    // Dinosaur places and their levels.
    registry.Register<DinoLevel>("DinoLevel");
    registry.Register<DinoPlace>("DinoPlace");
    registry.Register<ItemTypeChanger>("ItemTypeChanger");
    // Paddocks and eggs.
    registry.Register<EggReservoir>("EggReservoir");
}

void ResetParkStatics() {}

} // namespace nestwild::park
