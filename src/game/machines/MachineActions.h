#pragma once

#include "machines/MachineActionType.h"

#include "engine/events/Event.h"

namespace nestwild::machines {

class Machine;

// The two things a chain does to a machine, and the machine event that stands
// for each. Apply checks no state: opening a built machine does nothing by
// itself, building it again repeats the whole transition.
class MachineActions {
public:
    MachineActions() = delete;

    // OPEN opens, CREATE builds, NONE does nothing.
    static void Apply(Machine& machine, MachineActionType action);
    // The machine already stands where `action` would take it (NONE: always).
    static bool IsReached(const Machine& machine, MachineActionType action);
    // The event that announces `action` on this machine; null for NONE.
    static engine::Event<Machine&>* EventOf(Machine& machine, MachineActionType action);
};

} // namespace nestwild::machines
