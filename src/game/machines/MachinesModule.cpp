/*
 * Ties the component classes of the park machines to the names they are registered under.
 */
#include "machines/MachinesModule.h"

#include "machines/ActivatableZone.h"
#include "machines/Machine.h"
#include "machines/MachineActivator.h"
#include "machines/MachineActivatorViewer.h"
#include "machines/SpendMoneyArea.h"
#include "machines/StartMoney.h"

#include "engine/data/ComponentRegistry.h"

namespace nestwild::machines {

void RegisterMachinesComponents(engine::ComponentRegistry& registry) {
    // The string is given separately from the class, so renaming the class leaves the registered
    // name as it was.
    registry.Register<Machine>("Machine");
    registry.Register<MachineActivator>("MachineActivator");
    registry.Register<SpendMoneyArea>("SpendMoneyArea");
    registry.Register<ActivatableZone>("ActivatableZone");
    registry.Register<MachineActivatorViewer>("MachineActivatorViewer");
    registry.Register<StartMoney>("StartMoney");
}

} // namespace nestwild::machines
