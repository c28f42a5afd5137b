#pragma once

#include "engine/routines/RoutineHandle.h"
#include "engine/routines/RoutineScheduler.h"

#include <utility>

namespace engine {

// The process-wide place for routines that belong to no object: nothing stops
// them but their own end or the engine's teardown. The handle is for tests.
class Dispatcher {
public:
    template <class Callable, class... Args> static RoutineHandle Run(Callable&& callable, Args&&... args) {
        return RoutineScheduler::Current().StartUnowned(std::forward<Callable>(callable), std::forward<Args>(args)...);
    }
};

} // namespace engine
