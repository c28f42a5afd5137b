/*
 * Drives the developer hot keys through scripted input and checks what they leave in the live game
 * variables, the preference store, the log and the application's fresh-start request. The fixture
 * seeds one preference, registers the variables and loads a single object carrying the controller.
 * Each table row then presses its keys, runs a few frames and compares all of those results.
 */
#include "boot/DebugHotKeysController.h"

#include "support/GameFixture.h"
#include "support/SavedGameVariables.h"

#include "engine/core/App.h"
#include "engine/input/ScriptedInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using nestwild::services::IGameVariables;

namespace {

using engine::Key;

struct HotKeyCase {
    const char* name;
    std::vector<Key> keys;
    int coins;
    int level;
    // Exact expectation for the three keys the test looks up: one missing here must be missing
    // from the store too. The starting 10 coins and level 1 are not stored until changed, so the
    // Level row lists LevelNumber but not CoinsCount.
    std::vector<std::string> keysLeft;
    bool wiped;
};

class DebugHotKeysControllerTest : public game::testing::GameFixture, public ::testing::WithParamInterface<HotKeyCase> {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Preferences().SetInt("Machine_PaddockIsOpen", 1);
        variables = &game::testing::RegisterSavedGameVariables(GetEngine());
        Load(R"({"objects": [{"name": "Hud", "components": [{"type": "DebugHotKeysController"}]}]})");
    }

    IGameVariables* variables = nullptr;
};

// Each key acts once, in the frame it goes down. A wipe asks for a fresh start
// from the first scene and ends the frame's keys there: coins added after it
// would be written back into the wiped store as half a save.
TEST_P(DebugHotKeysControllerTest, KeysActOnceInTheirFixedOrder) {
    // All keys go down before the first frame runs, so in the M, N, L row they compete within one
    // frame.
    for (Key key : GetParam().keys) {
        Scripted().PressKey(key);
    }
    // The keys stay down for three frames; if M acted while held, the coins would reach 30010
    // instead of 10010.
    RunFrames(3);

    EXPECT_EQ(variables->CoinsCount(), GetParam().coins);
    EXPECT_EQ(variables->LevelNumber(), GetParam().level);
    for (const char* key : {"Machine_PaddockIsOpen", "CoinsCount", "LevelNumber"}) {
        const bool expected =
            std::find(GetParam().keysLeft.begin(), GetParam().keysLeft.end(), key) != GetParam().keysLeft.end();
        EXPECT_EQ(Preferences().HasKey(key), expected) << key;
    }
    EXPECT_EQ(GameLines(), GetParam().wiped ? std::vector<std::string>{"DELETE ALL"} : std::vector<std::string>{});
    EXPECT_EQ(engine::App::TakeFreshStartRequest(), GetParam().wiped);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DebugHotKeysControllerTest,
    ::testing::Values(HotKeyCase{"Wipe", {Key::N}, 10, 1, {}, true},
                      HotKeyCase{"Coins", {Key::M}, 10010, 1, {"Machine_PaddockIsOpen", "CoinsCount"}, false},
                      HotKeyCase{"Level", {Key::L}, 10, 2, {"Machine_PaddockIsOpen", "LevelNumber"}, false},
                      HotKeyCase{"WipeEndsTheFrame", {Key::M, Key::N, Key::L}, 10, 1, {}, true},
                      HotKeyCase{"OtherKey", {Key::K}, 10, 1, {"Machine_PaddockIsOpen"}, false}),
    [](const ::testing::TestParamInfo<HotKeyCase>& info) { return std::string(info.param.name); });

} // namespace
