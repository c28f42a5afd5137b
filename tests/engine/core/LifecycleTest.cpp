/*
 * Pins down the order of component hooks when objects are created, released, activated, disabled
 * and destroyed. Most cases are rows of a table: an action drives the engine while recorders write
 * label.Hook lines to a journal, which must then equal the expected list exactly. Lines starting
 * with two dashes are markers pushed by the action itself, to separate what happened inside a call
 * from what happened in a later frame. Two cases that also check state between steps are written
 * as separate tests.
 */
#include "Recorder.h"

#include "engine/core/Objects.h"
#include "engine/testing/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::testing {
namespace {

using Journal = std::vector<std::string>;

// A frame of 1/60 s is shorter than the 0.02 s physics step, so the first frame holds no step and
// the second, at 0.033 s in total, holds one. Expected lists depend on this: a changed length
// would add or remove OnPhysicsStep lines.
void Frame(Engine& engine) {
    engine.Frame(1.0f / 60.0f);
}

// An object built held (as a scene file builds it), woken later by Release.
SceneObject& Held(Engine& engine, const std::string& name) {
    return engine.Scenes().ActiveScene().CreateRoot(name, true);
}

// Taking the vector by value lets callers pass a braced list. All roots go into one call because
// the hooks are ordered across the whole batch, and the position in the list settles ties.
void Release(Engine& engine, std::vector<SceneObject*> roots) {
    engine.GetLifecycle().Release(roots);
}

// Turns off the recording of tick hooks, while create, enable, start, disable and destroy are
// still written. It returns the same recorder, so it can wrap an Add call.
Recorder& Quiet(Recorder& recorder) {
    recorder.recordTicks = false;
    return recorder;
}

struct Scenario {
    std::string name;
    std::function<void(Engine&, Journal&)> act;
    Journal expected;
};

// GoogleTest finds this operator when it prints a parameter; without it, a failure would show the
// raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Scenario& scenario) {
    return out << scenario.name;
}

// The journal outlives the engine: teardown destroys the recorders, which still write.
class LifecycleScenarioTest : public EngineFixture, public ::testing::WithParamInterface<Scenario> {
protected:
    Journal journal;
};

// The comparison comes before teardown, so hooks called while the engine shuts down are not part
// of the expected lists.
TEST_P(LifecycleScenarioTest, CallsHooksInOrder) {
    GetParam().act(GetEngine(), journal);
    EXPECT_THAT(journal, ::testing::ElementsAreArray(GetParam().expected));
}

const Scenario scenarios[] = {
    {"AddOnActiveObjectWakesAtOnceAndStartsNextFrame",
     [](Engine& engine, Journal& j) {
         SceneObject& a = CreateObject(engine, "a");
         a.Add<Recorder>(j, "a");
         j.push_back("--added");
         Frame(engine);
     },
     {"a.OnCreate", "a.OnEnable", "--added", "a.OnStart", "a.OnUpdate", "a.OnAfterUpdate"}},

    {"ScenePassSkipsObjectSwitchedOffByEarlierOnCreate",
     [](Engine& engine, Journal& j) {
         SceneObject& x = Held(engine, "x");
         SceneObject& y = Held(engine, "y");
         // The action can be set after Add because x is held. On an active object Add calls
         // OnCreate at once, before the assignment. The action switches y off before the pass
         // reaches it, so y wakes only at the later SetActive.
         x.Add<Recorder>(j, "x").onCreate = [&y](Recorder&) { y.SetActive(false); };
         y.Add<Recorder>(j, "y");
         Release(engine, {&x, &y});
         j.push_back("--released");
         y.SetActive(true);
     },
     {"x.OnCreate", "x.OnEnable", "--released", "y.OnCreate", "y.OnEnable"}},

    {"ScenePassOrdersByExecutionOrderThenFileOrder",
     [](Engine& engine, Journal& j) {
         SceneObject& x = Held(engine, "x");
         SceneObject& y = Held(engine, "y");
         Quiet(x.Add<Recorder>(j, "x"));
         // The order -5 puts this component ahead of x although its object is released second. The
         // other two tie and follow the release order, so the two components of y are split by x.
         // OnStart follows the same sequence.
         Quiet(y.Add<Recorder>(j, "early", -5));
         Quiet(y.Add<Recorder>(j, "y"));
         Release(engine, {&x, &y});
         Frame(engine);
     },
     {"early.OnCreate", "early.OnEnable", "x.OnCreate", "x.OnEnable", "y.OnCreate", "y.OnEnable", "early.OnStart",
      "x.OnStart", "y.OnStart"}},

    {"DestroyInOnCreateNeverStarts",
     [](Engine& engine, Journal& j) {
         SceneObject& a = Held(engine, "a");
         // The object is destroyed before it was enabled, so OnDestroy comes without OnEnable or
         // OnDisable. The second frame shows that nothing follows later.
         a.Add<Recorder>(j, "a").onCreate = [](Recorder& self) { Destroy(self.Owner()); };
         Release(engine, {&a});
         Frame(engine);
         Frame(engine);
     },
     {"a.OnCreate", "a.OnDestroy"}},

    {"DestroyFromOnDestroyIsProcessedInTheSameStep",
     [](Engine& engine, Journal& j) {
         SceneObject& a = CreateObject(engine, "a");
         SceneObject& b = CreateObject(engine, "b");
         Quiet(b.Add<Recorder>(j, "b"));
         Recorder& ra = Quiet(a.Add<Recorder>(j, "a"));
         // b is destroyed from inside the destruction of a, and a single frame then brings the
         // hooks of both. An engine that put b off to the next frame would leave it to be found by
         // FindFirst.
         ra.onDestroy = [&b](Recorder&) { Destroy(b); };
         Frame(engine);
         j.push_back("--started");
         Destroy(a);
         Frame(engine);
         j.push_back(FindFirst<Recorder>(engine) == nullptr ? "--none left" : "--some left");
     },
     {"b.OnCreate", "b.OnEnable", "a.OnCreate", "a.OnEnable", "b.OnStart", "a.OnStart", "--started", "a.OnDisable",
      "a.OnDestroy", "b.OnDisable", "b.OnDestroy", "--none left"}},

    {"OnStartActivatingAnotherObjectStartsItInTheSamePhase",
     [](Engine& engine, Journal& j) {
         SceneObject& b = CreateObject(engine, "b");
         b.SetActive(false);
         b.Add<Recorder>(j, "b");
         SceneObject& a = CreateObject(engine, "a");
         // Activating b runs its OnCreate and OnEnable inside the OnStart of a, and its OnStart
         // follows before any update. The recorder of b was added first, and b ticks ahead of a
         // although it starts after it.
         a.Add<Recorder>(j, "a").onStart = [&b](Recorder&) { b.SetActive(true); };
         Frame(engine);
     },
     {"a.OnCreate", "a.OnEnable", "a.OnStart", "b.OnCreate", "b.OnEnable", "b.OnStart", "b.OnUpdate", "a.OnUpdate",
      "b.OnAfterUpdate", "a.OnAfterUpdate"}},

    {"DeactivateAndReactivateDoNotRepeatCreateOrStart",
     [](Engine& engine, Journal& j) {
         SceneObject& a = CreateObject(engine, "a");
         Quiet(a.Add<Recorder>(j, "a"));
         Frame(engine);
         a.SetActive(false);
         Frame(engine);
         a.SetActive(true);
         Frame(engine);
     },
     {"a.OnCreate", "a.OnEnable", "a.OnStart", "a.OnDisable", "a.OnEnable"}},

    {"DisabledComponentIsCreatedButStartsOnlyWhenEnabled",
     [](Engine& engine, Journal& j) {
         SceneObject& a = CreateObject(engine, "a");
         // Switched off before Add, so that the component can be disabled before its first hook.
         // Activation then calls OnCreate alone; enabling calls OnEnable at once, and OnStart
         // waits for the next frame.
         a.SetActive(false);
         Recorder& r = Quiet(a.Add<Recorder>(j, "a"));
         r.SetEnabled(false);
         a.SetActive(true);
         Frame(engine);
         j.push_back("--frame");
         r.SetEnabled(true);
         Frame(engine);
     },
     {"a.OnCreate", "--frame", "a.OnEnable", "a.OnStart"}},

    {"DestroyedComponentIsSilencedAtOnce",
     [](Engine& engine, Journal& j) {
         SceneObject& a = CreateObject(engine, "a");
         Recorder& first = a.Add<Recorder>(j, "first");
         Recorder& second = a.Add<Recorder>(j, "second");
         first.recordTicks = false;
         second.recordTicks = false;
         Frame(engine);
         // Ticks are recorded from the second frame on, which is also the first with a physics
         // step. There second still gets its physics step, but its OnUpdate, due after that of
         // first, is dropped.
         first.recordTicks = true;
         second.recordTicks = true;
         first.onUpdate = [&second](Recorder& self) {
             Destroy(second);
             self.onUpdate = nullptr;
             // Keeps the OnAfterUpdate of first out of the journal.
             self.recordTicks = false;
         };
         Frame(engine);
     },
     {"first.OnCreate", "first.OnEnable", "second.OnCreate", "second.OnEnable", "first.OnStart", "second.OnStart",
      "first.OnPhysicsStep", "second.OnPhysicsStep", "first.OnUpdate", "second.OnDisable", "second.OnDestroy"}},

    {"ChildrenAreDestroyedWithTheirParentAndInactiveOnesGetNoHooks",
     [](Engine& engine, Journal& j) {
         SceneObject& parent = CreateObject(engine, "parent");
         SceneObject& child = CreateObject(engine, "child", &parent);
         SceneObject& sleeper = CreateObject(engine, "sleeper", &parent);
         // Never active, so its recorder never gets OnCreate and, for the same reason, no
         // OnDestroy when the parent goes.
         sleeper.SetActive(false);
         Quiet(child.Add<Recorder>(j, "child"));
         Quiet(sleeper.Add<Recorder>(j, "sleeper"));
         Frame(engine);
         Destroy(parent);
         Frame(engine);
     },
     {"child.OnCreate", "child.OnEnable", "child.OnStart", "child.OnDisable", "child.OnDestroy"}},

    {"DeactivatingAnAncestorDisablesTheSubtree",
     [](Engine& engine, Journal& j) {
         SceneObject& root = CreateObject(engine, "root");
         SceneObject& child = CreateObject(engine, "child", &root);
         Quiet(root.Add<Recorder>(j, "root"));
         Quiet(child.Add<Recorder>(j, "child"));
         // No frame is run: OnDisable reaches root and then child inside this call. The child
         // keeps its own active flag and is inactive only through its ancestor.
         root.SetActive(false);
         j.push_back(child.ActiveInTree() ? "--child active" : "--child inactive");
         j.push_back(child.ActiveSelf() ? "--child self on" : "--child self off");
     },
     {"root.OnCreate", "root.OnEnable", "child.OnCreate", "child.OnEnable", "root.OnDisable", "child.OnDisable",
      "--child inactive", "--child self on"}},
};

INSTANTIATE_TEST_SUITE_P(Scenarios, LifecycleScenarioTest, ::testing::ValuesIn(scenarios),
                         [](const ::testing::TestParamInfo<Scenario>& info) { return info.param.name; });

class LifecycleTest : public EngineFixture {
protected:
    Journal journal;
};

TEST_F(LifecycleTest, ComponentsOfInactiveObjectsAreReachableBeforeTheirOnCreate) {
    SceneObject& a = Create("a");
    a.SetActive(false);
    Recorder& recorder = a.Add<Recorder>(journal, "a");
    EXPECT_EQ(a.Get<Recorder>(), &recorder);
    EXPECT_TRUE(journal.empty());
    RunFrames(2);
    EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, NoTickBeforeOnStartForObjectsCreatedDuringUpdate) {
    SceneObject& spawner = Create("spawner");
    Recorder& r = spawner.Add<Recorder>(journal, "spawner");
    r.recordTicks = false;
    r.onUpdate = [this](Recorder& self) {
        CreateObject(GetEngine(), "late").Add<Recorder>(journal, "late");
        self.onUpdate = nullptr;
    };
    // Drops the create and enable lines that Add wrote for the spawner itself.
    journal.clear();
    RunFrames(1);
    EXPECT_THAT(journal, ::testing::ElementsAre("spawner.OnStart", "late.OnCreate", "late.OnEnable"))
        << "an object made in step 5 must not tick before it starts";
    RunFrames(1); // the second frame also holds the first physics step
    EXPECT_THAT(journal, ::testing::ElementsAre("spawner.OnStart", "late.OnCreate", "late.OnEnable", "late.OnStart",
                                                "late.OnPhysicsStep", "late.OnUpdate", "late.OnAfterUpdate"));
}

} // namespace
} // namespace engine::testing
