/*
 * Exercises coroutine routines: starting, nesting, stopping, failing and misuse. Most tests start
 * a lambda coroutine on the scheduler under a numeric owner, step a fake frame loop by whole
 * frames, then compare what the bodies recorded in the test's locals. Start runs a body up to its
 * first suspension, later steps run inside RunFrames, and an inner routine resumes its caller in
 * the very step it ends. Those locals are held by reference, so they must outlive the routines
 * that write to them.
 */
#include "engine/routines/Routine.h"

#include "FakeFrameLoop.h"
#include "RoutineFixture.h"

#include "engine/routines/Dispatcher.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/RoutineWait.h"

#include <gtest/gtest.h>

#include <coroutine>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

class RoutineTest : public RoutineFixture {};

Routine CountFramesForEver(int& frames) {
    for (;;) {
        co_await NextFrame();
        ++frames;
    }
}

// ---- Eager start ----------------------------------------------------------------

TEST_F(RoutineTest, FirstStepRunsInsideTheStartCall) {
    std::vector<std::string> steps;
    _scheduler.Start(1, [&]() -> Routine {
        steps.push_back("first");
        co_await NextFrame();
        steps.push_back("second");
    });
    EXPECT_EQ(steps, std::vector<std::string>{"first"});
    EXPECT_EQ(_scheduler.ActiveCount(), 1);

    bool ran = false;
    const RoutineHandle endsAtOnce = _scheduler.Start(1, [&]() -> Routine {
        ran = true;
        co_return;
    });
    EXPECT_TRUE(ran);
    EXPECT_FALSE(_scheduler.IsRunning(endsAtOnce));
    EXPECT_EQ(_scheduler.ActiveCount(), 1);

    // The wait was begun before the loop ran, and the first frame does not complete it; the second
    // does. One NextFrame thus needs RunFrames(2).
    _loop.RunFrames(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(_scheduler.ActiveCount(), 0);
}

// ---- Inner routines ---------------------------------------------------------------

Routine EndAfterPhysicsStep(FakeFrameLoop& loop, Moment& endedAt) {
    co_await PhysicsStep();
    endedAt = loop.Now();
}

Routine EndAtOnce(FakeFrameLoop& loop, Moment& endedAt) {
    endedAt = loop.Now();
    co_return;
}

Routine EndAtEndOfFrameTwoDeep(FakeFrameLoop& loop, Moment& innerEnded, Moment& middleEnded) {
    Moment unused;
    co_await EndAtOnce(loop, unused);
    // The lambda object dies at the end of this statement while its coroutine is still suspended,
    // so it captures nothing and takes references as parameters, which the coroutine frame keeps.
    Routine deepest = [](FakeFrameLoop& l, Moment& ended) -> Routine {
        co_await EndOfFrame();
        ended = l.Now();
    }(loop, innerEnded);
    co_await deepest; // awaited by name, not as a temporary
    middleEnded = loop.Now();
}

TEST_F(RoutineTest, CallerResumesInTheStepItsInnerRoutineEnds) {
    Moment innerEnded, outerResumed, eagerEnded, afterEager, deepEnded, middleEnded, outerEnded;
    _scheduler.Start(1, [&]() -> Routine {
        co_await NextFrame();
        co_await EndAfterPhysicsStep(_loop, innerEnded);
        outerResumed = _loop.Now();
        co_await EndAtOnce(_loop, eagerEnded);
        afterEager = _loop.Now();
        co_await EndAtEndOfFrameTwoDeep(_loop, deepEnded, middleEnded);
        outerEnded = _loop.Now();
    });

    _loop.RunFrames(4);

    EXPECT_EQ(innerEnded, (Moment{2, "physicsResume#0"}));
    EXPECT_EQ(outerResumed, innerEnded);
    EXPECT_EQ(eagerEnded, innerEnded); // no suspension when the inner one never waits
    EXPECT_EQ(afterEager, innerEnded);
    EXPECT_EQ(deepEnded, (Moment{2, "endOfFrame"}));
    // Two levels end together: the deepest body's end resumes the middle one, whose end resumes
    // the outer one, all within the same endOfFrame step.
    EXPECT_EQ(middleEnded, deepEnded);
    EXPECT_EQ(outerEnded, deepEnded);
    EXPECT_EQ(_scheduler.ActiveCount(), 0);
}

// The flag is a local of the coroutine frame, so `destroyed` reports the frame's end even when the
// body is dropped in mid-wait and `resumed` stays false.
Routine WaitLong(bool& destroyed, bool& resumed) {
    DestroyedFlag flag(destroyed);
    co_await Seconds(10.0f);
    resumed = true;
}

TEST_F(RoutineTest, StoppingTheCallerDestroysItsInnerRoutine) {
    bool outerDestroyed = false, innerDestroyed = false, innerResumed = false, outerResumed = false;
    _scheduler.Start(4, [&]() -> Routine {
        DestroyedFlag flag(outerDestroyed);
        co_await NextFrame();
        co_await WaitLong(innerDestroyed, innerResumed);
        outerResumed = true;
    });
    _loop.RunFrames(3);
    ASSERT_FALSE(innerDestroyed);

    _scheduler.StopOwnedBy(4);

    EXPECT_TRUE(innerDestroyed);
    EXPECT_TRUE(outerDestroyed);
    EXPECT_EQ(_scheduler.ActiveCount(), 0);
    // Keeps the loop going so that a leftover wait would get its chance to resume. 700 frames
    // cover the ten seconds as long as a frame lasts at least 1/70 s.
    _loop.RunFrames(700);
    EXPECT_FALSE(innerResumed);
    EXPECT_FALSE(outerResumed);
}

TEST_F(RoutineTest, StopFromInsideAnInnerRoutineEndsTheWholeRoutineAtTheNextSuspension) {
    std::vector<std::string> steps;
    bool outerDestroyed = false;
    _scheduler.Start(4, [&]() -> Routine {
        DestroyedFlag flag(outerDestroyed);
        co_await [](RoutineScheduler& scheduler, std::vector<std::string>& log) -> Routine {
            co_await NextFrame();
            // Stops the routine that is executing this very line. The current step still finishes,
            // so the log line below runs; at the next co_await both the inner and the outer frame
            // are destroyed, and neither later push happens.
            scheduler.StopOwnedBy(4);
            log.push_back("inner, rest of the step");
            co_await NextFrame();
            log.push_back("inner resumed");
        }(_scheduler, steps);
        steps.push_back("outer resumed");
    });

    _loop.RunFrames(4);

    EXPECT_EQ(steps, std::vector<std::string>{"inner, rest of the step"});
    EXPECT_TRUE(outerDestroyed);
    EXPECT_EQ(_scheduler.ActiveCount(), 0);
}

TEST_F(RoutineTest, DiscardedInnerRoutineIsDestroyedAndItsCallerWaitsOnItsOwn) {
    bool innerDestroyed = false, innerResumed = false, outerResumed = false;
    _scheduler.Start(1, [&]() -> Routine {
        (void)WaitLong(innerDestroyed, innerResumed);
        co_await NextFrame();
        outerResumed = true;
    });
    // The call ran WaitLong's first step, then the discarded temporary took the frame with it, all
    // inside Start. Its ten-second wait must go too, or the caller's own NextFrame would be a
    // second wait.
    EXPECT_TRUE(innerDestroyed);

    _loop.RunFrames(2);

    EXPECT_TRUE(outerResumed);
    EXPECT_FALSE(innerResumed);
    EXPECT_EQ(_scheduler.ActiveCount(), 0);
}

// ---- Exceptions -------------------------------------------------------------------

Routine ThrowAfterAFrame(std::string what) {
    co_await NextFrame();
    throw std::runtime_error(what);
}

struct ExceptionCase {
    std::string name;
    std::function<Routine(bool& after)> body;
    std::string line;
};

TEST_F(RoutineTest, ExceptionEndsOnlyItsRoutineAndLogsOneLine) {
    const std::vector<ExceptionCase> cases = {
        {"in the first step",
         [](bool& after) -> Routine {
             throw std::runtime_error("at once");
             // Not reached, but a co_await in the body makes the lambda a coroutine. Without one
             // it would be a plain function that throws before any routine exists, which is what
             // the last case covers.
             co_await NextFrame();
             after = true;
         },
         "A routine ended by an exception: at once"},
        {"after a wait",
         [](bool& after) -> Routine {
             co_await NextFrame();
             throw std::runtime_error("later");
             after = true;
         },
         "A routine ended by an exception: later"},
        {"in an inner routine nobody catches",
         [](bool& after) -> Routine {
             co_await ThrowAfterAFrame("deep");
             after = true;
         },
         "A routine ended by an exception: deep"},
        {"in a condition",
         [](bool& after) -> Routine {
             // Met neither at the await nor later: the second test, in a pass, throws.
             co_await Until([calls = 0]() mutable {
                 if (++calls > 1) {
                     throw std::out_of_range("value");
                 }
                 return false;
             });
             after = true;
         },
         "A routine ended by an exception: value"},
        {"of a type that is no std::exception",
         [](bool& after) -> Routine {
             co_await PhysicsStep();
             throw 42;
             after = true;
         },
         "A routine ended by an exception of unknown type"},
        {"by the callable before any routine exists",
         [](bool& after) -> Routine {
             after = false;
             throw std::logic_error("no frame");
         },
         "A routine ended by an exception: no frame"},
    };

    for (const ExceptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        int bystanderFrames = 0;
        bool after = false;
        // Each case gets its own scheduler and loop, so frame and active counts start afresh. The
        // two locals above are declared first and so outlive the bystander, which is still
        // suspended when the scheduler is destroyed.
        RoutineScheduler scheduler;
        FakeFrameLoop loop(scheduler);
        scheduler.Start(1, &CountFramesForEver, std::ref(bystanderFrames));
        const RoutineHandle failing = scheduler.Start(2, c.body, std::ref(after));

        loop.RunFrames(4);

        EXPECT_EQ(TakeErrors(), std::vector<std::string>{c.line});
        EXPECT_FALSE(after);
        EXPECT_FALSE(scheduler.IsRunning(failing));
        // Four frames give three counts, since the first does not complete a wait begun before the
        // loop ran. A lower count would mean the failure had disturbed the other routine.
        EXPECT_EQ(bystanderFrames, 3);
        EXPECT_EQ(scheduler.ActiveCount(), 1);
    }
}

// An inner exception surfaces inside the caller's try block, so ordinary catching works across
// routines. The second inner routine throws before any suspension, and the final wait shows that
// the caller can still suspend after catching twice.
TEST_F(RoutineTest, CallerCanCatchWhatItsInnerRoutineThrows) {
    std::vector<std::string> caught;
    bool continued = false;
    _scheduler.Start(1, [&]() -> Routine {
        try {
            co_await ThrowAfterAFrame("after a frame");
        } catch (const std::exception& error) {
            caught.push_back(error.what());
        }
        try {
            co_await []() -> Routine {
                throw std::runtime_error("in its first step");
                co_return;
            }();
        } catch (const std::exception& error) {
            caught.push_back(error.what());
        }
        co_await NextFrame();
        continued = true;
    });

    _loop.RunFrames(4);

    EXPECT_EQ(caught, (std::vector<std::string>{"after a frame", "in its first step"}));
    EXPECT_TRUE(continued);
}

// ---- What the record keeps alive --------------------------------------------------

// Reads a capture from a local's destructor: the frame must go before the captures.
struct ReadsOnDestroy {
    const std::string* text;
    std::string* out;
    ~ReadsOnDestroy() { *out = *text; }
};

// Moving `watched` into the capture leaves the closure as sole owner of the int, so `watch` tells
// when the captures are freed. The hundred-character string is too long for common small-string
// buffers, so it lives on the heap, where the churn below could overwrite it if it were freed
// early.
TEST_F(RoutineTest, LambdaCapturesLiveAsLongAsTheRoutine) {
    auto watched = std::make_shared<int>(7);
    std::weak_ptr<int> watch = watched;
    std::vector<std::string> seen;
    std::string readAtDestruction;
    // The lambda is a temporary of this call; its captures are read on later resumptions.
    _scheduler.Start(1,
                     [text = std::string(100, 'x'), numbers = std::vector<int>{1, 2, 3}, watched = std::move(watched),
                      &seen, &readAtDestruction]() -> Routine {
                         ReadsOnDestroy reader{&text, &readAtDestruction};
                         co_await NextFrame();
                         seen.push_back(text.substr(0, 3) + std::to_string(numbers[2]));
                         co_await NextFrame();
                         seen.push_back(std::to_string(*watched));
                         // Keeps the routine suspended after the third frame, so that the stop
                         // below, not a normal end, has to destroy the frame and the captures.
                         co_await Seconds(100.0f);
                     });
    std::vector<std::string> churn(64, std::string(100, 'y')); // reuses freed memory, if any was freed

    _loop.RunFrames(3);

    EXPECT_EQ(seen, (std::vector<std::string>{"xxx3", "7"}));
    EXPECT_FALSE(watch.expired());
    _scheduler.StopOwnedBy(1);
    EXPECT_EQ(readAtDestruction, std::string(100, 'x'));
    EXPECT_TRUE(watch.expired()); // freed with the routine, not kept for ever
}

// The frame stores just a reference to `text` and reads it after a suspension. The temporary
// passed in the test below is gone by then, so this works because the routine's record keeps the
// argument.
Routine Echo(const std::string& text, std::vector<std::string>& log) {
    co_await NextFrame();
    log.push_back(text);
}

struct Walker {
    std::vector<std::string>* log;

    Routine Walk(int frames, std::string label) {
        for (int i = 0; i < frames; ++i) {
            co_await NextFrame();
        }
        log->push_back(label);
    }
};

TEST_F(RoutineTest, BodiesCanBeFunctionsMembersOrLambdasCallingMembers) {
    std::vector<std::string> log;
    Walker walker{&log};
    _scheduler.Start(1, &Echo, std::string("argument kept by the routine"), std::ref(log));
    _scheduler.Start(2, &Walker::Walk, &walker, 2, std::string("member"));
    _scheduler.Start(3, [&walker] { return walker.Walk(3, "lambda calling a member"); });
    Dispatcher::Run(_scheduler, &Walker::Walk, &walker, 4, std::string("dispatcher"));

    // The bodies wait for 1, 2, 3 and 4 frames, which fixes the order of the log. The longest
    // needs five, as the first frame completes no wait.
    _loop.RunFrames(5);

    EXPECT_EQ(log, (std::vector<std::string>{"argument kept by the routine", "member", "lambda calling a member",
                                             "dispatcher"}));
    EXPECT_EQ(_scheduler.ActiveCount(), 0);
}

TEST_F(RoutineTest, CallableThatCreatesNoRoutineStartsNothing) {
    // A default-constructed Routine has no coroutine behind it, so Start logs one error and
    // returns a handle that is not running.
    const RoutineHandle handle = _scheduler.Start(1, [] { return Routine(); });

    EXPECT_FALSE(_scheduler.IsRunning(handle));
    EXPECT_EQ(_scheduler.ActiveCount(), 0);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(RoutineTest, RoutineSuspendedOnAForeignAwaitableIsStopped) {
    bool destroyed = false;
    _scheduler.Start(1, [&]() -> Routine {
        DestroyedFlag flag(destroyed);
        // suspend_always gives the scheduler nothing to wait for, so it could not tell when to
        // resume the body. The routine is destroyed within Start, with one error logged and no
        // frame run.
        co_await std::suspend_always{};
    });

    EXPECT_TRUE(destroyed);
    EXPECT_EQ(_scheduler.ActiveCount(), 0);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

// ---- Broken rules of use ------------------------------------------------------------

Routine OneFrame() {
    co_await NextFrame();
}

TEST(RoutineDeathTest, RoutineCreatedOutsideTheSchedulerAborts) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH({ Routine routine = OneFrame(); }, "outside the scheduler");
}

TEST(RoutineDeathTest, WaitingWhileAnInnerRoutineWaitsAborts) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            RoutineScheduler scheduler;
            scheduler.Start(1, []() -> Routine {
                // Runs up to its own NextFrame and stays pending in a named local. The caller's
                // wait on the next line is then a second one, which aborts before `inner` is
                // awaited.
                Routine inner = OneFrame();
                co_await NextFrame();
                co_await inner;
            });
        },
        "two things at once");
}

} // namespace
} // namespace engine
