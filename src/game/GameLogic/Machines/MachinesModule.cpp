#include "GameLogic/Machines/MachinesModule.h"

#include "engine/data/ComponentRegistry.h"

void RegisterMachinesComponents(engine::ComponentRegistry& /*registry*/) {}

void ResetMachinesStatics() {}
