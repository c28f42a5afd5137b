/*
 * Translates an action value into the three things callers need from a machine: the call that
 * performs it, the flag that tells it is done and the event that announces it.
 */
#include "machines/MachineActions.h"

#include "machines/Machine.h"

namespace nestwild::machines {

void MachineActions::Apply(Machine& machine, MachineActionType action) {
    switch (action) {
    case MachineActionType::OPEN:
        machine.OpenMachine();
        break;
    case MachineActionType::CREATE:
        machine.CreateMachine();
        break;
    case MachineActionType::NONE:
        break;
    }
}

bool MachineActions::IsReached(const Machine& machine, MachineActionType action) {
    switch (action) {
    case MachineActionType::OPEN:
        // Also true for a built machine, since CreateMachine sets both flags.
        return machine.IsOpen();
    case MachineActionType::CREATE:
        return machine.IsCreated();
    case MachineActionType::NONE:
        break;
    }
    return true;
}

engine::Event<Machine&>* MachineActions::EventOf(Machine& machine, MachineActionType action) {
    switch (action) {
    case MachineActionType::OPEN:
        return &machine.OpenMachineEvent;
    case MachineActionType::CREATE:
        return &machine.CreateMachineEvent;
    case MachineActionType::NONE:
        break;
    }
    // Callers that may hold NONE have to test for null before they subscribe.
    return nullptr;
}

} // namespace nestwild::machines
