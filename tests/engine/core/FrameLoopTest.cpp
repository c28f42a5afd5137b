/*
 * Runs whole engine frames and checks what happens in them and in which order: component hooks,
 * streams, routine waits, timers, physics steps and destruction. StepProbe and some of the stream
 * callbacks append to one journal, so a single list shows how these mechanisms interleave. The
 * frame length is set before the frames run, because it decides how many physics steps a frame
 * holds and when timers fall due. Other tests count calls instead, or watch an object through a
 * Ref that turns false once the object is gone.
 */
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/routines/Dispatcher.h"
#include "engine/routines/RoutineWait.h"
#include "engine/testing/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Holds the journal by reference and still writes to it in OnDestroy, so the journal must outlive
// the component.
class StepProbe : public Component {
public:
    explicit StepProbe(std::vector<std::string>& journal) : _journal(journal) {}
    void OnStart() override { _journal.push_back("OnStart"); }
    void OnPhysicsStep() override { _journal.push_back("OnPhysicsStep"); }
    void OnUpdate() override { _journal.push_back("OnUpdate"); }
    void OnAfterUpdate() override { _journal.push_back("OnAfterUpdate"); }
    void OnDestroy() override { _journal.push_back("OnDestroy"); }

    // Each of the three wait routines suspends once and writes its line on resuming, so the place
    // of that line in the journal shows where in the frame the wait ends.
    Routine WaitNextFrame() {
        co_await NextFrame();
        _journal.push_back("routine NextFrame");
    }
    Routine WaitEndOfFrame() {
        co_await EndOfFrame();
        _journal.push_back("routine EndOfFrame");
    }
    Routine WaitPhysicsStep() {
        co_await PhysicsStep();
        _journal.push_back("routine PhysicsStep");
    }

private:
    std::vector<std::string>& _journal;
};

class FrameLoopTest : public EngineFixture {
protected:
    std::vector<std::string> journal;
    std::vector<Subscription> streams;
};

// The NextFrame routine is started with the other two but is absent from the first list: its wait
// began before the frame and does not end in it. The other two waits do end in that frame, each
// after the stream of its own phase.
TEST_F(FrameLoopTest, OneFrameRunsTheStepsInContractOrder) {
    SetFrameTime(0.02f); // exactly one physics step per frame
    StepProbe& probe = Create("probe").Add<StepProbe>(journal);
    streams.push_back(EveryPhysicsStep(GetEngine(), [this] { journal.push_back("physics stream"); }));
    streams.push_back(EveryFrame(GetEngine(), [this] { journal.push_back("frame stream"); }));
    streams.push_back(AfterEveryFrame(GetEngine(), [this] { journal.push_back("after-frame stream"); }));
    probe.StartRoutine(&StepProbe::WaitNextFrame);
    probe.StartRoutine(&StepProbe::WaitPhysicsStep);
    probe.StartRoutine(&StepProbe::WaitEndOfFrame);
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("OnStart", "OnPhysicsStep", "physics stream", "routine PhysicsStep", "OnUpdate",
                                     "frame stream", "OnAfterUpdate", "after-frame stream", "routine EndOfFrame"));
    journal.clear();
    Destroy(probe.Owner());
    RunFrames(1);
    // Only the last entry is compared, because the streams belong to the engine and keep writing
    // after the probe is destroyed.
    EXPECT_EQ(journal.back(), "OnDestroy");
}

// Between two frames the clock already names the coming frame, so a wait begun
// there counts that frame as its own and resumes in the one after.
TEST_F(FrameLoopTest, NextFrameAwaitedBetweenFramesSkipsTheComingFrame) {
    SetFrameTime(0.01f); // one physics step every other frame
    StepProbe& probe = Create("probe").Add<StepProbe>(journal);
    RunFrames(1);
    journal.clear();
    probe.StartRoutine(&StepProbe::WaitNextFrame);
    RunFrames(2);
    EXPECT_THAT(journal, ElementsAre("OnPhysicsStep", "OnUpdate", "OnAfterUpdate", "OnUpdate", "routine NextFrame",
                                     "OnAfterUpdate"));
}

// A frame of 1 s counts as 0.333 s, and 0.333 / 0.02 = 16.65 gives 16 whole steps. The two later
// frames add 0.1 s, which is 5 steps; a remainder of 0.013 s from the long frame would make it
// 5.65 and still give 5.
TEST_F(FrameLoopTest, PhysicsStepsAreCappedPerFrame) {
    int steps = 0;
    streams.push_back(EveryPhysicsStep(GetEngine(), [&steps] { ++steps; }));
    SetFrameTime(1.0f);
    RunFrames(1);
    EXPECT_EQ(steps, 16) << "0.333 s of catch-up at 0.02 s a step";
    steps = 0;
    SetFrameTime(0.05f); // 2.5 steps: the half step carries over
    RunFrames(2);
    EXPECT_EQ(steps, 5);
}

TEST_F(FrameLoopTest, TimeAdvancesInStepTenAndScalesWithTimeScale) {
    // Starts at -1 so that reading 0.0 later proves the callback ran.
    double seenInUpdate = -1;
    streams.push_back(
        EveryFrame(GetEngine(), [this, &seenInUpdate] { seenInUpdate = GetEngine().Time().SinceStart(); }));
    SetFrameTime(0.1f);
    RunFrames(1);
    EXPECT_DOUBLE_EQ(seenInUpdate, 0.0);
    GetEngine().Time().SetTimeScale(0.5f);
    RunFrames(1);
    EXPECT_NEAR(seenInUpdate, 0.1, 1e-6);
    RunFrames(1);
    EXPECT_NEAR(seenInUpdate, 0.15, 1e-6);
    EXPECT_NEAR(GetEngine().Time().UnscaledSinceStart(), 0.3, 1e-6);
    EXPECT_EQ(GetEngine().Time().FrameCount(), 3);
}

// The callbacks add 1, 10 and 100, so the sum tells which timers fired and how often. With frames
// of 0.05 s, the zero delay fires in the second frame and the 0.1 s delay in the third, when the
// clock reads 0.1; the five extra frames would expose a repeat.
TEST_F(FrameLoopTest, AfterFiresOnceOnScaledTimeAndNeverInItsOwnFrame) {
    int fired = 0;
    Subscription now = After(GetEngine(), 0.0f, [&fired] { ++fired; });
    Subscription later = After(GetEngine(), 0.1f, [&fired] { fired += 10; });
    Subscription cancelled = After(GetEngine(), 0.05f, [&fired] { fired += 100; });
    cancelled.Dispose();
    SetFrameTime(0.05f);
    RunFrames(1);
    EXPECT_EQ(fired, 0);
    RunFrames(1);
    EXPECT_EQ(fired, 1);
    RunFrames(1);
    EXPECT_EQ(fired, 11);
    RunFrames(5);
    EXPECT_EQ(fired, 11);
}

TEST_F(FrameLoopTest, AThrowingTimerOrHookEndsOnlyItsOwnCall) {
    // Due timers leave the list before they fire: one that threw used to take
    // the rest of its pass with it, and a non-standard exception from a hook
    // went straight through the frame.
    int fired = 0;
    Subscription broken = After(GetEngine(), 0.0f, [] { throw std::runtime_error("timer broke"); });
    Subscription kept = After(GetEngine(), 0.0f, [&fired] { ++fired; });
    struct Thrower : Component {
        int updates = 0;
        void OnUpdate() override {
            ++updates;
            throw 7;
        }
    };
    // Created before the probe, so its exception is thrown ahead of the probe's OnUpdate in the
    // pass.
    Thrower& thrower = Create("thrower").Add<Thrower>();
    Create("probe").Add<StepProbe>(journal);
    RunFrames(2);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(thrower.updates, 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "OnUpdate"), 2);
    std::vector<std::string> errors = TakeErrors();
    // One error from the timer, which fires once, and one from each of the two throwing updates.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_THAT(errors, ::testing::Contains(::testing::HasSubstr("timer broke")));
    EXPECT_THAT(errors, ::testing::Contains(::testing::HasSubstr("OnUpdate: an exception of unknown type")));
}

TEST_F(FrameLoopTest, DelayedDestroyWaitsForScaledTime) {
    SceneObject& object = Create("doomed");
    Ref<SceneObject> ref(object);
    Destroy(object, 0.5f);
    RunSeconds(0.45f);
    EXPECT_TRUE(ref);
    RunSeconds(0.1f);
    EXPECT_FALSE(ref);
}

// Stops on deactivation for a component's own routines, not for the other two owners.
TEST_F(FrameLoopTest, DeactivationStopsOnlyComponentRoutines) {
    SceneObject& object = Create("owner");
    StepProbe& probe = object.Add<StepProbe>(journal);
    int owned = 0, tied = 0, dispatched = 0;
    // The counter is passed as a parameter because a coroutine copies its parameters into its own
    // frame, whereas lambda captures stay in the closure object. The first increment runs inside
    // the starting call, before any wait, so each count is already 1 when the object is
    // deactivated.
    auto counter = [](int* count) -> Routine {
        while (true) {
            ++*count;
            co_await NextFrame();
        }
    };
    probe.StartRoutine(counter, &owned);
    RunCancellable(GetEngine(), counter, &tied).OwnedBy(probe);
    Dispatcher::Run(GetEngine().Scheduler(), counter, &dispatched);
    object.SetActive(false);
    RunFrames(3); // the first of these frames is the one the waits began in
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(tied, 3);
    EXPECT_EQ(dispatched, 3);
    Destroy(object);
    RunFrames(1);
    EXPECT_EQ(tied, 3) << "the tied routine ends with its component";
    // The dispatched routine loops forever and has no owner to end it, so it is stopped by hand.
    GetEngine().Scheduler().StopAll();
}

TEST_F(FrameLoopTest, StartRoutineOnAnInactiveObjectStartsNothingAndSaysSo) {
    SceneObject& object = Create("sleeping");
    StepProbe& probe = object.Add<StepProbe>(journal);
    object.SetActive(false);
    EXPECT_FALSE(probe.StartRoutine(&StepProbe::WaitNextFrame));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(FrameLoopTest, RoutineWhoseObjectDiesUnderItEndsQuietly) {
    SceneObject& target = Create("target");
    Ref<SceneObject> ref(target);
    bool sawItGone = false;
    Dispatcher::Run(GetEngine().Scheduler(), [ref, &sawItGone]() -> Routine {
        co_await Seconds(0.1f);
        // The flag starts false, so finding it true shows both that the routine resumed and that
        // its Ref saw the object gone.
        sawItGone = !ref;
    });
    Destroy(target);
    RunSeconds(0.2f);
    EXPECT_TRUE(sawItGone);
}

} // namespace
} // namespace engine::testing
