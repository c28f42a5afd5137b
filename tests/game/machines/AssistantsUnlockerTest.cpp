/*
 * Checks that an unlock variable of 1 wakes an inactive assistant, whether the value was stored
 * before the scene loads or is set in play. The value-parameterised test seeds the preferences and
 * then builds the scene; the other test builds it with nothing stored and changes the variable
 * live.
 */
#include "machines/AssistantsUnlocker.h"

#include "machines/ChainScene.h"
#include "services/SaveableVariable.h"

#include "engine/core/SceneObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using nestwild::services::SaveableVariable;

namespace {

using chain::testing::ChainScene;
using ::testing::Contains;
using ::testing::IsEmpty;

class AssistantsUnlockerTest : public ChainScene {
protected:
    // The assistant starts inactive, so finding it on proves that the unlocker acted. A maximum of
    // 2 keeps the unexpected stored value within the variable's range.
    void Build() {
        LoadObjects(R"({"name": "Assistant", "id": "assistant", "active": false},
            {"name": "Hiring", "id": "hiring", "components": [
                {"type": "SaveableVariable", "_valueName": "AssistantUnlocked", "_maxValue": 2},
                {"type": "AssistantsUnlocker", "_assistant": "#assistant",
                 "_unlockVariable": "#hiring/SaveableVariable"}]})");
        RunFrames(1);
    }

    bool AssistantOn() { return Root("Assistant").ActiveSelf(); }
    SaveableVariable& Unlock() { return Get<SaveableVariable>("Hiring"); }
};

struct UnlockCase {
    const char* name;
    int stored;
    bool on;
    bool logged;
};

// The parameter is added in this subclass so that the plain TEST_F can use the base fixture
// without one.
class AssistantsUnlockerValueTest : public AssistantsUnlockerTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(AssistantsUnlockerValueTest, WakesTheAssistantOnlyForOne) {
    // Has to come before Build, whose frame already starts the components that use the stored
    // value.
    Preferences().SetInt("AssistantUnlocked", GetParam().stored);
    Build();
    EXPECT_EQ(AssistantOn(), GetParam().on);
    const std::vector<std::string> lines = GameLines();
    if (GetParam().logged) {
        EXPECT_THAT(lines, Contains("Unexpected unlock value on Hiring"));
    } else {
        // Demands no game lines at all, not just the absence of the unlock message.
        EXPECT_THAT(lines, IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Values, AssistantsUnlockerValueTest,
                         ::testing::Values(UnlockCase{"Locked", 0, false, false},
                                           UnlockCase{"HiredInAnEarlierRun", 1, true, false},
                                           UnlockCase{"UnexpectedValueOnlyLogs", 2, false, true}),
                         [](const ::testing::TestParamInfo<UnlockCase>& info) { return std::string(info.param.name); });

TEST_F(AssistantsUnlockerTest, AHireInPlayWakesTheAssistantAndNothingLocksItAgain) {
    Build();
    ASSERT_FALSE(AssistantOn());
    // No frame runs between the change and the check, so the unlocker must react inside SetValue.
    Unlock().SetValue(1);
    EXPECT_TRUE(AssistantOn());
    Unlock().SetValue(0);
    EXPECT_TRUE(AssistantOn());
}

} // namespace
