/*
 * Checks how a machine moves from closed to open to built, and how it restores that state from the
 * preferences on its next start. The tests load machines with two forms, attach a MachineLog
 * before the first frame, drive OpenMachine and CreateMachine, and compare the logged events, the
 * stored keys and the visible form. The parameterised cases cover combinations of stored values
 * and authored defaults.
 */
#include "machines/Machine.h"

#include "machines/MachineScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

using nestwild::machines::Machine;

namespace machines::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A key is "Machine_", the object's name and the flag's name, so these two fit only a machine
// loaded as "Gate".
constexpr const char* IsOpenKey = "Machine_GateIsOpen";
constexpr const char* IsCreatedKey = "Machine_GateIsCreated";

class MachineTest : public MachineScene {};

struct ReplayCase {
    std::string name;
    // nullopt leaves the key unwritten, which is not the same as a stored 0: a fresh machine must
    // end with both keys still absent.
    std::optional<int> storedOpen;
    std::optional<int> storedCreated;
    // Pasted behind the Machine's other fields, so a value that is not empty needs its leading
    // comma.
    std::string defaults; // further Machine fields
    bool open;
    bool created;
    std::vector<std::string> events;
    // What the store holds after the start; nullopt: the key stays absent.
    std::optional<int> keptOpen;
    std::optional<int> keptCreated;

    friend void PrintTo(const ReplayCase& c, std::ostream* os) { *os << c.name; }
};

class MachineReplayTest : public MachineTest, public ::testing::WithParamInterface<ReplayCase> {};

// Every start replays the stored transition with its events, its message and a
// save, so the components that follow machines rebuild themselves from it.
TEST_P(MachineReplayTest, ReplaysTheStoredStateOnStart) {
    const ReplayCase& c = GetParam();
    if (c.storedOpen) {
        Preferences().SetInt(IsOpenKey, *c.storedOpen);
    }
    if (c.storedCreated) {
        Preferences().SetInt(IsCreatedKey, *c.storedCreated);
    }
    Machine& machine = LoadMachine("Gate", c.defaults);
    EXPECT_EQ(machine.SaveKeyPrefix(), "Machine_Gate");
    MachineLog log;
    // The replay comes with the machine's start, in the first frame; a log attached after
    // RunFrames would miss it.
    log.Watch(machine);

    RunFrames(3);

    EXPECT_EQ(machine.IsOpen(), c.open);
    EXPECT_EQ(machine.IsCreated(), c.created);
    EXPECT_EQ(log.events, c.events);
    // StoredInt answers -1 for an absent key, so HasKey is asked first to tell absence from a
    // value.
    EXPECT_EQ(HasKey(IsOpenKey) ? std::optional<int>(StoredInt(IsOpenKey)) : std::nullopt, c.keptOpen);
    EXPECT_EQ(HasKey(IsCreatedKey) ? std::optional<int>(StoredInt(IsCreatedKey)) : std::nullopt, c.keptCreated);
    // A built machine still counts as open, but its open form gives way to the built one, hence
    // the extra condition.
    EXPECT_EQ(OpenFormShown(machine), c.open && !c.created);
    EXPECT_EQ(BuiltFormShown(machine), c.created);
}

// A row reads: name, stored open and created, defaults, then the expected open, created, events
// and kept keys. For example, DefaultOpenOverStoredClosed starts from 0 and 0, is opened by its
// default, raises "open" and leaves 1 and 0 in the store.
INSTANTIATE_TEST_SUITE_P(
    StoredStates, MachineReplayTest,
    ::testing::Values(
        ReplayCase{"FreshStaysClosedAndSavesNothing", {}, {}, "", false, false, {}, {}, {}},
        ReplayCase{"StoredOpen", 1, 0, "", true, false, {"open"}, 1, 0},
        ReplayCase{"StoredCreated", 1, 1, "", true, true, {"create", "message"}, 1, 1},
        // The invariant holds even for a store that lost the open key.
        ReplayCase{"CreatedWithoutOpenKey", {}, 1, "", true, true, {"create", "message"}, 1, 1},
        // Only exactly 1 is true; nothing is saved for a machine that stays closed.
        ReplayCase{"OpenHoldingTwoReadsFalse", 2, 0, "", false, false, {}, 2, 0},
        // Defaults only add: stored data never closes a default-open machine.
        ReplayCase{"DefaultOpenOverStoredClosed", 0, 0, R"(, "_defaultOpen": true)", true, false, {"open"}, 1, 0},
        ReplayCase{
            "DefaultOpenOverStoredCreated", 1, 1, R"(, "_defaultOpen": true)", true, true, {"create", "message"}, 1, 1},
        ReplayCase{
            "DefaultCreatedFresh", {}, {}, R"(, "_defaultCreated": true)", true, true, {"create", "message"}, 1, 1}),
    [](const auto& info) { return info.param.name; });

TEST_F(MachineTest, OpenThenCreateShowsEachFormInTurnAndSavesEachStep) {
    Machine& machine = LoadMachine("Gate");
    MachineLog log;
    log.Watch(machine);
    RunFrames(2);
    EXPECT_FALSE(OpenFormShown(machine));
    EXPECT_FALSE(BuiltFormShown(machine));

    machine.OpenMachine();
    EXPECT_THAT(log.events, ElementsAre("open")) << "raised inside the call";
    EXPECT_EQ(StoredInt(IsOpenKey), 1);
    // Opening writes both keys: the created key was absent before and now holds 0.
    EXPECT_EQ(StoredInt(IsCreatedKey), 0);
    RunFrames(2);
    EXPECT_TRUE(OpenFormShown(machine));

    machine.CreateMachine();
    EXPECT_THAT(log.events, ElementsAre("open", "create", "message"));
    EXPECT_EQ(StoredInt(IsCreatedKey), 1);
    RunFrames(3);
    EXPECT_FALSE(OpenFormShown(machine)) << "the open form goes when the machine is built";
    EXPECT_TRUE(BuiltFormShown(machine));
}

// Opening an open machine repeats its steps (the form replays its appearance and
// the event comes again); opening a built one does nothing at all; building has
// no guard either.
TEST_F(MachineTest, RepeatedCallsRepeatExceptOpeningABuiltMachine) {
    Machine& machine = LoadMachine("Gate");
    MachineLog log;
    log.Watch(machine);
    RunFrames(1);

    machine.OpenMachine();
    machine.OpenMachine();
    EXPECT_THAT(log.events, ElementsAre("open", "open"));

    machine.CreateMachine();
    machine.CreateMachine();
    EXPECT_THAT(log.events, ElementsAre("open", "open", "create", "message", "create", "message"));

    // With the key gone, a save made by the next call would show, because it would bring the key
    // back.
    Preferences().DeleteKey(IsOpenKey);
    machine.OpenMachine();
    // Two openings plus two creations of two entries each make 6, so the last call added none.
    EXPECT_EQ(log.events.size(), 6u);
    EXPECT_TRUE(machine.IsCreated());
    EXPECT_FALSE(HasKey(IsOpenKey)) << "nothing is saved either";
}

TEST_F(MachineTest, AnOpenedMachineComesBackOpenAfterARelaunch) {
    const std::string scene = R"({"objects": [)" + MachineEntry("Gate") + "," + MachineEntry("Shed") + "]}";
    auto roots = Load(scene);
    RunFrames(1);
    roots.at(0)->Get<Machine>()->OpenMachine();
    // Shed is built without having been opened, and its replay after the restart has no "open"
    // entry.
    roots.at(1)->Get<Machine>()->CreateMachine();

    Restart();
    roots = Load(scene);
    Machine& gate = *roots.at(0)->Get<Machine>();
    Machine& shed = *roots.at(1)->Get<Machine>();
    MachineLog gateLog;
    gateLog.Watch(gate);
    MachineLog shedLog;
    shedLog.Watch(shed);
    RunFrames(3);

    EXPECT_THAT(gateLog.events, ElementsAre("open"));
    EXPECT_THAT(shedLog.events, ElementsAre("create", "message"));
    EXPECT_TRUE(OpenFormShown(gate));
    EXPECT_TRUE(BuiltFormShown(shed));
}

TEST_F(MachineTest, AMachineWithoutFormsSaysSoAndStillKeepsItsState) {
    Load(R"({"objects": [{"name": "Bare", "components": [{"type": "Machine", "_defaultOpen": true}]}]})");
    // Both messages come with the load, before any frame. The second TakeErrors below shows that
    // replaying the opening without a form adds no further one.
    EXPECT_THAT(TakeErrors(), ElementsAre("Machine on 'Bare' has no _openForm: nothing shows it open",
                                          "Machine on 'Bare' has no _createForm: nothing shows it built"));
    RunFrames(1);
    EXPECT_EQ(StoredInt("Machine_BareIsOpen"), 1);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

} // namespace
} // namespace machines::testing
