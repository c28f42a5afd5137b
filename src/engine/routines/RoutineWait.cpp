/*
 * Builds the waits a routine can co_await and passes a suspending routine on to its scheduler. The
 * factories choose a kind, with seconds or a predicate where it needs one. Suspend gets a
 * reference to the wait itself, which must therefore stay in the suspended frame while the wait is
 * in force.
 */
#include "engine/routines/RoutineWait.h"

#include "engine/routines/RoutineScheduler.h"

#include <utility>

namespace engine {

RoutineWait::RoutineWait(Kind kind, float seconds, std::function<bool()> predicate)
    : _kind(kind), _seconds(seconds), _predicate(std::move(predicate)) {
    // "Wait no time" still means "not in this frame"; NaN lands here too.
    const bool timed = kind == Kind::SECONDS || kind == Kind::SECONDS_REALTIME;
    // Written as a negation because NaN fails every ordered comparison: Seconds(0) and
    // Seconds(NaN) both become NEXT_FRAME.
    if (timed && !(seconds > 0.0f)) {
        _kind = Kind::NEXT_FRAME;
    }
}

void RoutineWait::await_suspend(Routine::Handle routine) const {
    routine.promise().Scheduler().Suspend(routine, *this);
}

bool RoutineWait::IsMet() const {
    if (!_predicate) {
        return true;
    }
    const bool holds = _predicate();
    // With a predicate that returns false, UNTIL is unmet and WHILE is met.
    return _kind == Kind::WHILE ? !holds : holds;
}

RoutineWait NextFrame() {
    return {RoutineWait::Kind::NEXT_FRAME, 0.0f, nullptr};
}
RoutineWait Seconds(float seconds) {
    return {RoutineWait::Kind::SECONDS, seconds, nullptr};
}
RoutineWait SecondsRealtime(float seconds) {
    return {RoutineWait::Kind::SECONDS_REALTIME, seconds, nullptr};
}
RoutineWait Until(std::function<bool()> predicate) {
    return {RoutineWait::Kind::UNTIL, 0.0f, std::move(predicate)};
}
RoutineWait While(std::function<bool()> predicate) {
    return {RoutineWait::Kind::WHILE, 0.0f, std::move(predicate)};
}
RoutineWait PhysicsStep() {
    return {RoutineWait::Kind::PHYSICS_STEP, 0.0f, nullptr};
}
RoutineWait EndOfFrame() {
    return {RoutineWait::Kind::END_OF_FRAME, 0.0f, nullptr};
}

} // namespace engine
