/*
 * Checks links that open or build one machine when another is opened or built. Scenes are
 * assembled from machine and link texts, events are recorded in a journal, and the expected
 * journal states both what happened and in which order. Whether Record comes before or after the
 * first frame decides if the start replays are part of that journal.
 */
#include "machines/ByPreviousMachineActivator.h"

#include "ChainScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using chain::testing::ChainScene;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ByPreviousMachineActivatorTest : public ChainScene {
protected:
    // The arguments go into the text as they are: machine names, which are also their ids, and
    // action words such as "CREATE", "OPEN" or "NONE".
    static std::string Link(const std::string& previous, const std::string& trigger, const std::string& activated,
                            const std::string& result) {
        return R"({"name": "Link", "components": [{"type": "ByPreviousMachineActivator",
            "_previousMachine": "#)" +
               previous + R"(/Machine", "_triggerAction": ")" + trigger + R"(",
            "_activatedMachine": "#)" +
               activated + R"(/Machine", "_resultAction": ")" + result + R"("}]})";
    }
};

// One link from A to B: the trigger and result configured on it, extra fields for B's starting
// state, and the action then performed on A.
struct LinkCase {
    const char* name;
    const char* trigger;
    const char* result;
    const char* activatedFields;
    // What is done to A in play.
    const char* action;
    // The full journal in order, so an extra event fails the case just as a missing one does.
    std::vector<std::string> heard;
};

class ByPreviousMachineLinkTest : public ByPreviousMachineActivatorTest,
                                  public ::testing::WithParamInterface<LinkCase> {};

TEST_P(ByPreviousMachineLinkTest, AppliesTheResultOnlyToAMachineShortOfIt) {
    const LinkCase& link = GetParam();
    LoadObjects(MachineObject("A") + ", " + MachineObject("B", link.activatedFields) + ", " +
                Link("A", link.trigger, "B", link.result));
    RunFrames(1);
    // Recording starts after the first frame, so the replay of a B built or opened by default
    // stays out of the journal.
    Record({"A", "B"});

    // Converted to a string to compare text rather than pointers. Any action other than "create"
    // opens A.
    if (std::string(link.action) == "create") {
        MachineNamed("A").CreateMachine();
    } else {
        MachineNamed("A").OpenMachine();
    }
    EXPECT_EQ(journal, link.heard);
}

// In the first case the link hears A's creation before the recorder does and opens B within it, so
// "B.open" is written ahead of "A.create". Where B is already at or past the result, or an action
// is NONE, only A's own event remains.
INSTANTIATE_TEST_SUITE_P(
    Links, ByPreviousMachineLinkTest,
    ::testing::Values(
        LinkCase{"CreatedOpensTheNext", "CREATE", "OPEN", "", "create", {"B.open", "A.create"}},
        LinkCase{
            "CreatedLeavesABuiltNextAlone", "CREATE", "OPEN", R"("_defaultCreated": true)", "create", {"A.create"}},
        LinkCase{
            "CreatedBuildsTheNext", "CREATE", "CREATE", R"("_defaultOpen": true)", "create", {"B.create", "A.create"}},
        LinkCase{"OpenedOpensTheNext", "OPEN", "OPEN", "", "open", {"B.open", "A.open"}},
        LinkCase{"OpenedLeavesAnOpenNextAlone", "OPEN", "OPEN", R"("_defaultOpen": true)", "open", {"A.open"}},
        LinkCase{"OpeningDoesNotTriggerACreateLink", "CREATE", "OPEN", "", "open", {"A.open"}},
        LinkCase{"NoTriggerListensToNothing", "NONE", "OPEN", "", "create", {"A.create"}},
        LinkCase{"NoResultDoesNothing", "CREATE", "NONE", "", "create", {"A.create"}}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

// Links subscribe on creation, so one creation runs the whole chain inside the
// call, in subscription order: A built opens B, B opened opens C.
TEST_F(ByPreviousMachineActivatorTest, AChainRunsToItsEndInsideTheFirstCreation) {
    LoadObjects(MachineObject("A") + ", " + MachineObject("B") + ", " + MachineObject("C") + ", " +
                Link("A", "CREATE", "B", "OPEN") + ", " + Link("B", "OPEN", "C", "OPEN"));
    RunFrames(1);
    Record({"A", "B", "C"});

    MachineNamed("A").CreateMachine();
    // Innermost first: each link runs before the recorder on the same event, so C is noted while
    // B's event is still being raised, and B while A's is.
    EXPECT_THAT(journal, ElementsAre("C.open", "B.open", "A.create"));
    EXPECT_TRUE(MachineNamed("C").IsOpen());
}

// The start replay of a built A opens B again at every start, until B itself
// is further along.
TEST_F(ByPreviousMachineActivatorTest, TheStartReplayBringsTheNextMachineUpToDate) {
    const std::string scene = MachineObject("A") + ", " + MachineObject("B") + ", " + Link("A", "CREATE", "B", "OPEN");
    LoadObjects(scene);
    RunFrames(1);
    MachineNamed("A").CreateMachine();
    // B's stored open state is lost, as if B were new in an update of the park.
    Preferences().DeleteKey("Machine_BIsOpen");

    Restart();
    LoadObjects(scene);
    // Unlike in the link cases, this comes before the first frame, because the start replays are
    // what is being tested.
    Record({"A", "B"});
    RunFrames(1);
    // A's replay makes the link open B, giving "B.open", and then reaches the recorder as
    // "A.create". The last "B.open" comes from B's own start.
    EXPECT_THAT(journal, ElementsAre("B.open", "A.create", "B.open")) << "then B replays its new state itself";
    EXPECT_TRUE(MachineNamed("B").IsOpen());

    // Building B stores its state, so after the next restart it comes back already past the link's
    // OPEN result.
    MachineNamed("B").CreateMachine();
    Restart();
    // The journal belongs to the fixture and survives Restart, so the entries of the previous run
    // have to be dropped.
    journal.clear();
    LoadObjects(scene);
    Record({"A", "B"});
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("A.create", "B.create")) << "a built B is left alone by A's replay";
}

} // namespace
