#pragma once

#include "engine/routines/Routine.h"

#include <functional>

namespace engine {

// What a routine waits for with co_await, and the one awaiter for all of them.
// The scheduler decides when each kind resumes; the awaiter stays in the waiting
// frame, so the scheduler reads its predicate in place and copies nothing.
class RoutineWait {
public:
    enum class Kind { NEXT_FRAME, SECONDS, SECONDS_REALTIME, UNTIL, WHILE, PHYSICS_STEP, END_OF_FRAME };

    RoutineWait(Kind kind, float seconds, std::function<bool()> predicate);

    // Conditions are tested right at the co_await and skip the wait when already met.
    bool await_ready() const { return (_kind == Kind::UNTIL || _kind == Kind::WHILE) && IsMet(); }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}

    Kind GetKind() const { return _kind; }
    float SecondsToWait() const { return _seconds; }
    // Until: the predicate holds; While: it no longer holds. A missing predicate is met.
    bool IsMet() const;

private:
    Kind _kind;
    float _seconds;
    std::function<bool()> _predicate;
};

// The routine pass of the next frame, wherever in this frame it is awaited.
RoutineWait NextFrame();
// The routine pass of the first frame at which `seconds` of scaled time have passed
// since the await; never in the frame of the await. Zero or less waits one frame.
RoutineWait Seconds(float seconds);
// As Seconds, on unscaled time.
RoutineWait SecondsRealtime(float seconds);
// Goes on at once if `predicate` holds, otherwise tests it in every routine pass from
// the next frame on.
RoutineWait Until(std::function<bool()> predicate);
// Goes on at once unless `predicate` holds, otherwise tests it in every routine pass
// from the next frame on.
RoutineWait While(std::function<bool()> predicate);
// After the trigger callbacks of the next physics step that begins after the await.
RoutineWait PhysicsStep();
// The end-of-frame pass of this frame, or of the next one when awaited in or after
// this frame's own end-of-frame pass.
RoutineWait EndOfFrame();

} // namespace engine
