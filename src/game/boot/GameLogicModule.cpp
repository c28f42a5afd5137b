#include "boot/GameLogicModule.h"

#include "services/UpgradeTiers.h"
#include "ui/MoneyBar.h"

#include "engine/data/ComponentRegistry.h"

void RegisterGameLogicComponents(engine::ComponentRegistry& registry) {
    registry.Register<UpgradeTiers>("UpgradeTiers");
    registry.Register<MoneyBar>("MoneyBar");
}

void ResetGameLogicStatics() {}
