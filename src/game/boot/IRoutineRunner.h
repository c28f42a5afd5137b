#pragma once

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <functional>

namespace nestwild::boot {

// Runs routines for plain objects that cannot own one (the scene loader). The
// routines live as long as the runner does.
class IRoutineRunner {
public:
    virtual ~IRoutineRunner() = default;
    // `routine` is called once, inside this call, and returns the routine to run.
    virtual engine::RoutineHandle StartRoutine(std::function<engine::Routine()> routine) = 0;
};

} // namespace nestwild::boot
