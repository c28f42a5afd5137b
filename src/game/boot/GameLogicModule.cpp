/*
 * Registers the upgrade tiers and the money bar under the names given here, which are independent
 * of their C++ namespaces.
 */
#include "boot/GameLogicModule.h"

#include "services/UpgradeTiers.h"
#include "ui/MoneyBar.h"

#include "engine/data/ComponentRegistry.h"

namespace nestwild::boot {

void RegisterGameLogicComponents(engine::ComponentRegistry& registry) {
    registry.Register<services::UpgradeTiers>("UpgradeTiers");
    registry.Register<ui::MoneyBar>("MoneyBar");
}

} // namespace nestwild::boot
