#include "boot/GameBootstrapper.h"
#include "boot/GameModule.h"
#include "boot/IGameFactory.h"
#include "boot/LoadingCurtain.h"
#include "items/IItemsFactory.h"
#include "machines/Machine.h"
#include "services/AllServices.h"
#include "services/AnalyticsService.h"
#include "services/IAssetProvider.h"
#include "services/IGameVariables.h"
#include "services/IInputService.h"
#include "services/ISaveLoadService.h"
#include "support/GameFixture.h"
#include "ui/IBorderArrowFactory.h"
#include "ui/MoneyBar.h"
#include "utils/FXPools.h"

#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace boot::testing {
namespace {

using nestwild::services::AllServices;
using nestwild::services::IGameVariables;

// Two whole games in one process: each boots its own BootScene and GameScene on
// an engine of its own, and the two are stepped in turn. Whatever one game
// registers, counts or singles out stays in that game. (The preferences store is
// the application's, so both save into the one the fixture installs.)
class TwoGamesTest : public game::testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        _secondRuntime = std::make_unique<engine::EngineRuntime>(*_second);
        ASSERT_TRUE(_secondRuntime->LoadProjectSettings());
        nestwild::boot::RegisterGameComponents(_secondRuntime->Registry());
        nestwild::boot::InstallGameLoadChecks(_secondRuntime->Templates().Validator());
    }

    void TearDown() override {
        _secondRuntime.reset();
        _second.reset();
        GameFixture::TearDown();
    }

    engine::Engine& First() { return GetEngine(); }
    engine::Engine& Second() { return *_second; }

    void StepBoth(int frames) {
        for (int i = 0; i < frames; ++i) {
            First().Frame(FrameTime());
            Second().Frame(FrameTime());
        }
    }

    static void StartBooting(engine::Engine& engine) {
        ASSERT_FALSE(engine.Scenes().LoadScene("BootScene")->Failed());
        engine.Scenes().ActivatePending();
    }

    static bool InGameScene(engine::Engine& engine) {
        const auto* curtain = engine::FindFirst<nestwild::boot::LoadingCurtain>(engine);
        return engine.Scenes().ActiveSceneName() == "GameScene" &&
               (curtain == nullptr || !curtain->Owner().ActiveInTree());
    }

    void BootBoth() {
        StartBooting(First());
        StartBooting(Second());
        for (int frame = 0; frame < 300 && !(InGameScene(First()) && InGameScene(Second())); ++frame) {
            StepBoth(1);
        }
        ASSERT_TRUE(InGameScene(First()) && InGameScene(Second())) << "the game scenes did not come up";
    }

    static IGameVariables& Coins(engine::Engine& engine) { return *AllServices::Of(engine).Single<IGameVariables>(); }

    // What the screen overlay's coin counter of that game shows.
    static std::string CounterText(engine::Engine& engine) {
        const nestwild::ui::MoneyBar* bar = engine::FindFirst<nestwild::ui::MoneyBar>(engine);
        const engine::Label* label = bar != nullptr ? bar->Owner().GetInChildren<engine::Label>() : nullptr;
        return label != nullptr ? label->Text() : "no counter";
    }

    template <class TService> static bool OwnsADistinct(engine::Engine& first, engine::Engine& second) {
        const TService* mine = AllServices::Of(first).Single<TService>();
        return mine != nullptr && mine != AllServices::Of(second).Single<TService>();
    }

private:
    std::unique_ptr<engine::Engine> _second = std::make_unique<engine::Engine>();
    std::unique_ptr<engine::EngineRuntime> _secondRuntime;
};

TEST_F(TwoGamesTest, EachGameKeepsItsOwnServicesCoinsAndSingletons) {
    BootBoth();

    // Every service is registered once per game: the second start-up was not
    // refused (that would be an error line) and built services of its own.
    EXPECT_TRUE(OwnsADistinct<nestwild::services::IInputService>(First(), Second()));
    EXPECT_TRUE(OwnsADistinct<nestwild::services::IAssetProvider>(First(), Second()));
    EXPECT_TRUE(OwnsADistinct<nestwild::services::ISaveLoadService>(First(), Second()));
    EXPECT_TRUE(OwnsADistinct<IGameVariables>(First(), Second()));
    EXPECT_TRUE(OwnsADistinct<nestwild::ui::IBorderArrowFactory>(First(), Second()));
    EXPECT_TRUE(OwnsADistinct<nestwild::items::IItemsFactory>(First(), Second()));
    EXPECT_TRUE(OwnsADistinct<nestwild::boot::IGameFactory>(First(), Second()));

    // Each game's one-instance slots hold its own objects.
    for (engine::Engine* engine : {&First(), &Second()}) {
        EXPECT_EQ(nestwild::utils::FXPools::Instance(*engine), engine::FindFirst<nestwild::utils::FXPools>(*engine));
        EXPECT_NE(nestwild::utils::FXPools::Instance(*engine), nullptr);
        EXPECT_EQ(nestwild::services::AnalyticsService::Instance(*engine),
                  engine::FindFirst<nestwild::services::AnalyticsService>(*engine));
    }

    // The same park twice: machines of the same names in both games, which a
    // shared name registry would report as clashing save keys.
    std::set<std::string> firstNames;
    for (const nestwild::machines::Machine* machine : engine::FindAll<nestwild::machines::Machine>(First())) {
        firstNames.insert(machine->Owner().Name());
    }
    std::set<std::string> secondNames;
    for (const nestwild::machines::Machine* machine : engine::FindAll<nestwild::machines::Machine>(Second())) {
        secondNames.insert(machine->Owner().Name());
    }
    EXPECT_FALSE(firstNames.empty());
    EXPECT_EQ(firstNames, secondNames);

    const int firstStart = Coins(First()).CoinsCount();
    const int secondStart = Coins(Second()).CoinsCount();
    Coins(First()).AddCoins(25);
    StepBoth(3);
    ASSERT_TRUE(Coins(Second()).TrySpendCoins(4));
    StepBoth(3);

    EXPECT_EQ(Coins(First()).CoinsCount(), firstStart + 25);
    EXPECT_EQ(Coins(Second()).CoinsCount(), secondStart - 4);
    EXPECT_EQ(CounterText(First()), std::to_string(firstStart + 25));
    EXPECT_EQ(CounterText(Second()), std::to_string(secondStart - 4));
}

} // namespace
} // namespace boot::testing
