/*
 * Binds the component classes that react to machines, and the upgraders, to the string names the
 * registry is to know them by. Each string repeats its class name exactly. The registry belongs to
 * the caller, and no reference to it is kept here after the call.
 */
#include "GameLogic/Machines/MachineChainModule.h"

#include "GameLogic/Machines/Activators/ByMachineStatusActivator.h"
#include "GameLogic/Machines/Activators/ByPreviousMachineActivator.h"
#include "GameLogic/Machines/Activators/DestroyOnMachineEvent.h"
#include "GameLogic/Machines/Activators/ItemCollectionAddMachineActivator.h"
#include "GameLogic/Machines/Activators/MachineCreateEventSender.h"
#include "GameLogic/Machines/Activators/MachinePreview.h"
#include "GameLogic/Machines/Activators/PlayerTabel.h"
#include "GameLogic/Machines/Activators/SmoothCreateCollider.h"
#include "GameLogic/Machines/Activators/StateChangerMachineActivator.h"
#include "GameLogic/Machines/Activators/TriggerMachinesActivator.h"
#include "GameLogic/Machines/Upgraders/AssistantsUnlocker.h"
#include "GameLogic/Machines/Upgraders/ItemCollectionCapacityUpgrader.h"
#include "GameLogic/Machines/Upgraders/MachineUpgrader.h"
#include "GameLogic/Machines/Upgraders/VariableUpgradePanel.h"

#include "engine/data/ComponentRegistry.h"

void RegisterMachineChainComponents(engine::ComponentRegistry& registry) {
    // The compiler cannot check a string against its type: a misspelt name or a swapped pair would
    // still build, and the class would be registered under the wrong name. A class added to the
    // chain needs both its include above and a line here.
    registry.Register<TriggerMachinesActivator>("TriggerMachinesActivator");
    registry.Register<StateChangerMachineActivator>("StateChangerMachineActivator");
    registry.Register<ByPreviousMachineActivator>("ByPreviousMachineActivator");
    registry.Register<ItemCollectionAddMachineActivator>("ItemCollectionAddMachineActivator");
    registry.Register<ByMachineStatusActivator>("ByMachineStatusActivator");
    registry.Register<DestroyOnMachineEvent>("DestroyOnMachineEvent");
    registry.Register<SmoothCreateCollider>("SmoothCreateCollider");
    registry.Register<MachinePreview>("MachinePreview");
    // The string follows the spelling of the class, so the two have to be changed together.
    registry.Register<PlayerTabel>("PlayerTabel");
    registry.Register<MachineCreateEventSender>("MachineCreateEventSender");

    // The upgraders start here; they are registered in the same way as the activators above.
    registry.Register<ItemCollectionCapacityUpgrader>("ItemCollectionCapacityUpgrader");
    registry.Register<AssistantsUnlocker>("AssistantsUnlocker");
    registry.Register<VariableUpgradePanel>("VariableUpgradePanel");
    registry.Register<MachineUpgrader>("MachineUpgrader");
}

// Nothing here keeps process-wide state: every chain re-arms from the scene.
void ResetMachineChainStatics() {}
