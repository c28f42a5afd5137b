#include "GameLogic/Machines/MachineChainModule.h"

#include "engine/data/ComponentRegistry.h"

void RegisterMachineChainComponents(engine::ComponentRegistry& /*registry*/) {}

void ResetMachineChainStatics() {}
