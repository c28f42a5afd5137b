#include "boot/GameStateMachine.h"

#include "boot/BootstrapState.h"
#include "boot/Game.h"
#include "boot/GameFactory.h"
#include "boot/GameLoopState.h"
#include "boot/LoadLevelState.h"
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

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

using nestwild::boot::BootstrapState;
using nestwild::boot::Game;
using nestwild::boot::GameFactory;
using nestwild::boot::GameLoopState;
using nestwild::boot::GameStateMachine;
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

using game::testing::EmptyScenes;
using game::testing::TestRoutineRunner;

class GameStateMachineTest : public game::testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        GetEngine().Scenes().SetSource(&scenes);
        ASSERT_TRUE(GetEngine().Scenes().LoadSceneNow("BootScene"));
        engine::SceneObject& runnerObject = Create("Runner");
        engine::KeepAlive(runnerObject);
        runner = &runnerObject.Add<TestRoutineRunner>();
        curtain = Load(game::testing::CurtainScene).at(0)->Get<LoadingCurtain>();
    }
    void TearDown() override {
        game.reset();
        engine::App::SetDevMode(false);
        GameFixture::TearDown();
    }

    GameStateMachine& Machine() {
        if (!game) {
            game.emplace(GetEngine(), *runner, engine::Ref<LoadingCurtain>(curtain), AllServices::Of(GetEngine()));
        }
        return *game->StateMachine;
    }

    std::type_index Active() {
        IExitableState* state = Machine().ActiveState();
        return state == nullptr ? std::type_index(typeid(void)) : std::type_index(typeid(*state));
    }

    EmptyScenes scenes;
    TestRoutineRunner* runner = nullptr;
    LoadingCurtain* curtain = nullptr;
    std::optional<Game> game;
};

template <class TService, class TExpected> bool Holds(engine::Engine& engine) {
    return dynamic_cast<TExpected*>(AllServices::Of(engine).Single<TService>()) != nullptr;
}

class ServiceRegistrationTest : public GameStateMachineTest, public ::testing::WithParamInterface<bool> {};

// Building the machine registers every service before the level state is built;
// the game variables read the store while they are registered.
TEST_P(ServiceRegistrationTest, BuildingTheMachineRegistersEveryService) {
    engine::App::SetDevMode(GetParam());
    Preferences().SetInt("CoinsCount", 55);
    EXPECT_EQ(AllServices::Of(GetEngine()).Single<IGameVariables>(), nullptr);

    Machine();

    EXPECT_EQ((Holds<IInputService, StandaloneInputService>(GetEngine())), GetParam());
    EXPECT_EQ((Holds<IInputService, MobileInputService>(GetEngine())), !GetParam());
    EXPECT_TRUE((Holds<IAssetProvider, AssetProvider>(GetEngine())));
    EXPECT_TRUE((Holds<ISaveLoadService, SaveLoadService>(GetEngine())));
    EXPECT_TRUE((Holds<IGameVariables, GameVariables>(GetEngine())));
    EXPECT_TRUE((Holds<IBorderArrowFactory, BorderArrowFactory>(GetEngine())));
    EXPECT_TRUE((Holds<IItemsFactory, ItemsFactory>(GetEngine())));
    EXPECT_TRUE((Holds<IGameFactory, GameFactory>(GetEngine())));
    EXPECT_EQ(AllServices::Of(GetEngine()).Single<IGameVariables>()->CoinsCount(), 55);
    EXPECT_EQ(Machine().ActiveState(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(DevMode, ServiceRegistrationTest, ::testing::Bool());

// Left in a slot from before this start-up (a fake, say). Replacing it frees it,
// so a service still holding it would fail at once (the sanitizer build names it).
class StaleAssetProvider final : public IAssetProvider {
public:
    engine::SceneObject* Instantiate(const std::string& /*path*/) override { return nullptr; }
    engine::SceneObject* Instantiate(const std::string& /*path*/, const glm::vec3& /*at*/) override { return nullptr; }
    engine::SceneObject* Instantiate(const std::string& /*path*/, engine::Transform& /*parent*/) override {
        return nullptr;
    }
};

class StaleSaveLoad final : public ISaveLoadService {
public:
    void SaveInt(std::string_view /*saveKey*/, int /*value*/) override {}
    bool TryLoadInt(std::string_view /*saveKey*/, int& value) override { return (value = Stale, true); }
    int LoadInt(std::string_view /*saveKey*/, int /*defaultValue*/) override { return Stale; }
    void SaveFloat(std::string_view /*saveKey*/, float /*value*/) override {}
    bool TryLoadFloat(std::string_view /*saveKey*/, float& value) override { return (value = 0.0f, false); }
    float LoadFloat(std::string_view /*saveKey*/, float defaultValue) override { return defaultValue; }
    void SaveString(std::string_view /*saveKey*/, std::string_view /*value*/) override {}
    bool TryLoadString(std::string_view /*saveKey*/, std::string& value) override { return (value.clear(), false); }
    std::string LoadString(std::string_view /*saveKey*/, std::string_view defaultValue) override {
        return std::string(defaultValue);
    }
    void SaveBool(std::string_view /*saveKey*/, bool /*value*/) override {}
    bool TryLoadBool(std::string_view /*saveKey*/, bool& value) override { return (value = false, false); }
    bool LoadBool(std::string_view /*saveKey*/, bool defaultValue) override { return defaultValue; }
    void CleanAllData() override {}
    void BeginUnit() override {}
    void EndUnit() override {}

    static constexpr int Stale = 999;
};

// The registrations read earlier ones back from the registry. A slot filled
// before start-up keeps what it holds (components may already point at it): the
// start-up's own service is refused with one error line, and the services after
// it are built from the one that stayed.
TEST_F(GameStateMachineTest, EachServiceIsBuiltFromTheServiceThatHoldsItsSlot) {
    AllServices::Of(GetEngine()).RegisterSingle<IAssetProvider>(std::make_unique<StaleAssetProvider>());
    AllServices::Of(GetEngine()).RegisterSingle<ISaveLoadService>(std::make_unique<StaleSaveLoad>());

    Machine();

    AllServices& services = AllServices::Of(GetEngine());
    EXPECT_EQ(services.Single<IGameVariables>()->CoinsCount(), StaleSaveLoad::Stale);
    EXPECT_EQ(services.Single<IGameFactory>()->CreateHud(), nullptr) << "built through the provider that stayed";
    EXPECT_THAT(TakeErrors(),
                ::testing::ElementsAre(::testing::HasSubstr("Service IAssetProvider is already registered"),
                                       ::testing::HasSubstr("Service ISaveLoadService is already registered")));
}

struct TransitionCase {
    const char* name;
    // Brings the machine into the state the case starts from.
    std::function<void(GameStateMachine&)> before;
    std::function<void(GameStateMachine&)> transition;
    std::type_index expectedState;
    // The curtain right after the transition: Show sets 1, Hide lowers at once to 0.97.
    float expectedAlpha;
};

class TransitionTest : public GameStateMachineTest, public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(TransitionTest, ExitRunsBeforeEnterAndTheNewStateIsActiveWhileItEnters) {
    GameStateMachine& machine = Machine();
    GetParam().before(machine);
    GetParam().transition(machine);
    EXPECT_EQ(Active(), GetParam().expectedState);
    EXPECT_NEAR(curtain->Curtain->Alpha(), GetParam().expectedAlpha, 1e-6f);
    EXPECT_TRUE(curtain->Owner().ActiveSelf());
}

void Nothing(GameStateMachine&) {}
void EnterBoot(GameStateMachine& m) {
    m.Enter<BootstrapState>();
}
void LoadGame(GameStateMachine& m) {
    m.Enter<LoadLevelState, std::string>("GameScene");
}
void LoadActive(GameStateMachine& m) {
    m.Enter<LoadLevelState, std::string>("BootScene");
}
void EnterLoop(GameStateMachine& m) {
    m.Enter<GameLoopState>();
}

INSTANTIATE_TEST_SUITE_P(Transitions, TransitionTest,
                         ::testing::Values(
                             // The first Enter has nothing to exit; the boot scene is already active, so
                             // booting goes straight on into loading the game scene.
                             TransitionCase{"BootInTheBootScene", Nothing, EnterBoot, typeid(LoadLevelState), 1.0f},
                             TransitionCase{"LoadAnotherScene", Nothing, LoadGame, typeid(LoadLevelState), 1.0f},
                             // The scene is active already: the level state is left inside its own
                             // Enter, so the curtain shows and starts fading in the same call.
                             TransitionCase{"LoadTheActiveScene", Nothing, LoadActive, typeid(GameLoopState), 0.97f},
                             TransitionCase{"LeaveLoading", LoadGame, EnterLoop, typeid(GameLoopState), 0.97f},
                             // Exit (hide) before Enter (show): the curtain ends up covering.
                             TransitionCase{"ReenterLoading", LoadGame, LoadGame, typeid(LoadLevelState), 1.0f},
                             TransitionCase{"BootAgainWhileLoading", LoadGame, EnterBoot, typeid(LoadLevelState), 1.0f},
                             TransitionCase{"LoadFromTheLoop", EnterLoop, LoadActive, typeid(GameLoopState), 0.97f}),
                         [](const ::testing::TestParamInfo<TransitionCase>& info) {
                             return std::string(info.param.name);
                         });

// From a scene other than the boot scene the boot state loads it first, behind
// nothing; the curtain comes up only when the game scene starts loading.
TEST_F(GameStateMachineTest, BootingElsewhereLoadsTheBootSceneThenTheGameScene) {
    ASSERT_TRUE(GetEngine().Scenes().LoadSceneNow("Lobby"));
    curtain->Owner().SetActive(false);
    Machine().Enter<BootstrapState>();
    EXPECT_EQ(Active(), std::type_index(typeid(BootstrapState)));

    struct Seen {
        std::string scene;
        std::type_index state;
        bool curtainActive;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> changes;
    for (int frame = 0; frame < 200; ++frame) {
        RunFrames(1);
        Seen now{GetEngine().Scenes().ActiveSceneName(), Active(), curtain->Owner().ActiveSelf()};
        if (changes.empty() || !(changes.back() == now)) {
            changes.push_back(now);
        }
    }
    const std::vector<Seen> expected{
        {"Lobby", typeid(BootstrapState), false},    {"BootScene", typeid(BootstrapState), false},
        {"BootScene", typeid(LoadLevelState), true}, {"GameScene", typeid(LoadLevelState), true},
        {"GameScene", typeid(GameLoopState), true},  {"GameScene", typeid(GameLoopState), false},
    };
    ASSERT_EQ(changes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(changes[i].scene, expected[i].scene) << i;
        EXPECT_EQ(changes[i].state, expected[i].state) << i;
        EXPECT_EQ(changes[i].curtainActive, expected[i].curtainActive) << i;
    }
}

} // namespace
