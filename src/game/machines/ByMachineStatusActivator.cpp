/*
 * Keeps an object's active state in step with a machine and a list of level variables. The
 * machine's creation and each variable's change lead to the same Refresh, which works the whole
 * condition out anew, so the order in which they arrive does not matter.
 */
#include "machines/ByMachineStatusActivator.h"

#include "machines/Machine.h"
#include "services/SaveableVariable.h"

#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"

namespace nestwild::machines {

void ByMachineStatusActivator::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_machine", _machine);
    visitor.Field("_activatedObject", _activatedObject);
    visitor.Field("_saveableVariables", _saveableVariables);
}

void ByMachineStatusActivator::OnStart() {
    if (Machine* machine = _machine.Get()) {
        Listen(machine->CreateMachineEvent, [this](Machine& /*machine*/) { Refresh(); });
    }
    for (const engine::Ref<services::SaveableVariable>& variable : _saveableVariables) {
        Listen(variable->ValueChangedEvent, [this](int /*value*/) { Refresh(); });
    }
    // Covers a machine or levels that were already in place before the subscriptions above.
    Refresh();
}

void ByMachineStatusActivator::Refresh() {
    const bool wanted = !AreAllUpgraded() && !IsWaitingForMachine();
    // The object is touched only when the answer flips, so several changes in a row cause no
    // repeated SetActive calls.
    if (wanted == _isActive) {
        return;
    }
    _isActive = wanted;
    _activatedObject->SetActive(wanted);
}

bool ByMachineStatusActivator::AreAllUpgraded() const {
    for (const engine::Ref<services::SaveableVariable>& variable : _saveableVariables) {
        // A variable on an object woken after this one may not have loaded yet.
        variable->Initialize();
        // One variable below its maximum settles it: levels 3 of 3 and 1 of 3 give false.
        if (variable->Value() != variable->MaxValue()) {
            return false;
        }
    }
    return true;
}

bool ByMachineStatusActivator::IsWaitingForMachine() const {
    const Machine* machine = _machine.Get();
    return machine != nullptr && !machine->IsCreated();
}

} // namespace nestwild::machines
