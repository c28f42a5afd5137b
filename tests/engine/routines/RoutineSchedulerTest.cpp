/*
 * Checks when suspended routines resume, and what stopping does to them. A table-driven test
 * carries one probe coroutine to a chosen step of frame 1, lets it await there and compares the
 * moment it wakes with the expected one. The other tests drive a scheduler through the fake frame
 * loop, whose frames count from 0, and watch counters and flags set by the routines themselves. A
 * flag held in a coroutine's frame tells destruction apart from mere silence. Starting runs a
 * routine at once up to its first suspension, so expectations may hold before a frame has run.
 */
#include "engine/routines/RoutineScheduler.h"

#include "FakeFrameLoop.h"
#include "RoutineFixture.h"

#include "engine/events/SubscriptionBag.h"
#include "engine/routines/Dispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
namespace {

// ---- When each wait resumes -------------------------------------------------

using MakeWait = std::function<RoutineWait(FakeFrameLoop&)>;

// How a probe gets to the step it awaits in: a hook of that step starts it, or
// it starts earlier and is carried there by the waits it awaits first.
struct Approach {
    // Paired with startStep: where the loop's hook starts the probe. It lies a frame early for
    // "routines", because a NextFrame wait begun in frame 0 wakes in the routine pass of frame 1.
    std::int64_t startFrame;
    std::string startStep;
    // Awaited in order before the wait under test; empty when the hook itself already runs in the
    // wanted step.
    std::vector<RoutineWait::Kind> leadIn;
};

// Hooks run on entering a step, before the scheduler's pass of it. To await inside a pass, a probe
// must therefore be resumed by that pass, which is why the physicsResume, routines and endOfFrame
// entries use lead-in waits. For "physicsResume#1" the probe starts in "start", wakes in
// physicsResume#0, awaits again and wakes in physicsResume#1. Every entry has to arrive in frame
// 1, since the table test expects the await there.
const std::map<std::string, Approach>& Approaches() {
    using Kind = RoutineWait::Kind;
    static const std::map<std::string, Approach> approaches = {
        {"start", {1, "start", {}}},
        {"physics#0", {1, "physics#0", {}}},
        {"physicsResume#0", {1, "start", {Kind::PHYSICS_STEP}}},
        {"physicsResume#1", {1, "start", {Kind::PHYSICS_STEP, Kind::PHYSICS_STEP}}},
        {"update", {1, "update", {}}},
        {"routines", {0, "start", {Kind::NEXT_FRAME}}},
        {"endOfFrame", {1, "start", {Kind::END_OF_FRAME}}},
        {"endFrame", {1, "endFrame", {}}},
    };
    return approaches;
}

// The lead-in list and the factory are taken by value, so they live in the coroutine's frame
// across suspensions. The loop and both moments are references and must outlive the probe. If it
// is never resumed, resumedAt keeps its default of frame -1, "never".
Routine Probe(FakeFrameLoop& loop, std::vector<RoutineWait::Kind> leadIn, MakeWait makeWait, Moment& awaitedAt,
              Moment& resumedAt) {
    for (RoutineWait::Kind kind : leadIn) {
        // The kinds used as lead-ins need neither a duration nor a condition, hence the zero and
        // the null.
        co_await RoutineWait(kind, 0.0f, nullptr);
    }
    awaitedAt = loop.Now();
    // The wait is built only now, not when the probe starts, so a condition that captures
    // loop.Now() captures the same moment as awaitedAt.
    co_await makeWait(loop);
    resumedAt = loop.Now();
}

struct ResumeCase {
    std::string wait;
    std::string awaitedIn; // a step of frame 1
    // Compared exactly, frame and step, so waking one pass early or late fails the case.
    Moment resumesAt;
    // Multiplies only the loop's scaled clock; cases that leave it out run both clocks at the same
    // rate.
    double timeScale = 1.0;
};

// Returns a factory rather than a wait, because conditions may depend on the loop and on the
// moment of the await. The conditions keep a reference to the loop, so it must outlive the
// routine. An unknown name makes at() throw, which fails the test instead of skipping the case.
MakeWait WaitNamed(const std::string& name) {
    static const std::map<std::string, MakeWait> waits = {
        {"NextFrame", [](FakeFrameLoop&) { return NextFrame(); }},
        {"Seconds(0.1)", [](FakeFrameLoop&) { return Seconds(0.1f); }},
        {"Seconds(0.001)", [](FakeFrameLoop&) { return Seconds(0.001f); }},
        {"Seconds(0)", [](FakeFrameLoop&) { return Seconds(0.0f); }},
        {"Seconds(-1)", [](FakeFrameLoop&) { return Seconds(-1.0f); }},
        {"SecondsRealtime(0.1)", [](FakeFrameLoop&) { return SecondsRealtime(0.1f); }},
        {"SecondsRealtime(0)", [](FakeFrameLoop&) { return SecondsRealtime(0.0f); }},
        {"PhysicsStep", [](FakeFrameLoop&) { return PhysicsStep(); }},
        {"EndOfFrame", [](FakeFrameLoop&) { return EndOfFrame(); }},
        {"Until(frame >= 3)", [](FakeFrameLoop& loop) { return Until([&loop] { return loop.Frame() >= 3; }); }},
        {"While(frame < 3)", [](FakeFrameLoop& loop) { return While([&loop] { return loop.Frame() < 3; }); }},
        {"Until(true)", [](FakeFrameLoop&) { return Until([] { return true; }); }},
        {"While(false)", [](FakeFrameLoop&) { return While([] { return false; }); }},
        // False only at the very moment of the await: shows the first test after it.
        {"Until(anything later)",
         [](FakeFrameLoop& loop) { return Until([&loop, at = loop.Now()] { return !(loop.Now() == at); }); }},
        {"While(nothing later)",
         [](FakeFrameLoop& loop) { return While([&loop, at = loop.Now()] { return loop.Now() == at; }); }},
    };
    return waits.at(name);
}

// Each row reads: wait, step of frame 1 it is awaited in, moment it resumes, optional time scale.
// At half speed a frame adds 1/120 s, so 0.1 s takes 12 frames and ends in frame 13; at double
// speed it takes 3 and ends in frame 4. A PhysicsStep awaited in physics#0 skips physicsResume#0,
// because BeginPhysicsStep has already run for that step. A condition that fails at the await is
// not tested again in frame 1, even when that frame's routine pass is still to come.
TEST(RoutineResumeTest, EachWaitResumesAtItsExactStep) {
    // The loop runs two physics steps per frame, 1/60 s per frame.
    const std::vector<ResumeCase> cases = {
        {"NextFrame", "start", {2, "routines"}},
        {"NextFrame", "physics#0", {2, "routines"}},
        {"NextFrame", "physicsResume#0", {2, "routines"}},
        {"NextFrame", "physicsResume#1", {2, "routines"}},
        {"NextFrame", "update", {2, "routines"}},
        {"NextFrame", "routines", {2, "routines"}},
        {"NextFrame", "endOfFrame", {2, "routines"}},
        {"NextFrame", "endFrame", {2, "routines"}},

        // Awaited at 1/60 s: 0.1 s have passed at frame 7 (six summed 1/60 steps).
        {"Seconds(0.1)", "start", {7, "routines"}},
        {"Seconds(0.1)", "physics#0", {7, "routines"}},
        {"Seconds(0.1)", "routines", {7, "routines"}},
        {"Seconds(0.1)", "endFrame", {7, "routines"}},
        {"Seconds(0.001)", "routines", {2, "routines"}},
        {"Seconds(0.001)", "start", {2, "routines"}},
        {"Seconds(0)", "start", {2, "routines"}},
        {"Seconds(0)", "routines", {2, "routines"}},
        {"Seconds(-1)", "routines", {2, "routines"}},
        {"SecondsRealtime(0.1)", "start", {7, "routines"}},
        {"SecondsRealtime(0)", "routines", {2, "routines"}},
        // Half speed: scaled time needs twice the frames, unscaled time does not.
        {"Seconds(0.1)", "start", {13, "routines"}, 0.5},
        {"SecondsRealtime(0.1)", "start", {7, "routines"}, 0.5},
        {"Seconds(0.1)", "start", {4, "routines"}, 2.0},

        {"PhysicsStep", "start", {1, "physicsResume#0"}},
        {"PhysicsStep", "physics#0", {1, "physicsResume#1"}},
        {"PhysicsStep", "physicsResume#0", {1, "physicsResume#1"}},
        {"PhysicsStep", "physicsResume#1", {2, "physicsResume#0"}},
        {"PhysicsStep", "update", {2, "physicsResume#0"}},
        {"PhysicsStep", "routines", {2, "physicsResume#0"}},
        {"PhysicsStep", "endFrame", {2, "physicsResume#0"}},

        {"EndOfFrame", "start", {1, "endOfFrame"}},
        {"EndOfFrame", "physics#0", {1, "endOfFrame"}},
        {"EndOfFrame", "physicsResume#0", {1, "endOfFrame"}},
        {"EndOfFrame", "routines", {1, "endOfFrame"}},
        {"EndOfFrame", "endOfFrame", {2, "endOfFrame"}},
        {"EndOfFrame", "endFrame", {2, "endOfFrame"}},

        {"Until(true)", "start", {1, "start"}},
        {"Until(true)", "physicsResume#0", {1, "physicsResume#0"}},
        {"While(false)", "endOfFrame", {1, "endOfFrame"}},
        {"Until(frame >= 3)", "start", {3, "routines"}},
        {"Until(frame >= 3)", "routines", {3, "routines"}},
        {"Until(frame >= 3)", "endFrame", {3, "routines"}},
        {"While(frame < 3)", "physics#0", {3, "routines"}},
        {"Until(anything later)", "start", {2, "routines"}},
        {"Until(anything later)", "physicsResume#1", {2, "routines"}},
        {"Until(anything later)", "routines", {2, "routines"}},
        {"Until(anything later)", "endFrame", {2, "routines"}},
        {"While(nothing later)", "update", {2, "routines"}},
    };

    for (const ResumeCase& c : cases) {
        SCOPED_TRACE(c.wait + " awaited in " + c.awaitedIn + " at time scale " + std::to_string(c.timeScale));
        // A fresh scheduler and loop for each case, so frame numbers and clocks start from zero
        // and no routine carries over.
        RoutineScheduler scheduler;
        FakeFrameLoop loop(scheduler);
        loop.SetTimeScale(c.timeScale);
        const Approach& approach = Approaches().at(c.awaitedIn);
        Moment awaitedAt;
        Moment resumedAt;
        loop.At(approach.startFrame, approach.startStep, [&] {
            // std::ref lets the probe write to this iteration's variables instead of copies.
            scheduler.StartUnowned(&Probe, std::ref(loop), approach.leadIn, WaitNamed(c.wait), std::ref(awaitedAt),
                                   std::ref(resumedAt));
        });

        // Runs frames 0 to 19, well past the latest expected frame, 13, so a wait that ends late
        // reports its real moment rather than "never".
        loop.RunFrames(20);

        // Checks the approach itself: had the probe awaited elsewhere, the resume moment would
        // belong to another case.
        EXPECT_EQ(awaitedAt, (Moment{1, c.awaitedIn}));
        EXPECT_EQ(resumedAt, c.resumesAt);
        EXPECT_EQ(scheduler.ActiveCount(), 0);
        // Ends a probe that is still waiting after a failed case, while the loop and moments it
        // refers to still exist.
        scheduler.StopAll();
    }
}

// Unlike the table test, these tests use the fixture's scheduler and loop, and an error line they
// leave in the log fails them at teardown.
class RoutineSchedulerTest : public RoutineFixture {};

// The condition is tested in update of frame 1, where it is awaited, then not in that frame's
// routine pass but in those of frames 2 and 3. The three recorded moments also show that it is not
// tested again once it has held.
TEST_F(RoutineSchedulerTest, ConditionIsTestedAtTheAwaitThenOncePerRoutinePass) {
    std::vector<Moment> tests;
    _loop.At(1, "update", [&] {
        _scheduler.StartUnowned([&]() -> Routine {
            co_await Until([&] {
                tests.push_back(_loop.Now());
                return _loop.Frame() >= 3;
            });
        });
    });

    _loop.RunFrames(6);

    EXPECT_EQ(tests, (std::vector<Moment>{{1, "update"}, {2, "routines"}, {3, "routines"}}));
}

TEST_F(RoutineSchedulerTest, PassResumesOnlyWhatWaitedWhenItBegan) {
    // Each resumption starts another routine and re-awaits: none of that may run
    // again in the pass that caused it, so every routine moves one frame per frame.
    std::vector<Moment> ticks;
    // On each of its three wakes the ticker starts a child before it awaits again. The child is
    // thus first in line for the next pass, which is why "started in a pass" precedes "routines"
    // in frames 2 and 3.
    auto ticker = [&]() -> Routine {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame();
            ticks.push_back(_loop.Now());
            _scheduler.StartUnowned([&]() -> Routine {
                co_await NextFrame();
                ticks.push_back({_loop.Frame(), "started in a pass"});
            });
        }
    };
    _scheduler.StartUnowned(ticker);

    _loop.RunFrames(4);

    EXPECT_EQ(
        ticks,
        (std::vector<Moment>{
            {1, "routines"}, {2, "started in a pass"}, {2, "routines"}, {3, "started in a pass"}, {3, "routines"}}));
    // The child started in frame 3 is still waiting when the ticker has ended; this fifth run is
    // frame 4, where it wakes.
    _loop.RunFrames(1);
    EXPECT_EQ(ticks.back(), (Moment{4, "started in a pass"}));
}

// Both routines wait for the same pass. The stopper is started first and so resumes first, which
// makes the victim one that was due in this pass but is gone when its turn comes.
TEST_F(RoutineSchedulerTest, RoutineStoppedEarlierInAPassIsNotResumedLaterInIt) {
    bool victimResumed = false;
    bool victimDestroyed = false;
    // Declared before the stopper, which captures it by reference. It is assigned before any frame
    // runs, so the stopper finds a real handle when it wakes in frame 1.
    RoutineHandle victim;
    _scheduler.StartUnowned([&]() -> Routine {
        co_await NextFrame();
        _scheduler.Stop(victim);
    });
    victim = _scheduler.StartUnowned([&]() -> Routine {
        DestroyedFlag flag(victimDestroyed);
        co_await NextFrame();
        victimResumed = true;
    });

    _loop.RunFrames(3);

    EXPECT_FALSE(victimResumed);
    EXPECT_TRUE(victimDestroyed);
    EXPECT_EQ(_scheduler.ActiveCount(), 0);
}

// ---- Owners -----------------------------------------------------------------

Routine CountFrames(int& frames, bool& destroyed) {
    // Lives in the coroutine's frame, so the flag is set when the frame is destroyed.
    DestroyedFlag flag(destroyed);
    // Has no end of its own: only a stop can set the flag. Started before frame 0, it first counts
    // in frame 1, so RunFrames(2) leaves a count of 1.
    for (;;) {
        co_await NextFrame();
        ++frames;
    }
}

TEST_F(RoutineSchedulerTest, StopOwnedByStopsThatOwnersRoutinesOnly) {
    int framesA1 = 0, framesA2 = 0, framesB = 0, framesDispatcher = 0;
    bool destroyedA1 = false, destroyedA2 = false, destroyedB = false, destroyedDispatcher = false;
    _scheduler.Start(7, &CountFrames, std::ref(framesA1), std::ref(destroyedA1));
    _scheduler.Start(8, &CountFrames, std::ref(framesB), std::ref(destroyedB));
    _scheduler.Start(7, &CountFrames, std::ref(framesA2), std::ref(destroyedA2));
    // Started without an owner key of the test's choosing, to show that none of the owner stops
    // below reaches it.
    Dispatcher::Run(_scheduler, &CountFrames, std::ref(framesDispatcher), std::ref(destroyedDispatcher));
    _loop.RunFrames(2);
    ASSERT_EQ(_scheduler.ActiveCount(), 4);

    _scheduler.StopOwnedBy(7);
    _scheduler.StopOwnedBy(0); // "no owner" names nothing to stop
    _scheduler.StopOwnedBy(99);

    EXPECT_TRUE(destroyedA1);
    EXPECT_TRUE(destroyedA2);
    EXPECT_FALSE(destroyedB);
    EXPECT_FALSE(destroyedDispatcher);
    EXPECT_EQ(_scheduler.ActiveCount(), 2);
    // Frames 2 to 4 add three to the count of one for the survivors, giving 4, while owner 7's
    // routines stay at 1.
    _loop.RunFrames(3);
    EXPECT_EQ(framesA1, 1);
    EXPECT_EQ(framesA2, 1);
    EXPECT_EQ(framesB, 4);
    EXPECT_EQ(framesDispatcher, 4);

    // The owner's list is rebuilt from scratch after it emptied.
    bool destroyedAgain = false;
    int framesAgain = 0;
    _scheduler.Start(7, &CountFrames, std::ref(framesAgain), std::ref(destroyedAgain));
    // Ends the routine of owner 8 and must leave the new one of owner 7 running.
    _scheduler.StopOwnedBy(8);
    EXPECT_TRUE(destroyedB);
    EXPECT_FALSE(destroyedAgain);
    _scheduler.StopOwnedBy(7);
    EXPECT_TRUE(destroyedAgain);
    _scheduler.StopAll();
    EXPECT_TRUE(destroyedDispatcher);
}

TEST_F(RoutineSchedulerTest, OwnerKeyZeroStartsNothing) {
    bool ran = false;
    const RoutineHandle handle = _scheduler.Start(0, [&]() -> Routine {
        ran = true;
        co_return;
    });

    EXPECT_FALSE(ran);
    EXPECT_FALSE(handle);
    // Takes the one expected error line out of the capture; left there, it would fail the test in
    // TearDown.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(RoutineSchedulerTest, StaleHandlesStopNothing) {
    int frames = 0, otherFrames = 0;
    bool destroyed = false, otherDestroyed = false;
    // Ends by itself in frame 1, so the test has one handle gone stale by finishing and one by
    // being stopped.
    const RoutineHandle finished = _scheduler.Start(1, [&]() -> Routine { co_await NextFrame(); });
    const RoutineHandle stopped = _scheduler.Start(1, &CountFrames, std::ref(frames), std::ref(destroyed));
    _loop.RunFrames(2);
    EXPECT_FALSE(_scheduler.IsRunning(finished));
    _scheduler.Stop(stopped);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(_scheduler.IsRunning(stopped));

    // The new routines reuse the freed records; the old handles must not reach them.
    const RoutineHandle fresh1 = _scheduler.Start(1, &CountFrames, std::ref(otherFrames), std::ref(otherDestroyed));
    bool secondDestroyed = false;
    int secondFrames = 0;
    // Two routines are freed and two started, so each old handle is tried with both records back
    // in use, in whatever order they are handed out.
    const RoutineHandle fresh2 = _scheduler.Start(1, &CountFrames, std::ref(secondFrames), std::ref(secondDestroyed));
    _scheduler.Stop(finished);
    _scheduler.Stop(stopped);
    // Stopping twice, and stopping a default handle, must be as harmless as the first stale stop.
    _scheduler.Stop(stopped);
    _scheduler.Stop(RoutineHandle{});

    EXPECT_TRUE(_scheduler.IsRunning(fresh1));
    EXPECT_TRUE(_scheduler.IsRunning(fresh2));
    EXPECT_FALSE(otherDestroyed);
    EXPECT_FALSE(secondDestroyed);
    EXPECT_EQ(_scheduler.ActiveCount(), 2);
    EXPECT_NE(fresh1, finished);
    EXPECT_NE(fresh1, stopped);
    _scheduler.StopAll();
}

TEST_F(RoutineSchedulerTest, StopInTheFirstStepRunsOnToTheFirstSuspensionOnly) {
    std::vector<std::string> steps;
    bool destroyed = false;
    // The body runs inside Start, so the stop comes while the routine is executing and its frame
    // cannot be destroyed yet. That happens at the co_await, before Start returns, and the handle
    // returned is already dead.
    const RoutineHandle handle = _scheduler.Start(5, [&]() -> Routine {
        DestroyedFlag flag(destroyed);
        steps.push_back("first");
        _scheduler.StopOwnedBy(5); // as when it deactivates its own object
        steps.push_back("rest of the step");
        co_await NextFrame();
        steps.push_back("resumed");
    });

    EXPECT_EQ(steps, (std::vector<std::string>{"first", "rest of the step"}));
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(_scheduler.IsRunning(handle));
    EXPECT_EQ(_scheduler.ActiveCount(), 0);
    _loop.RunFrames(3);
    EXPECT_EQ(steps.size(), 2u);
}

TEST_F(RoutineSchedulerTest, StopOnItsOwnHandleMidWayRunsOnToTheNextSuspensionOnly) {
    std::vector<std::string> steps;
    bool destroyed = false;
    // Starts as true so that the expectation fails if the routine never reaches the line that
    // records the real value.
    bool destroyedWhileStillInStep = true;
    RoutineHandle self;
    self = _scheduler.Start(5, [&]() -> Routine {
        DestroyedFlag flag(destroyed);
        // Start has to return before self is assigned; waiting here first means the handle is set
        // when the routine stops itself.
        co_await NextFrame();
        steps.push_back("second");
        _scheduler.Stop(self);
        destroyedWhileStillInStep = destroyed;
        // A stopped routine counts as not running at once, although its frame lasts until the next
        // suspension.
        EXPECT_FALSE(_scheduler.IsRunning(self));
        steps.push_back("rest of the step");
        co_await PhysicsStep();
        steps.push_back("resumed");
    });

    // Frame 0 does not wake a NextFrame wait begun before it; the routine stops itself in the next
    // call, in frame 1.
    _loop.RunFrames(1);
    EXPECT_FALSE(destroyed);
    _loop.RunFrames(1);

    EXPECT_EQ(steps, (std::vector<std::string>{"second", "rest of the step"}));
    EXPECT_FALSE(destroyedWhileStillInStep);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(_scheduler.ActiveCount(), 0);
    _loop.RunFrames(2);
    EXPECT_EQ(steps.size(), 2u);
}

TEST_F(RoutineSchedulerTest, RoutineStartedByARunningRoutineHasItsOwnOwner) {
    int outerFrames = 0, startedFrames = 0;
    bool outerDestroyed = false, startedDestroyed = false;
    _scheduler.Start(1, [&]() -> Routine {
        // Started while the outer routine is still in its own first step, under a different key,
        // so the scheduler must keep the two owners apart during a nested start.
        _scheduler.Start(2, &CountFrames, std::ref(startedFrames), std::ref(startedDestroyed));
        DestroyedFlag flag(outerDestroyed);
        for (;;) {
            co_await NextFrame();
            ++outerFrames;
        }
    });
    _loop.RunFrames(2);

    _scheduler.StopOwnedBy(2);
    EXPECT_TRUE(startedDestroyed);
    EXPECT_FALSE(outerDestroyed);
    _loop.RunFrames(1);
    // The outer routine counted in frames 1 and 2; the inner one only in frame 1, before its owner
    // was stopped.
    EXPECT_EQ(outerFrames, 2);
    EXPECT_EQ(startedFrames, 1);
    _scheduler.StopOwnedBy(1);
    EXPECT_TRUE(outerDestroyed);
}

TEST_F(RoutineSchedulerTest, StopAllDestroysEveryFrameWithoutResumingIt) {
    int frames1 = 0, frames2 = 0;
    bool destroyed1 = false, destroyed2 = false;
    _scheduler.Start(1, &CountFrames, std::ref(frames1), std::ref(destroyed1));
    // One owned and one dispatcher routine, so that StopAll is seen to reach both sorts.
    Dispatcher::Run(_scheduler, &CountFrames, std::ref(frames2), std::ref(destroyed2));
    _loop.RunFrames(2);

    _scheduler.StopAll();

    EXPECT_TRUE(destroyed1);
    EXPECT_TRUE(destroyed2);
    EXPECT_EQ(_scheduler.ActiveCount(), 0);
    _loop.RunFrames(2);
    // Still the count from frame 1: the frames were destroyed without another pass through the
    // loop body.
    EXPECT_EQ(frames1, 1);
    EXPECT_EQ(frames2, 1);
}

// ---- Cancellable routines ---------------------------------------------------

TEST_F(RoutineSchedulerTest, DisposingTheSubscriptionStopsTheRoutine) {
    int frames = 0;
    bool destroyed = false;
    Subscription subscription = _scheduler.RunCancellable(&CountFrames, std::ref(frames), std::ref(destroyed));
    _loop.RunFrames(2);

    // The routine is suspended here, so its frame is destroyed within the call and no further
    // frame has to run.
    subscription.Dispose();

    EXPECT_TRUE(destroyed);
    _loop.RunFrames(2);
    EXPECT_EQ(frames, 1);
}

TEST_F(RoutineSchedulerTest, ClearingTheBagStopsTheRoutine) {
    int frames = 0;
    bool destroyed = false;
    SubscriptionBag bag;
    // The bag takes over the subscription, so clearing the bag is what stops the routine.
    _scheduler.RunCancellable(&CountFrames, std::ref(frames), std::ref(destroyed)).In(bag);
    _loop.RunFrames(2);

    bag.Clear();

    EXPECT_TRUE(destroyed);
    _loop.RunFrames(2);
    EXPECT_EQ(frames, 1);
}

TEST_F(RoutineSchedulerTest, RoutineClearingItsOwnBagRunsOnToItsNextSuspensionOnly) {
    std::vector<std::string> steps;
    bool destroyed = false;
    SubscriptionBag bag;
    _scheduler
        .RunCancellable([&]() -> Routine {
            DestroyedFlag flag(destroyed);
            // The subscription reaches the bag only after RunCancellable has returned, so the
            // routine must suspend once before it clears the bag; otherwise the bag would still be
            // empty. It wakes at the end of frame 0.
            co_await EndOfFrame();
            bag.Clear();
            steps.push_back("rest of the step");
            co_await NextFrame();
            steps.push_back("resumed");
        })
        .In(bag);

    _loop.RunFrames(3);

    EXPECT_EQ(steps, (std::vector<std::string>{"rest of the step"}));
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(_scheduler.ActiveCount(), 0);
}

TEST_F(RoutineSchedulerTest, SubscriptionOfAnEndedRoutineDisposesAsANoOp) {
    // Ends in frame 1 while its subscription lives on, which leaves the subscription pointing at a
    // routine that no longer exists.
    Subscription ended = _scheduler.RunCancellable([]() -> Routine { co_await NextFrame(); });
    _loop.RunFrames(2);
    int frames = 0;
    bool destroyed = false;
    _scheduler.Start(3, &CountFrames, std::ref(frames), std::ref(destroyed)); // takes the freed record

    // Must not stop the routine of owner 3, even though that one now occupies the record the ended
    // routine had.
    ended.Dispose();

    EXPECT_FALSE(destroyed);
    EXPECT_EQ(_scheduler.ActiveCount(), 1);
    _scheduler.StopAll();
}

} // namespace
} // namespace engine
