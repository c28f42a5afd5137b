#pragma once

#include "engine/routines/RoutineHandle.h"
#include "engine/routines/RoutineScheduler.h"

#include <utility>

namespace engine {

// The place for routines that belong to no object: nothing stops them but their
// own end or the teardown of the engine whose scheduler runs them. The handle is
// for tests.
class Dispatcher {
public:
    template <class Callable, class... Args>
    static RoutineHandle Run(RoutineScheduler& scheduler, Callable&& callable, Args&&... args) {
        return scheduler.StartUnowned(std::forward<Callable>(callable), std::forward<Args>(args)...);
    }
};

} // namespace engine
