#include "engine/routines/RoutineScheduler.h"

#include "engine/base/Log.h"
#include "engine/events/SubscriptionTarget.h"

#include <cstdlib>
#include <string>

namespace engine {

namespace {

// Lets a 0.1 s wait end after six frames of 1/60 s, whose sum falls a hair short.
constexpr double TimeTolerance = 1e-5;

// A broken rule of use, not bad data: carrying on would resume freed or foreign frames.
[[noreturn]] void Misuse(const char* what) {
    Log::EngineError(what);
    std::abort();
}

} // namespace

namespace {

// The start call that waits for its first frame to be created. Frames are created
// deep inside the callable, by the compiler's coroutine machinery, which passes a
// promise nothing but the routine's own arguments: the two meet through this slot,
// the one place a scheduler is found without being handed.
struct PendingStart {
    RoutineScheduler* scheduler;
    std::uint32_t slot;
    bool taken = false;
};

// Single-threaded like the whole engine; kept per thread so that a test runner
// with threads of its own cannot mix two schedulers up.
thread_local PendingStart* pendingStart = nullptr;
thread_local RoutineScheduler* runningScheduler = nullptr;

} // namespace

// Marks a record as being on the call stack for the duration of a start or a resume.
class RoutineScheduler::RunScope {
public:
    // Saves what was running before, because a routine may start another from its body; the
    // destructor puts the outer one back, also when an exception passes through.
    RunScope(RoutineScheduler& scheduler, Record& record)
        : _scheduler(scheduler), _record(record), _outerRecord(scheduler._running), _outerScheduler(runningScheduler) {
        _record.running = true;
        _scheduler._running = &_record;
        runningScheduler = &_scheduler;
    }
    ~RunScope() {
        _record.running = false;
        _scheduler._running = _outerRecord;
        runningScheduler = _outerScheduler;
    }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

private:
    RoutineScheduler& _scheduler;
    Record& _record;
    Record* _outerRecord;
    RoutineScheduler* _outerScheduler;
};

// Disposing a RunCancellable subscription stops its routine.
class RoutineScheduler::CancelTarget final : public SubscriptionTarget {
public:
    explicit CancelTarget(RoutineScheduler* scheduler) : _scheduler(scheduler) {}
    void Unsubscribe(std::uint64_t id) override {
        if (_scheduler != nullptr) {
            _scheduler->Stop(RoutineHandle{id});
        }
    }
    // Subscriptions may outlive the scheduler; after this their disposal does nothing.
    void Detach() { _scheduler = nullptr; }

private:
    RoutineScheduler* _scheduler;
};

RoutineScheduler::RoutineScheduler() : _cancelTarget(std::make_shared<CancelTarget>(this)) {}

RoutineScheduler::~RoutineScheduler() {
    StopAll();
    _cancelTarget->Detach();
}

void RoutineScheduler::ReportMissingOwner() {
    Log::EngineError("A routine was started for owner key 0; it needs its owner's key, or Dispatcher::Run");
}

void RoutineScheduler::ReportException(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        Log::EngineError(std::string("A routine ended by an exception: ") + error.what());
    } catch (...) {
        Log::EngineError("A routine ended by an exception of unknown type");
    }
}

RoutineHandle RoutineScheduler::Launch(std::uint64_t ownerKey, std::unique_ptr<RoutineBody> body) {
    const std::uint32_t slot = Allocate();
    // This reference is held while the body runs, and the body may start routines that add
    // records, so _records must not move its elements as it grows.
    Record& record = _records[slot];
    record.alive = true;
    record.owner = ownerKey;
    record.body = std::move(body);
    ++_activeCount;
    LinkOwner(slot);
    // Taken before the body runs: a body that ends at once is destroyed in Settle, which moves the
    // generation on, and the handle returned must keep naming the ended routine.
    const RoutineHandle handle = HandleOf(slot);

    PendingStart pending{this, slot};
    // An outer start is still pending here when its callable starts another routine before
    // creating its own frame; it must be waiting again once this start is over.
    PendingStart* outerPending = std::exchange(pendingStart, &pending);
    bool escaped = false;
    {
        RunScope scope(*this, record);
        try {
            Routine ignored = record.body->Invoke();
        } catch (...) {
            // Thrown by the callable itself, outside any routine body.
            escaped = true;
            ReportException(std::current_exception());
        }
    }
    pendingStart = outerPending;

    if (!pending.taken) {
        if (!escaped) {
            Log::EngineError("A routine was started with a callable that created no routine");
        }
        record.finished = true;
    } else if (escaped) {
        record.stopRequested = true;
    }
    Settle(slot);
    return handle;
}

Subscription RoutineScheduler::Cancellation(RoutineHandle handle) {
    if (!IsRunning(handle)) {
        return {};
    }
    return Subscription(_cancelTarget, handle.id);
}

void RoutineScheduler::Adopt(Routine::promise_type& promise) {
    if (pendingStart != nullptr) {
        // Cleared before the body runs, so the first frame made is the top-level one and frames
        // the body creates become inner.
        PendingStart* pending = std::exchange(pendingStart, nullptr);
        pending->taken = true;
        promise._scheduler = pending->scheduler;
        promise._slot = pending->slot;
        promise._generation = pending->scheduler->_records[pending->slot].generation;
        promise._topLevel = true;
        return;
    }
    if (runningScheduler == nullptr || runningScheduler->_running == nullptr) {
        Misuse("A routine was created outside the scheduler: start it with Start, RunCancellable or Dispatcher::Run, "
               "or await it from a running routine");
    }
    RoutineScheduler& scheduler = *runningScheduler;
    promise._scheduler = &scheduler;
    promise._slot = scheduler._running->slot;
    promise._generation = scheduler._running->generation;
    promise._topLevel = false;
}

void RoutineScheduler::SetTopFrame(std::uint32_t slot, std::coroutine_handle<> frame) {
    _records[slot].top = frame;
}

void RoutineScheduler::Suspend(std::coroutine_handle<> frame, const RoutineWait& wait) {
    Record* record = _running;
    if (record == nullptr) {
        Misuse("A routine waited while the scheduler was not running it");
    }
    if (record->stopRequested) {
        return; // it is destroyed as soon as control is back with the scheduler
    }
    // Happens when an inner routine is waiting but was not awaited, and its caller then waits too:
    // the record has room for one resume target.
    if (record->waitToken != 0) {
        Misuse("A routine waited on two things at once: await an inner routine where it is called");
    }
    record->resumeTarget = frame;
    // A fresh token for each wait lets an entry left in a list be told from the same slot's later
    // wait; 0 means no wait.
    record->waitToken = ++_lastToken;

    // Frame waits are due from the next frame at the earliest: a wait of 0 seconds made in frame
    // 10 ends in frame 11. The wait object is pointed to, not copied, so it must live as long as
    // its entry is current.
    Waiting entry{SlotOf(*record), wait.GetKind(), record->waitToken, _frame + 1, 0.0, &wait};
    switch (wait.GetKind()) {
    case RoutineWait::Kind::PHYSICS_STEP:
        // A wait made during step 5 ends in step 6, also when it is made from the pass of step 5.
        entry.due = _physicsStep + 1;
        _physicsWaits.push_back(entry);
        return;
    case RoutineWait::Kind::END_OF_FRAME:
        // In frame 10 a wait made before the end-of-frame pass begins is due in frame 10, one made
        // during or after it in frame 11.
        entry.due = _endOfFramePassFrame == _frame ? _frame + 1 : _frame;
        _endOfFrameWaits.push_back(entry);
        return;
    case RoutineWait::Kind::SECONDS:
        entry.since = _time;
        break;
    case RoutineWait::Kind::SECONDS_REALTIME:
        entry.since = _unscaledTime;
        break;
    default:
        break;
    }
    _frameWaits.push_back(entry);
}

void RoutineScheduler::MarkFinished(std::uint32_t slot) {
    _records[slot].finished = true;
}

// The wait is dropped just when it belongs to this very frame. If an inner routine waits on a
// deeper one, the deeper frame is the resume target, and it is matched when its own Routine object
// is destroyed. A changed generation means the slot now serves another routine.
void RoutineScheduler::ForgetFrame(std::uint32_t slot, std::uint32_t generation, std::coroutine_handle<> frame) {
    if (slot >= _records.size()) {
        return;
    }
    Record& record = _records[slot];
    if (record.alive && record.generation == generation && record.resumeTarget == frame) {
        record.resumeTarget = {};
        record.waitToken = 0;
    }
}

std::uint32_t RoutineScheduler::Allocate() {
    if (!_freeSlots.empty()) {
        const std::uint32_t slot = _freeSlots.back();
        _freeSlots.pop_back();
        return slot;
    }
    const auto slot = static_cast<std::uint32_t>(_records.size());
    _records.emplace_back().slot = slot;
    return slot;
}

RoutineScheduler::Record* RoutineScheduler::Find(RoutineHandle handle) {
    return const_cast<Record*>(std::as_const(*this).Find(handle));
}

// The low half of the id is the slot, the high half the generation: generation 3 in slot 5 is
// 0x0000000300000005.
const RoutineScheduler::Record* RoutineScheduler::Find(RoutineHandle handle) const {
    const auto slot = static_cast<std::uint32_t>(handle.id & 0xFFFFFFFFu);
    const auto generation = static_cast<std::uint32_t>(handle.id >> 32);
    if (handle.id == 0 || slot >= _records.size()) {
        return nullptr;
    }
    const Record& record = _records[slot];
    return record.alive && record.generation == generation ? &record : nullptr;
}

RoutineHandle RoutineScheduler::HandleOf(std::uint32_t slot) const {
    return RoutineHandle{(static_cast<std::uint64_t>(_records[slot].generation) << 32) | slot};
}

// A new routine becomes the head of its owner's doubly linked list, so linking takes no search and
// StopOwnedBy stops the newest first.
void RoutineScheduler::LinkOwner(std::uint32_t slot) {
    Record& record = _records[slot];
    if (record.owner == 0) {
        return;
    }
    auto [it, inserted] = _firstOwned.try_emplace(record.owner, slot);
    if (!inserted) {
        record.nextOwned = it->second;
        _records[it->second].previousOwned = slot;
        it->second = slot;
    }
}

// Clearing the owner at the end makes a second call do nothing; StopSlot and Destroy both unlink.
void RoutineScheduler::UnlinkOwner(std::uint32_t slot) {
    Record& record = _records[slot];
    if (record.owner == 0) {
        return;
    }
    if (record.previousOwned != NoSlot) {
        _records[record.previousOwned].nextOwned = record.nextOwned;
    } else if (record.nextOwned != NoSlot) {
        _firstOwned[record.owner] = record.nextOwned;
    } else {
        _firstOwned.erase(record.owner);
    }
    if (record.nextOwned != NoSlot) {
        _records[record.nextOwned].previousOwned = record.previousOwned;
    }
    record.previousOwned = NoSlot;
    record.nextOwned = NoSlot;
    record.owner = 0;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    const Record* record = Find(handle);
    if (record != nullptr && !record->stopRequested) {
        StopSlot(SlotOf(*record));
    }
}

void RoutineScheduler::StopOwnedBy(std::uint64_t ownerKey) {
    if (ownerKey == 0) {
        return;
    }
    // Stopping unlinks, so this ends even when a destructor starts another routine
    // for the same owner: that one is stopped as well, as its owner is going away.
    for (auto it = _firstOwned.find(ownerKey); it != _firstOwned.end(); it = _firstOwned.find(ownerKey)) {
        StopSlot(it->second);
    }
}

// Goes round again because a destructor may start routines in slots already passed. Routines on
// the call stack are just flagged, and are skipped in later rounds so that the loop can end.
void RoutineScheduler::StopAll() {
    bool stoppedAny = true;
    while (stoppedAny) {
        stoppedAny = false;
        for (std::uint32_t slot = 0; slot < _records.size(); ++slot) {
            if (_records[slot].alive && !_records[slot].stopRequested) {
                StopSlot(slot);
                stoppedAny = true;
            }
        }
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Record* record = Find(handle);
    return record != nullptr && !record->stopRequested && !record->finished;
}

void RoutineScheduler::StopSlot(std::uint32_t slot) {
    Record& record = _records[slot];
    UnlinkOwner(slot);
    // The entry stays in its wait list, but without a matching token the next pass drops it.
    record.waitToken = 0;
    // A frame cannot be destroyed under its own running code; Settle does it once control returns.
    if (record.running) {
        record.stopRequested = true;
        return;
    }
    Destroy(slot);
}

void RoutineScheduler::Destroy(std::uint32_t slot) {
    Record& record = _records[slot];
    UnlinkOwner(slot);
    // Moved into locals because a destructor that starts a routine can be given this same slot,
    // and the record would then belong to the new one.
    std::coroutine_handle<> top = std::exchange(record.top, {});
    std::unique_ptr<RoutineBody> body = std::move(record.body);
    record.alive = false;
    record.running = false;
    record.stopRequested = false;
    record.finished = false;
    record.resumeTarget = {};
    record.waitToken = 0;
    // Skips 0 when the counter wraps, so that slot 0 does not yield the handle id 0, which names
    // nothing.
    record.generation = record.generation == 0xFFFFFFFFu ? 1 : record.generation + 1;
    _freeSlots.push_back(slot);
    --_activeCount;
    // The record is free before any destructor runs: those may start or stop routines.
    // The frame goes before the callable, whose captures its locals may still use.
    if (top) {
        top.destroy();
    }
    body.reset();
}

void RoutineScheduler::ResumeSlot(std::uint32_t slot) {
    Record& record = _records[slot];
    // Target and token are cleared first, so that the resumed code can wait again and Settle can
    // see whether it did.
    std::coroutine_handle<> target = std::exchange(record.resumeTarget, {});
    record.waitToken = 0;
    {
        RunScope scope(*this, record);
        target.resume();
    }
    Settle(slot);
}

// Control is back with the scheduler, so every frame of the routine is suspended
// and may be destroyed.
void RoutineScheduler::Settle(std::uint32_t slot) {
    Record& record = _records[slot];
    if (!record.alive) {
        return;
    }
    // Tested before the token, because a stopped routine has no token and would be logged as
    // stuck.
    if (record.finished || record.stopRequested) {
        Destroy(slot);
        return;
    }
    if (record.waitToken == 0) {
        Log::EngineError("A routine suspended on something that never resumes it; it was stopped");
        Destroy(slot);
    }
}

// Call it before the frame's passes with a growing frame number: new waits are stamped with these
// values and due ones measured against them.
void RoutineScheduler::AdvanceClock(std::int64_t frame, double time, double unscaledTime) {
    _frame = frame;
    _time = time;
    _unscaledTime = unscaledTime;
}

void RoutineScheduler::BeginPhysicsStep() {
    ++_physicsStep;
}

void RoutineScheduler::ResumePhysicsStep() {
    RunPass(_physicsWaits, &RoutineScheduler::PhysicsWaitIsDue);
}

void RoutineScheduler::ResumeFrameStep() {
    RunPass(_frameWaits, &RoutineScheduler::FrameWaitIsDue);
}

void RoutineScheduler::ResumeEndOfFrame() {
    // Set before the pass, so that Suspend puts waits made during it off to the next frame.
    _endOfFramePassFrame = _frame;
    RunPass(_endOfFrameWaits, &RoutineScheduler::EndOfFrameWaitIsDue);
}

// Walks the entries that existed when the pass began, by index, because resumed
// routines append to the same list. Entries that stay are packed to the front in
// their order; the ones appended meanwhile follow them.
void RoutineScheduler::RunPass(std::vector<Waiting>& list, bool (RoutineScheduler::*isDue)(const Waiting&)) {
    const std::size_t count = list.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Copied, since resuming may append to the list and move its storage. With A, B, C where B
        // is due and waits again as D, A and C are packed to the front, the old third place is
        // erased, and A, C, D remain.
        const Waiting entry = list[i];
        if (!IsCurrent(entry)) {
            continue;
        }
        if (!(this->*isDue)(entry)) {
            // Asked again because a condition that threw has stopped its routine, whose entry must
            // then not be kept.
            if (IsCurrent(entry)) {
                list[kept++] = entry;
            }
            continue;
        }
        ResumeSlot(entry.slot);
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.begin() + static_cast<std::ptrdiff_t>(count));
}

bool RoutineScheduler::FrameWaitIsDue(const Waiting& entry) {
    if (_frame < entry.due) {
        return false;
    }
    switch (entry.kind) {
    case RoutineWait::Kind::SECONDS:
        return _time - entry.since >= entry.wait->SecondsToWait() - TimeTolerance;
    case RoutineWait::Kind::SECONDS_REALTIME:
        return _unscaledTime - entry.since >= entry.wait->SecondsToWait() - TimeTolerance;
    case RoutineWait::Kind::UNTIL:
    case RoutineWait::Kind::WHILE:
        return TestCondition(entry);
    default:
        return true;
    }
}

bool RoutineScheduler::PhysicsWaitIsDue(const Waiting& entry) {
    return _physicsStep >= entry.due;
}

bool RoutineScheduler::EndOfFrameWaitIsDue(const Waiting& entry) {
    return _frame >= entry.due;
}

// A predicate runs outside the routine's body, so what it throws is caught here
// and ends the routine as if its body had thrown.
bool RoutineScheduler::TestCondition(const Waiting& entry) {
    try {
        return entry.wait->IsMet();
    } catch (...) {
        ReportException(std::current_exception());
        if (IsCurrent(entry)) {
            StopSlot(entry.slot);
        }
        return false;
    }
}

} // namespace engine
