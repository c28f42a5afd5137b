#include "engine/core/TickList.h"

#include "engine/core/Objects.h"
#include "engine/testing/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine::testing {
namespace {

using Journal = std::vector<std::string>;

// Writes "label.Hook" for its start and each ticking hook, and runs the action
// given for a hook inside its first call of that hook.
class Ticker : public Component {
public:
    Ticker(Journal& journal, std::string label, int executionOrder = 0)
        : _journal(&journal), _label(std::move(label)), _executionOrder(executionOrder) {}

    std::function<void()> duringStart, duringPhysicsStep, duringUpdate, duringAfterUpdate;

    int ExecutionOrder() const override { return _executionOrder; }
    void OnStart() override { Note("OnStart", &duringStart); }
    void OnPhysicsStep() override { Note("OnPhysicsStep", &duringPhysicsStep); }
    void OnUpdate() override { Note("OnUpdate", &duringUpdate); }
    void OnAfterUpdate() override { Note("OnAfterUpdate", &duringAfterUpdate); }
    void OnDisable() override { Note("OnDisable", nullptr); }
    void OnDestroy() override { Note("OnDestroy", nullptr); }

private:
    void Note(const char* hook, std::function<void()>* action) {
        _journal->push_back(_label + "." + hook);
        if (action != nullptr && *action) {
            auto once = std::move(*action);
            *action = nullptr;
            once();
        }
    }

    Journal* _journal;
    std::string _label;
    int _executionOrder;
};

// Overrides one ticking hook only: it must keep that one after the others let it go.
class AfterUpdateOnly : public Component {
public:
    explicit AfterUpdateOnly(Journal& journal) : _journal(&journal) {}
    void OnAfterUpdate() override { _journal->push_back("after-only.OnAfterUpdate"); }

private:
    Journal* _journal;
};

// One physics step a frame, so every frame runs all three passes.
constexpr float FrameSeconds = 0.02f;

void Frame(Engine& engine, Journal& journal, const std::string& label) {
    journal.push_back("--" + label);
    engine.Frame(FrameSeconds);
}

struct TickScenario {
    std::string name;
    // Sets up "a" (started) and arms the action; returns after the frames it runs.
    std::function<void(Engine&, Journal&)> act;
    Journal expected;
};

std::ostream& operator<<(std::ostream& out, const TickScenario& scenario) {
    return out << scenario.name;
}

// "a" is started in a first frame that the journal does not show.
Ticker& StartedTicker(Engine& engine, Journal& journal, const std::string& label, int executionOrder = 0) {
    Ticker& ticker = CreateObject(engine, label).Add<Ticker>(journal, label, executionOrder);
    engine.Frame(FrameSeconds);
    journal.clear();
    return ticker;
}

Ticker& AddTicker(Engine& engine, Journal& journal, const std::string& label, int executionOrder = 0) {
    return CreateObject(engine, label).Add<Ticker>(journal, label, executionOrder);
}

class TickPassScenarioTest : public EngineFixture, public ::testing::WithParamInterface<TickScenario> {
protected:
    Journal journal;
};

TEST_P(TickPassScenarioTest, FollowsThePassRule) {
    GetParam().act(GetEngine(), journal);
    EXPECT_THAT(journal, ::testing::ElementsAreArray(GetParam().expected));
}

const TickScenario tickScenarios[] = {
    // The start phase repeats until nothing is pending: what a start makes starts in the same phase.
    {"AddedDuringStartStartsInTheSamePhase",
     [](Engine& engine, Journal& j) {
         Ticker& a = AddTicker(engine, j, "a");
         a.duringStart = [&engine, &j] { AddTicker(engine, j, "b"); };
         Frame(engine, j, "1");
     },
     {"--1", "a.OnStart", "b.OnStart", "a.OnPhysicsStep", "b.OnPhysicsStep", "a.OnUpdate", "b.OnUpdate",
      "a.OnAfterUpdate", "b.OnAfterUpdate"}},
    // Destroyed while waiting for its start: it never starts nor ticks.
    {"DestroyedDuringStartBeforeItsOwnNeverStarts",
     [](Engine& engine, Journal& j) {
         Ticker& a = AddTicker(engine, j, "a");
         Ticker& b = AddTicker(engine, j, "b");
         a.duringStart = [&b] { Destroy(b); };
         Frame(engine, j, "1");
     },
     {"--1", "a.OnStart", "a.OnPhysicsStep", "a.OnUpdate", "a.OnAfterUpdate", "b.OnDisable", "b.OnDestroy"}},
    // Objects made during the physics steps start in the second start phase, before the updates.
    {"AddedDuringPhysicsStepStartsBeforeTheUpdatesOfThatFrame",
     [](Engine& engine, Journal& j) {
         Ticker& a = StartedTicker(engine, j, "a");
         a.duringPhysicsStep = [&engine, &j] { AddTicker(engine, j, "b"); };
         Frame(engine, j, "1");
     },
     {"--1", "a.OnPhysicsStep", "b.OnStart", "a.OnUpdate", "b.OnUpdate", "a.OnAfterUpdate", "b.OnAfterUpdate"}},
    // Made in steps 5-9: no tick of any pass before the start phase of the next frame.
    {"AddedDuringUpdateStartsNextFrame",
     [](Engine& engine, Journal& j) {
         Ticker& a = StartedTicker(engine, j, "a");
         a.duringUpdate = [&engine, &j] { AddTicker(engine, j, "b"); };
         Frame(engine, j, "1");
         Frame(engine, j, "2");
     },
     {"--1", "a.OnPhysicsStep", "a.OnUpdate", "a.OnAfterUpdate", "--2", "b.OnStart", "a.OnPhysicsStep",
      "b.OnPhysicsStep", "a.OnUpdate", "b.OnUpdate", "a.OnAfterUpdate", "b.OnAfterUpdate"}},
    {"AddedDuringAfterUpdateStartsNextFrame",
     [](Engine& engine, Journal& j) {
         Ticker& a = StartedTicker(engine, j, "a");
         a.duringAfterUpdate = [&engine, &j] { AddTicker(engine, j, "b"); };
         Frame(engine, j, "1");
         Frame(engine, j, "2");
     },
     {"--1", "a.OnPhysicsStep", "a.OnUpdate", "a.OnAfterUpdate", "--2", "b.OnStart", "a.OnPhysicsStep",
      "b.OnPhysicsStep", "a.OnUpdate", "b.OnUpdate", "a.OnAfterUpdate", "b.OnAfterUpdate"}},
    // Destroyed: silenced from the call on, later in the same pass too; freed in step 10.
    {"DestroyedLaterInThePassGetsNoFurtherHook",
     [](Engine& engine, Journal& j) {
         Ticker& a = StartedTicker(engine, j, "a");
         Ticker& b = StartedTicker(engine, j, "b");
         a.duringUpdate = [&b] { Destroy(b); };
         Frame(engine, j, "1");
         Frame(engine, j, "2");
     },
     {"--1", "a.OnPhysicsStep", "b.OnPhysicsStep", "a.OnUpdate", "a.OnAfterUpdate", "b.OnDisable", "b.OnDestroy", "--2",
      "a.OnPhysicsStep", "a.OnUpdate", "a.OnAfterUpdate"}},
    {"DestroyedDuringPhysicsStepGetsNoFurtherHook",
     [](Engine& engine, Journal& j) {
         Ticker& a = StartedTicker(engine, j, "a");
         Ticker& b = StartedTicker(engine, j, "b");
         a.duringPhysicsStep = [&b] { Destroy(b); };
         Frame(engine, j, "1");
     },
     {"--1", "a.OnPhysicsStep", "a.OnUpdate", "a.OnAfterUpdate", "b.OnDisable", "b.OnDestroy"}},
    {"DestroyedDuringAfterUpdateGetsNoFurtherHook",
     [](Engine& engine, Journal& j) {
         Ticker& a = StartedTicker(engine, j, "a");
         Ticker& b = StartedTicker(engine, j, "b");
         a.duringAfterUpdate = [&b] { Destroy(b); };
         Frame(engine, j, "1");
     },
     {"--1", "a.OnPhysicsStep", "b.OnPhysicsStep", "a.OnUpdate", "b.OnUpdate", "a.OnAfterUpdate", "b.OnDisable",
      "b.OnDestroy"}},
    {"DestroyedEarlierInThePassMissesTheLaterPasses",
     [](Engine& engine, Journal& j) {
         Ticker& a = StartedTicker(engine, j, "a");
         Ticker& b = StartedTicker(engine, j, "b");
         b.duringPhysicsStep = [&a] { Destroy(a); };
         Frame(engine, j, "1");
     },
     {"--1", "a.OnPhysicsStep", "b.OnPhysicsStep", "b.OnUpdate", "b.OnAfterUpdate", "a.OnDisable", "a.OnDestroy"}},
    // Disabled during a pass: skipped in the rest of it; enabled again, it ticks on.
    {"DisabledDuringThePassIsSkippedUntilEnabled",
     [](Engine& engine, Journal& j) {
         Ticker& a = StartedTicker(engine, j, "a");
         Ticker& b = StartedTicker(engine, j, "b");
         a.duringUpdate = [&b] { b.SetEnabled(false); };
         Frame(engine, j, "1");
         b.SetEnabled(true);
         Frame(engine, j, "2");
     },
     {"--1", "a.OnPhysicsStep", "b.OnPhysicsStep", "a.OnUpdate", "b.OnDisable", "a.OnAfterUpdate", "--2",
      "a.OnPhysicsStep", "b.OnPhysicsStep", "a.OnUpdate", "b.OnUpdate", "a.OnAfterUpdate", "b.OnAfterUpdate"}},
    // A lower execution order started later still ticks first in every pass.
    {"LaterStartWithLowerOrderTicksFirst",
     [](Engine& engine, Journal& j) {
         StartedTicker(engine, j, "a");
         AddTicker(engine, j, "early", -1);
         Frame(engine, j, "1");
     },
     {"--1", "early.OnStart", "early.OnPhysicsStep", "a.OnPhysicsStep", "early.OnUpdate", "a.OnUpdate",
      "early.OnAfterUpdate", "a.OnAfterUpdate"}},
    {"OneOverriddenHookIsKeptAfterTheOthersAreLeft",
     [](Engine& engine, Journal& j) {
         CreateObject(engine, "after-only").Add<AfterUpdateOnly>(j);
         Frame(engine, j, "1");
         Frame(engine, j, "2");
         Frame(engine, j, "3");
     },
     {"--1", "after-only.OnAfterUpdate", "--2", "after-only.OnAfterUpdate", "--3", "after-only.OnAfterUpdate"}},
};

INSTANTIATE_TEST_SUITE_P(Scenarios, TickPassScenarioTest, ::testing::ValuesIn(tickScenarios),
                         [](const ::testing::TestParamInfo<TickScenario>& info) { return info.param.name; });

} // namespace
} // namespace engine::testing
