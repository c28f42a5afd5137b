#include "boot/DevModeHud.h"

#include "RecordingScreenshotTaker.h"
#include "boot/DebugHotKeysController.h"
#include "boot/Game.h"
#include "boot/GameBootstrapper.h"
#include "boot/GameLoopState.h"
#include "boot/GameStateMachine.h"
#include "boot/SimpleScreenshotter.h"
#include "services/AllServices.h"
#include "services/IGameVariables.h"
#include "support/GameFixture.h"
#include "ui/AbbreviationUtility.h"
#include "ui/MoneyBar.h"

#include "engine/core/App.h"
#include "engine/core/Objects.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Screenshot.h"
#include "engine/ui/Label.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using nestwild::boot::DebugHotKeysController;
using nestwild::boot::DevModeHud;
using nestwild::boot::GameBootstrapper;
using nestwild::boot::GameLoopState;
using nestwild::boot::SimpleScreenshotter;
using nestwild::services::AllServices;
using nestwild::services::IGameVariables;
using nestwild::ui::AbbreviationUtility;
using nestwild::ui::MoneyBar;

namespace {

using ::testing::ElementsAre;

using RecordingTaker = game::testing::RecordingScreenshotTaker;

// The real start-up on the real scene files, with dev mode's addition as the
// application makes it right after the first scene wakes.
class DevModeHudTest : public game::testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Screenshot::SetTaker(&taker);
    }
    void TearDown() override {
        engine::Screenshot::SetTaker(nullptr);
        engine::App::SetDevMode(false);
        GameFixture::TearDown();
    }

    void Boot(bool dev) {
        engine::App::SetDevMode(dev);
        engine::SceneManager& scenes = GetEngine().Scenes();
        ASSERT_FALSE(scenes.LoadScene("BootScene")->Failed());
        scenes.ActivatePending();
        bootstrapper = engine::FindFirst<GameBootstrapper>(GetEngine());
        ASSERT_NE(bootstrapper, nullptr);
        DevModeHud::CreateAfterStartUp(*bootstrapper);
    }

    bool InGameLoop() const {
        return dynamic_cast<GameLoopState*>(bootstrapper->Game()->StateMachine->ActiveState()) != nullptr;
    }

    // Frames until the machine rests in its game loop; false if it never does.
    bool RunUntilGameLoop() {
        for (int frame = 0; frame < 600 && !InGameLoop(); ++frame) {
            if (!engine::FindAll<DebugHotKeysController>(GetEngine()).empty()) {
                ADD_FAILURE() << "the HUD came up before the game loop, in frame " << frame;
            }
            RunFrames(1);
        }
        return InGameLoop();
    }

    void Press(engine::Key key) {
        Scripted().PressKey(key);
        RunFrames(1);
        Scripted().ReleaseKey(key);
        RunFrames(1);
    }

    GameBootstrapper* bootstrapper = nullptr;
    RecordingTaker taker;
};

// Dev mode puts up one HUD in the game scene once the game loop runs, and its
// keys work there: M adds coins, which the park's coin counter shows, and 1 takes
// a picture.
TEST_F(DevModeHudTest, DevModeBuildsTheHudOnceTheGameLoopRunsAndItsKeysWork) {
    Boot(true);
    ASSERT_TRUE(RunUntilGameLoop());
    RunFrames(2);

    const std::vector<DebugHotKeysController*> hotKeys = engine::FindAll<DebugHotKeysController>(GetEngine());
    ASSERT_EQ(hotKeys.size(), 1u);
    engine::SceneObject& hud = hotKeys[0]->Owner();
    EXPECT_EQ(hud.Name(), "Hud");
    EXPECT_EQ(&hud.GetScene(), &GetEngine().Scenes().ActiveScene());
    EXPECT_EQ(GetEngine().Scenes().ActiveSceneName(), "GameScene");
    EXPECT_NE(hud.Get<SimpleScreenshotter>(), nullptr);

    IGameVariables& variables = *AllServices::Of(GetEngine()).Single<IGameVariables>();
    const int coins = variables.CoinsCount();
    Press(engine::Key::M);
    EXPECT_EQ(variables.CoinsCount(), coins + DebugHotKeysController::AddedCoins);
    MoneyBar* coinCounter = engine::FindFirst<MoneyBar>(GetEngine());
    ASSERT_NE(coinCounter, nullptr);
    engine::Label* counter = coinCounter->Owner().GetInChildren<engine::Label>(false);
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->Text(), AbbreviationUtility::AbbreviateNumber(static_cast<float>(coins + 10000)));

    Press(engine::Key::DIGIT_1);
    EXPECT_THAT(taker.paths, ElementsAre("Screenshots/1080x1920_0.png"));
}

// Outside dev mode nothing builds the HUD: the start-up itself never does.
TEST_F(DevModeHudTest, WithoutDevModeNoHudIsBuilt) {
    Boot(false);
    ASSERT_TRUE(RunUntilGameLoop());
    RunSeconds(2.0f);
    EXPECT_TRUE(engine::FindAll<DebugHotKeysController>(GetEngine()).empty());
}

} // namespace
