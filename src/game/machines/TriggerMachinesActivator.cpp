/*
 * Applies a list of machine actions when the player enters the owner's trigger. Start subscribes
 * to the trigger, and the first entry by a player ends the subscription and runs the list. Execute
 * is static and takes the list as an argument, so other components can run their own lists through
 * it.
 */
#include "machines/TriggerMachinesActivator.h"

#include "characters/Player.h"
#include "machines/Machine.h"
#include "machines/MachineActions.h"

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/physics/Collider.h"

#include <cstddef>
#include <string>

namespace nestwild::machines {

void TriggerMachinesActivator::MachineAndAction::Reflect(engine::FieldVisitor& visitor) {
    visitor.Field("machine", machine);
    visitor.Field("actionType", actionType);
}

// Steps run in list order, and a machine listed twice gets both actions. The activator serves only
// to name the culprit in the error text.
void TriggerMachinesActivator::Execute(const std::vector<MachineAndAction>& machines,
                                       const engine::Component& activator) {
    for (std::size_t index = 0; index < machines.size(); ++index) {
        Machine* machine = machines[index].machine.Get();
        if (machine == nullptr) {
            engine::Log::EngineError(activator.TypeName() + " on '" + activator.Owner().Name() +
                                     "' has no machine at " + std::to_string(index) +
                                     " of its list: that step is skipped");
            continue;
        }
        MachineActions::Apply(*machine, machines[index].actionType);
    }
}

void TriggerMachinesActivator::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_machines", _machines);
}

void TriggerMachinesActivator::OnStart() {
    Owner().Triggers().Enter.Subscribe([this](engine::Collider& other) { OnEntered(other); }).In(_disposables);
}

void TriggerMachinesActivator::OnEntered(engine::Collider& other) {
    // Other colliders return before the disarming below, so they do not use up the single run.
    if (other.Owner().Get<characters::Player>() == nullptr) {
        return;
    }
    // Disarmed first: the list runs once per scene load, whatever it sets off.
    _disposables.Dispose();
    Execute(_machines, *this);
}

} // namespace nestwild::machines
