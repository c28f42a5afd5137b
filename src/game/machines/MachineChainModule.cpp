/*
 * Enters the machine chain's component classes into the engine's registry, each under a text name.
 * The first group holds those that react to machines or change them, the second the upgraders.
 * Machine and MachineActivator are not in this list, though the chain components work on them.
 */
#include "machines/MachineChainModule.h"

#include "machines/AssistantsUnlocker.h"
#include "machines/ByMachineStatusActivator.h"
#include "machines/ByPreviousMachineActivator.h"
#include "machines/DestroyOnMachineEvent.h"
#include "machines/ItemCollectionAddMachineActivator.h"
#include "machines/ItemCollectionCapacityUpgrader.h"
#include "machines/MachineCreateEventSender.h"
#include "machines/MachinePreview.h"
#include "machines/MachineUpgrader.h"
#include "machines/PlayerTable.h"
#include "machines/SmoothCreateCollider.h"
#include "machines/StateChangerMachineActivator.h"
#include "machines/TriggerMachinesActivator.h"
#include "machines/VariableUpgradePanel.h"

#include "engine/data/ComponentRegistry.h"

namespace nestwild::machines {

void RegisterMachineChainComponents(engine::ComponentRegistry& registry) {
    // The template argument picks the class and the string is the name it is registered under. The
    // two are independent, so renaming a class does not rename its entry, and a new chain
    // component needs its own line here.
    registry.Register<TriggerMachinesActivator>("TriggerMachinesActivator");
    registry.Register<StateChangerMachineActivator>("StateChangerMachineActivator");
    registry.Register<ByPreviousMachineActivator>("ByPreviousMachineActivator");
    registry.Register<ItemCollectionAddMachineActivator>("ItemCollectionAddMachineActivator");
    registry.Register<ByMachineStatusActivator>("ByMachineStatusActivator");
    registry.Register<DestroyOnMachineEvent>("DestroyOnMachineEvent");
    registry.Register<SmoothCreateCollider>("SmoothCreateCollider");
    registry.Register<MachinePreview>("MachinePreview");
    // This name is spelled differently from the class, and a lookup by name has to use the
    // registered spelling.
    registry.Register<PlayerTable>("PlayerTabel");
    registry.Register<MachineCreateEventSender>("MachineCreateEventSender");

    registry.Register<ItemCollectionCapacityUpgrader>("ItemCollectionCapacityUpgrader");
    registry.Register<AssistantsUnlocker>("AssistantsUnlocker");
    registry.Register<VariableUpgradePanel>("VariableUpgradePanel");
    registry.Register<MachineUpgrader>("MachineUpgrader");
}

} // namespace nestwild::machines
