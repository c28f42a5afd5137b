/*
 * Waits for one creation of a machine; the handler's only act is to end its own subscription.
 */
#include "machines/MachineCreateEventSender.h"

#include "machines/Machine.h"

#include "engine/data/FieldVisitor.h"

namespace nestwild::machines {

void MachineCreateEventSender::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_machine", _machine);
}

void MachineCreateEventSender::OnStart() {
    Machine& machine = *_machine;
    // Machine loads this flag in its OnCreate, so the start replay of a built machine is not taken
    // for a new creation.
    if (machine.IsCreated()) {
        return;
    }
    _machineCreated = machine.CreateMachineEvent.Subscribe([this](Machine& /*machine*/) { _machineCreated.Dispose(); });
}

} // namespace nestwild::machines
