/*
 * Registers the upgrade tiers and money bar components by name; the reset has no state to empty.
 */
#include "GameLogic/GameLogicModule.h"

#include "GameLogic/Machines/Upgrades/UpgradeTiers.h"
#include "GameLogic/UI/Counters/MoneyBar.h"

#include "engine/data/ComponentRegistry.h"

void RegisterGameLogicComponents(engine::ComponentRegistry& registry) {
    registry.Register<UpgradeTiers>("UpgradeTiers");
    registry.Register<MoneyBar>("MoneyBar");
}

void ResetGameLogicStatics() {}
