/*
 * Boots the game from its real boot scene and follows it until the game loop is running. One test
 * looks at the moment right after the boot scene wakes: which services are registered, which state
 * is active, and that the game scene is still only pending. The other runs frames, records the
 * curtain after each one, and checks the timing of the scene change and of the fade that follows.
 * Both go through Boot, which leaves the bootstrapper and its curtain in the fixture for the
 * assertions.
 */
#include "boot/GameBootstrapper.h"

#include "boot/Game.h"
#include "boot/GameFactory.h"
#include "boot/GameLoopState.h"
#include "boot/GameStateMachine.h"
#include "boot/LoadLevelState.h"
#include "boot/LoadingCurtain.h"
#include "boot/ShellTestSupport.h"
#include "items/ItemsFactory.h"
#include "services/AllServices.h"
#include "services/AssetProvider.h"
#include "services/GameVariables.h"
#include "services/MobileInputService.h"
#include "services/SaveLoadService.h"
#include "services/StandaloneInputService.h"
#include "support/GameFixture.h"
#include "ui/BorderArrowFactory.h"

#include "engine/core/App.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <typeindex>
#include <vector>

using nestwild::boot::GameBootstrapper;
using nestwild::boot::GameFactory;
using nestwild::boot::GameLoopState;
using nestwild::boot::IExitableState;
using nestwild::boot::IGameFactory;
using nestwild::boot::LoadingCurtain;
using nestwild::boot::LoadLevelState;
using nestwild::items::IItemsFactory;
using nestwild::items::ItemsFactory;
using nestwild::services::AllServices;
using nestwild::services::AssetProvider;
using nestwild::services::GameVariables;
using nestwild::services::IAssetProvider;
using nestwild::services::IGameVariables;
using nestwild::services::IInputService;
using nestwild::services::ISaveLoadService;
using nestwild::services::MobileInputService;
using nestwild::services::SaveLoadService;
using nestwild::services::StandaloneInputService;
using nestwild::ui::BorderArrowFactory;
using nestwild::ui::IBorderArrowFactory;

namespace {

using game::testing::CurtainFrame;
using ::testing::Contains;

// The real start-up on the real scene files, as the application opens them.
class GameBootstrapperTest : public game::testing::GameFixture, public ::testing::WithParamInterface<bool> {
protected:
    // Dev mode is set through a static call and does not belong to the fixture's engine, so it is
    // reset here to keep one test's choice out of the next.
    void TearDown() override {
        engine::App::SetDevMode(false);
        GameFixture::TearDown();
    }

    // As the application opens its first scene: queued, then woken by the frame
    // loop's activation step, which keeps a load that the waking scene starts.
    void Boot() {
        engine::SceneManager& scenes = GetEngine().Scenes();
        ASSERT_FALSE(scenes.LoadScene("BootScene")->Failed());
        scenes.ActivatePending();
        bootstrapper = FindFirst<GameBootstrapper>();
        ASSERT_NE(bootstrapper.Get(), nullptr);
        curtain = bootstrapper->LoadingCurtain;
        ASSERT_TRUE(curtain.Alive());
    }

    template <class T> T* FindFirst() { return engine::FindFirst<T>(GetEngine()); }

    // Gives the dynamic type of the active state, so a test can compare it with typeid of a
    // concrete state. With no active state it gives void, because typeid on a dereferenced null
    // pointer would throw.
    std::type_index Active() const {
        IExitableState* state = bootstrapper->Game()->StateMachine->ActiveState();
        return state == nullptr ? std::type_index(typeid(void)) : std::type_index(typeid(*state));
    }

    // Held as Ref rather than as raw pointers so that the tests can ask Alive after the boot scene
    // has been replaced.
    engine::Ref<GameBootstrapper> bootstrapper;
    engine::Ref<LoadingCurtain> curtain;
};

// The boot scene is the first scene, so booting goes on inside the entry
// component's creation: services registered, curtain up, game scene loading.
TEST_P(GameBootstrapperTest, TheEntryComponentBootsInsideItsCreation) {
    // Both settings must come before Boot: dev mode decides which input service is registered, and
    // the stored level is read during start-up. No coins are stored, so the count below is the
    // default 10.
    engine::App::SetDevMode(GetParam());
    Preferences().SetInt("LevelNumber", 3);
    Boot();

    AllServices& services = AllServices::Of(GetEngine());
    // The pair of checks pins the choice both ways: standalone input in dev mode, mobile input
    // otherwise.
    EXPECT_EQ(dynamic_cast<StandaloneInputService*>(services.Single<IInputService>()) != nullptr, GetParam());
    EXPECT_EQ(dynamic_cast<MobileInputService*>(services.Single<IInputService>()) != nullptr, !GetParam());
    EXPECT_NE(dynamic_cast<AssetProvider*>(services.Single<IAssetProvider>()), nullptr);
    EXPECT_NE(dynamic_cast<SaveLoadService*>(services.Single<ISaveLoadService>()), nullptr);
    ASSERT_NE(dynamic_cast<GameVariables*>(services.Single<IGameVariables>()), nullptr);
    EXPECT_NE(dynamic_cast<BorderArrowFactory*>(services.Single<IBorderArrowFactory>()), nullptr);
    EXPECT_NE(dynamic_cast<ItemsFactory*>(services.Single<IItemsFactory>()), nullptr);
    EXPECT_NE(dynamic_cast<GameFactory*>(services.Single<IGameFactory>()), nullptr);
    EXPECT_EQ(services.Single<IGameVariables>()->LevelNumber(), 3);
    EXPECT_EQ(services.Single<IGameVariables>()->CoinsCount(), 10);

    // Loading the game scene has only been requested, so the level state is still active and the
    // curtain has not been lowered at all.
    EXPECT_EQ(Active(), std::type_index(typeid(LoadLevelState)));
    EXPECT_TRUE(curtain->Owner().ActiveSelf());
    EXPECT_EQ(curtain->Curtain->Alpha(), 1.0f);
    EXPECT_EQ(GetEngine().Scenes().ActiveSceneName(), "BootScene");
    EXPECT_TRUE(GetEngine().Scenes().HasPendingLoad());
    engine::Scene& persistent = GetEngine().Scenes().PersistentScene();
    // Both objects must sit in the persistent scene, or they would go away with the boot scene
    // when the game scene replaces it.
    EXPECT_EQ(&bootstrapper->Owner().GetScene(), &persistent);
    EXPECT_EQ(&curtain->Owner().GetScene(), &persistent);
}

INSTANTIATE_TEST_SUITE_P(DevMode, GameBootstrapperTest, ::testing::Bool());

// Runs once, outside the dev mode parameter, so GetParam must not be used here; dev mode stays
// off.
TEST_F(GameBootstrapperTest, TheGameSceneComesUpBehindTheCurtainWhichThenFades) {
    Boot();
    std::optional<double> gameSceneAt;
    std::vector<CurtainFrame> track;
    // 180 frames are 3 s at 60 frames a second: 1 s of holding back plus 34 steps of two frames,
    // about 1.13 s, leaves room to see the curtain switched off.
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames(1);
        if (!gameSceneAt && GetEngine().Scenes().ActiveSceneName() == "GameScene") {
            // The clock is read after the frame has run and already shows the next one, so one
            // frame is taken off to get the time of the activation.
            gameSceneAt = GetEngine().Time().SinceStart() - FrameTime();
        }
        track.push_back(game::testing::Observe(*curtain));
    }

    // Held back a second, then activated; the entry component and the curtain survive.
    ASSERT_TRUE(gameSceneAt.has_value());
    EXPECT_GE(*gameSceneAt, 1.0 - 1e-6);
    EXPECT_LT(*gameSceneAt, 1.0 + 2 * FrameTime());
    EXPECT_TRUE(bootstrapper.Alive());
    EXPECT_TRUE(curtain.Alive());

    // The fade starts in the frame after the activation: 34 lowerings of 0.03,
    // two frames apart at 60 frames a second, then the curtain is switched off.
    std::vector<CurtainFrame> lowerings = game::testing::Lowerings(track, 1.0f);
    // Must stop the test on a mismatch, since front, back and the indexing below need a filled
    // list.
    ASSERT_EQ(lowerings.size(), 34u);
    EXPECT_NEAR(lowerings.front().time - FrameTime() - *gameSceneAt, FrameTime(), 1e-4);
    for (std::size_t step = 1; step < lowerings.size(); ++step) {
        // One frame of about 0.0167 s is shorter than the 0.03 s wait, so each step takes two,
        // about 0.0333 s.
        EXPECT_NEAR(lowerings[step].time - lowerings[step - 1].time, 2 * FrameTime(), 1e-4) << step;
        // 33 lowerings take 0.99 off and leave 0.01, so the last one, step 33, can only drop by
        // 0.01 before it reaches zero.
        EXPECT_NEAR(lowerings[step - 1].alpha - std::max(lowerings[step].alpha, 0.0f), step == 33 ? 0.01f : 0.03f,
                    1e-5f)
            << step;
    }
    EXPECT_EQ(lowerings.back().alpha, 0.0f);
    EXPECT_FALSE(track.back().active);
    EXPECT_EQ(Active(), std::type_index(typeid(GameLoopState)));

    EXPECT_THAT(EngineLines(), Contains("Scene activated: BootScene"));
    EXPECT_THAT(EngineLines(), Contains("Scene activated: GameScene"));
    EXPECT_EQ(GetEngine().Scenes().ActiveSceneName(), "GameScene");
}

} // namespace
