/*
 * Registers the machine, purchase zone and start money components by name, and clears the machine
 * name map on request.
 */
#include "GameLogic/Machines/MachinesModule.h"

#include "GameLogic/Machines/Common/Scripts/Machine.h"
#include "GameLogic/Machines/Purchase/ActivatableZone.h"
#include "GameLogic/Machines/Purchase/MachineActivator.h"
#include "GameLogic/Machines/Purchase/MachineActivatorViewer.h"
#include "GameLogic/Machines/Purchase/SpendMoneyArea.h"
#include "GameLogic/Machines/StartMoney/Scripts/StartMoney.h"

#include "engine/data/ComponentRegistry.h"

void RegisterMachinesComponents(engine::ComponentRegistry& registry) {
    using Internal::GameLogic::Machines::Common::Scripts::Machine;
    using Internal::GameLogic::Machines::StartMoney::Scripts::StartMoney;
    // The using-declarations above let the two namespaced classes be named briefly; the registered
    // strings carry no namespace either.
    registry.Register<Machine>("Machine");
    registry.Register<MachineActivator>("MachineActivator");
    registry.Register<SpendMoneyArea>("SpendMoneyArea");
    registry.Register<ActivatableZone>("ActivatableZone");
    registry.Register<MachineActivatorViewer>("MachineActivatorViewer");
    registry.Register<StartMoney>("StartMoney");
}

void ResetMachinesStatics() {
    // The map is static and outlives a scene, so entries left in it could be taken for namesakes
    // of new machines.
    Internal::GameLogic::Machines::Common::Scripts::Machine::ResetNameRegistry();
}
