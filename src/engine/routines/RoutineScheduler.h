#pragma once

#include "engine/events/Subscription.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineBody.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/RoutineWait.h"

#include <coroutine>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// Runs every routine of one engine: starts them, keeps what each one waits for,
// resumes them at the exact point of the frame their wait names, and stops them
// when their owner goes away.
//
// The frame loop calls, in frame order: BeginPhysicsStep/ResumePhysicsStep around
// every fixed step (resume after the step's trigger callbacks), ResumeFrameStep
// after the frame's update, ResumeEndOfFrame at the end of the frame, and
// AdvanceClock once time has advanced. Every pass works on the waits as they were
// when it began: a routine that starts waiting during a pass is never resumed by it.
//
// Owners: a non-zero key (Start, StopOwnedBy), a Subscription (RunCancellable), or
// nobody (StartUnowned, behind Dispatcher::Run). A routine stopped while it runs
// carries on up to its next suspension and is destroyed there, never resumed.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // `callable(args...)` must return a Routine. It is moved into the routine's
    // record before it is called and lives as long as the routine's frame. The
    // owner is bound before the first step, which runs inside this call.
    template <class Callable, class... Args>
    RoutineHandle Start(std::uint64_t ownerKey, Callable&& callable, Args&&... args) {
        if (ownerKey == 0) {
            ReportMissingOwner();
            return {};
        }
        return Launch(ownerKey, RoutineBody::Bind(std::forward<Callable>(callable), std::forward<Args>(args)...));
    }

    // A routine stopped by disposing the returned subscription (or clearing its bag).
    template <class Callable, class... Args>
    [[nodiscard]] Subscription RunCancellable(Callable&& callable, Args&&... args) {
        RoutineHandle handle =
            Launch(0, RoutineBody::Bind(std::forward<Callable>(callable), std::forward<Args>(args)...));
        return Cancellation(handle);
    }

    // A routine nobody owns: it runs until it ends, or until StopAll.
    template <class Callable, class... Args> RoutineHandle StartUnowned(Callable&& callable, Args&&... args) {
        return Launch(0, RoutineBody::Bind(std::forward<Callable>(callable), std::forward<Args>(args)...));
    }

    // Does nothing for a finished, stopped or empty handle.
    void Stop(RoutineHandle handle);
    void StopOwnedBy(std::uint64_t ownerKey);
    // Teardown: destroys every frame without resuming it.
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    int ActiveCount() const { return _activeCount; }

    // `time` and `unscaledTime` are the seconds since the start at the beginning of `frame`.
    void AdvanceClock(std::int64_t frame, double time, double unscaledTime);
    void BeginPhysicsStep();
    void ResumePhysicsStep();
    void ResumeFrameStep();
    void ResumeEndOfFrame();

private:
    friend class Routine;
    friend class Routine::promise_type;
    friend class RoutineWait;

    class CancelTarget;
    class RunScope;

    static constexpr std::uint32_t NoSlot = 0xFFFFFFFFu;

    // One started routine. Records are reused, and the deque keeps their addresses
    // while routines that start routines make it grow. A record is one cache line
    // exactly: a pass reads the record of every waiting routine, in no order the
    // cache could foresee, and a record across two lines costs two misses.
    struct alignas(64) Record {
        std::uint32_t slot = 0;
        std::uint32_t generation = 1;
        bool alive = false;
        bool running = false;       // its frames are on the call stack
        bool stopRequested = false; // stopped while running: destroyed when it returns here
        bool finished = false;      // its top frame reached its end
        std::uint64_t owner = 0;
        std::uint32_t previousOwned = NoSlot; // routines of one owner form a list
        std::uint32_t nextOwned = NoSlot;
        std::coroutine_handle<> top;
        std::coroutine_handle<> resumeTarget; // the innermost frame, suspended on a wait
        std::uint64_t waitToken = 0;          // names the one wait in force; 0: none
        std::unique_ptr<RoutineBody> body;
    };
    static_assert(sizeof(Record) == 64, "a record is one cache line");

    // An entry of a waiting list; it is void once its token no longer matches.
    struct Waiting {
        std::uint32_t slot;
        RoutineWait::Kind kind;
        std::uint64_t token;
        std::int64_t due; // first frame (or physics step) in which it may resume
        double since;     // clock reading at the await, for timed waits
        const RoutineWait* wait;
    };

    RoutineHandle Launch(std::uint64_t ownerKey, std::unique_ptr<RoutineBody> body);
    Subscription Cancellation(RoutineHandle handle);
    static void ReportMissingOwner();
    static void ReportException(const std::exception_ptr& exception);

    // Frame side: binding new frames, waits, ends.
    static void Adopt(Routine::promise_type& promise);
    void SetTopFrame(std::uint32_t slot, std::coroutine_handle<> frame);
    void Suspend(std::coroutine_handle<> frame, const RoutineWait& wait);
    void MarkFinished(std::uint32_t slot);
    void ForgetFrame(std::uint32_t slot, std::uint32_t generation, std::coroutine_handle<> frame);

    std::uint32_t Allocate();
    Record* Find(RoutineHandle handle);
    const Record* Find(RoutineHandle handle) const;
    RoutineHandle HandleOf(std::uint32_t slot) const;
    static std::uint32_t SlotOf(const Record& record) { return record.slot; }
    void LinkOwner(std::uint32_t slot);
    void UnlinkOwner(std::uint32_t slot);
    void StopSlot(std::uint32_t slot);
    void Destroy(std::uint32_t slot);
    void ResumeSlot(std::uint32_t slot);
    void Settle(std::uint32_t slot);

    void RunPass(std::vector<Waiting>& list, bool (RoutineScheduler::*isDue)(const Waiting&));
    bool IsCurrent(const Waiting& entry) const { return _records[entry.slot].waitToken == entry.token; }
    bool FrameWaitIsDue(const Waiting& entry);
    bool PhysicsWaitIsDue(const Waiting& entry);
    bool EndOfFrameWaitIsDue(const Waiting& entry);
    bool TestCondition(const Waiting& entry);

    std::deque<Record> _records;
    std::vector<std::uint32_t> _freeSlots;
    std::unordered_map<std::uint64_t, std::uint32_t> _firstOwned; // owner key -> first record
    int _activeCount = 0;
    Record* _running = nullptr; // the routine whose frames execute right now
    std::uint64_t _lastToken = 0;

    std::vector<Waiting> _frameWaits; // next frame, timed, conditions
    std::vector<Waiting> _physicsWaits;
    std::vector<Waiting> _endOfFrameWaits;

    std::int64_t _frame = 0;
    double _time = 0.0;
    double _unscaledTime = 0.0;
    std::int64_t _physicsStep = 0;          // steps begun so far
    std::int64_t _endOfFramePassFrame = -1; // frame whose end-of-frame pass has begun

    std::shared_ptr<CancelTarget> _cancelTarget;
};

} // namespace engine
