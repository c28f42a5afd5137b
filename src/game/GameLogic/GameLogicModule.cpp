#include "GameLogic/GameLogicModule.h"

#include "engine/data/ComponentRegistry.h"

void RegisterGameLogicComponents(engine::ComponentRegistry& /*registry*/) {}

void ResetGameLogicStatics() {}
