#include "GameLogic/GameLogicModule.h"

#include "GameLogic/Machines/Upgrades/UpgradeTiers.h"

#include "engine/data/ComponentRegistry.h"

void RegisterGameLogicComponents(engine::ComponentRegistry& registry) {
    registry.Register<UpgradeTiers>("UpgradeTiers");
}

void ResetGameLogicStatics() {}
