/*
 * Links two machines through one event: creation looks up the event for the trigger action and
 * listens, and each raise tests the second machine before acting on it.
 */
#include "machines/ByPreviousMachineActivator.h"

#include "machines/Machine.h"
#include "machines/MachineActions.h"

#include "engine/data/FieldVisitor.h"

namespace nestwild::machines {

void ByPreviousMachineActivator::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.RequiredField("_previousMachine", _previousMachine);
    visitor.Field("_triggerAction", _triggerAction);
    visitor.Field("_activatedMachine", _activatedMachine);
    visitor.Field("_resultAction", _resultAction);
}

void ByPreviousMachineActivator::OnCreate() {
    if (engine::Event<Machine&>* trigger = MachineActions::EventOf(*_previousMachine, _triggerAction)) {
        Listen(*trigger, [this](Machine& /*previous*/) { OnPreviousMachineEvent(); });
    }
}

void ByPreviousMachineActivator::OnPreviousMachineEvent() {
    Machine& activated = *_activatedMachine;
    // Without this test each start replay would repeat the whole build, with its save and events.
    // A NONE result counts as reached, so nothing is applied.
    if (!MachineActions::IsReached(activated, _resultAction)) {
        MachineActions::Apply(activated, _resultAction);
    }
}

} // namespace nestwild::machines
