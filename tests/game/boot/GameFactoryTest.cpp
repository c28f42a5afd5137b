/*
 * Checks what the game factory puts on the HUD it creates, once with dev mode on and once with it
 * off. The fixture supplies what the factory works with: an asset provider on the test engine and
 * registered game variables.
 */
#include "boot/GameFactory.h"

#include "boot/DebugHotKeysController.h"
#include "services/AssetProvider.h"
#include "support/GameFixture.h"
#include "support/SavedGameVariables.h"

#include "engine/core/App.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using nestwild::boot::DebugHotKeysController;
using nestwild::boot::GameFactory;
using nestwild::services::AssetProvider;

namespace {

class GameFactoryTest : public game::testing::GameFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        assets.emplace(GetEngine());
        game::testing::RegisterSavedGameVariables(GetEngine());
    }

    // The dev mode flag is static and would otherwise carry over into later tests.
    void TearDown() override {
        engine::App::SetDevMode(false);
        GameFixture::TearDown();
    }

    std::optional<AssetProvider> assets;
};

// The developer keys ride on the HUD only in dev mode.
TEST_P(GameFactoryTest, TheHudCarriesTheHotKeysOnlyInDevMode) {
    const bool dev = GetParam();
    engine::App::SetDevMode(dev);
    GameFactory factory(*assets);

    engine::SceneObject* hud = factory.CreateHud();

    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->Name(), "Hud");
    EXPECT_NE(hud->Get<engine::Canvas>(), nullptr);
    // Comparing with dev covers both directions: the component must be there in dev mode and must
    // be missing outside it.
    EXPECT_EQ(hud->Get<DebugHotKeysController>() != nullptr, dev);
}

INSTANTIATE_TEST_SUITE_P(Modes, GameFactoryTest, ::testing::Bool());

} // namespace
