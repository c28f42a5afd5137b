/*
 * Checks when an activator shows its sign: the machine, if one is referenced, has to be built, and
 * at least one level variable has to be below its maximum. A table of stored states covers the
 * outcome at start, and a last test changes the machine and a level in play to see the sign follow
 * at once.
 */
#include "machines/ByMachineStatusActivator.h"

#include "ChainScene.h"
#include "services/SaveableVariable.h"

#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using nestwild::services::SaveableVariable;

namespace {

using chain::testing::ChainScene;

// A stored level and the maximum given to its variable; {2, 3} leaves one upgrade to buy, {3, 3}
// none.
struct Level {
    int value;
    int max;
};

// An upgrade sign on machine M (or on no machine) governed by level variables.
class ByMachineStatusActivatorTest : public ChainScene {
protected:
    // Levels are stored before the scene loads so that the variables start from them. For {2, 3},
    // {5, 5} it creates the objects level0 and level1, each with its own preference key of the
    // same name.
    void Build(const std::vector<Level>& levels, bool withMachine, bool machineCreated) {
        std::string variables;
        std::string references;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const std::string id = "level" + std::to_string(i);
            Preferences().SetInt(id, levels[i].value);
            variables += R"(, {"name": ")" + id + R"(", "id": ")" + id +
                         R"(", "components": [{"type": "SaveableVariable", "_valueName": ")" + id +
                         R"(", "_maxValue": )" + std::to_string(levels[i].max) + "}]}";
            // The references form a list of their own, so the first has no comma, whereas each
            // variable object follows the machine's text and always needs one.
            references += (i == 0 ? "" : ", ") + std::string("\"#") + id + "/SaveableVariable\"";
        }
        // Machine M is loaded even without withMachine; only the activator's reference becomes
        // null. The sign starts inactive, so a shown sign is the activator's doing.
        LoadObjects(MachineObject("M", machineCreated ? R"("_defaultCreated": true)" : "") + variables + R"(,
            {"name": "Sign", "id": "sign", "active": false},
            {"name": "Status", "components": [{"type": "ByMachineStatusActivator",
                "_machine": )" +
                    (withMachine ? R"("#M/Machine")" : "null") +
                    R"(, "_activatedObject": "#sign", "_saveableVariables": [)" + references + "]}]}");
        RunFrames(1);
    }

    bool SignShown() { return Root("Sign").ActiveSelf(); }
    // The index is the position in the levels given to Build, as the ids are numbered from 0.
    SaveableVariable& Variable(int index) { return Get<SaveableVariable>("level" + std::to_string(index)); }
};

struct StatusCase {
    const char* name;
    std::vector<Level> levels;
    bool withMachine;
    bool machineCreated;
    bool shown;
};

class ByMachineStatusCaseTest : public ByMachineStatusActivatorTest,
                                public ::testing::WithParamInterface<StatusCase> {};

TEST_P(ByMachineStatusCaseTest, ShowsTheObjectWhileBuiltAndNotFullyUpgraded) {
    Build(GetParam().levels, GetParam().withMachine, GetParam().machineCreated);
    EXPECT_EQ(SignShown(), GetParam().shown);
}

// With {2, 3} and {5, 5} the first level is still short, so one unfinished variable is enough to
// show the sign. An empty list has none below its maximum and hides it, even with the machine
// built.
INSTANTIATE_TEST_SUITE_P(States, ByMachineStatusCaseTest,
                         ::testing::Values(StatusCase{"AllAtTheirMaximum", {{3, 3}, {5, 5}}, true, true, false},
                                           StatusCase{"OneBelowItsMaximum", {{2, 3}, {5, 5}}, true, true, true},
                                           StatusCase{"MachineNotBuilt", {{2, 3}}, true, false, false},
                                           StatusCase{"NoMachineFollowsTheVariables", {{1, 3}}, false, false, true},
                                           StatusCase{"NoVariablesIsNothingToUpgrade", {}, true, true, false}),
                         [](const ::testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

TEST_F(ByMachineStatusActivatorTest, FollowsTheBuildingAndTheLevels) {
    // Level 2 of 3 leaves an upgrade open, so only the unbuilt machine keeps the sign hidden here.
    Build({{2, 3}}, true, false);
    ASSERT_FALSE(SignShown());

    MachineNamed("M").CreateMachine();
    EXPECT_TRUE(SignShown());

    Variable(0).SetValue(3);
    EXPECT_FALSE(SignShown()) << "the last level bought";
}

} // namespace
