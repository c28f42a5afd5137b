#include "machines/VariableUpgradePanel.h"

#include "machines/ChainScene.h"
#include "services/AllServices.h"
#include "services/IGameVariables.h"
#include "services/SaveableVariable.h"
#include "support/CommitRecordingStore.h"

#include "engine/base/Haptics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

using nestwild::services::AllServices;
using nestwild::services::IGameVariables;
using nestwild::services::SaveableVariable;

namespace {

using chain::testing::ChainScene;
using engine::HapticKind;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The hero's speed panel: two levels for sale, at 1500 and 3000 coins. The
// game starts with 10 coins.
class VariableUpgradePanelTest : public ChainScene {
protected:
    void Build(const std::string& costValues = "[1500, 3000]") {
        LoadObjects(R"({"name": "Speed", "id": "speed", "components": [
                {"type": "SaveableVariable", "_valueName": "HeroSpeed", "_maxValue": 2}]},
            {"name": "Panel", "components": [{"type": "VariableUpgradePanel",
                "_variable": "#speed/SaveableVariable", "_costValues": )" +
                    costValues + R"(,
                "_valueText": "#value/Label", "_costText": "#cost/Label", "_upgreadButton": "#button/Button"}],
             "children": [
                {"name": "Value", "id": "value", "components": [{"type": "Label"}]},
                {"name": "Cost", "id": "cost", "components": [{"type": "Label"}]},
                {"name": "Button", "id": "button", "components": [{"type": "Button"}]}]})");
        RunFrames(1);
    }

    IGameVariables& Coins() { return *AllServices::Of(GetEngine()).Single<IGameVariables>(); }
    std::string ValueText() { return Get<engine::Label>("Panel").Text(); }
    std::string CostText() { return Root("Panel").Child(1).Get<engine::Label>()->Text(); }
    engine::Button& UpgradeButton() { return Get<engine::Button>("Panel"); }
    int Level() { return Get<SaveableVariable>("Speed").Value(); }
};

TEST_F(VariableUpgradePanelTest, ShowsTheLevelAndThePriceAndFollowsTheCoins) {
    Build();
    EXPECT_EQ(ValueText(), "0");
    EXPECT_EQ(CostText(), "1.5k");
    EXPECT_FALSE(UpgradeButton().Interactable()) << "10 coins";

    Coins().AddCoins(1490);
    EXPECT_TRUE(UpgradeButton().Interactable());
    ASSERT_TRUE(Coins().TrySpendCoins(1));
    EXPECT_FALSE(UpgradeButton().Interactable());
}

TEST_F(VariableUpgradePanelTest, AClickBuysTheNextLevelWhichOutlivesARelaunch) {
    Build();
    Coins().AddCoins(1990);
    ASSERT_TRUE(UpgradeButton().Click());

    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Coins().CoinsCount(), 500);
    EXPECT_THAT(engine::Haptics::Recorded(), ElementsAre(HapticKind::SUCCESS));
    EXPECT_EQ(ValueText(), "1");
    EXPECT_EQ(CostText(), "3.0k");
    EXPECT_FALSE(UpgradeButton().Interactable()) << "500 coins do not cover 3000";

    Restart();
    Build();
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(ValueText(), "1");
    EXPECT_EQ(CostText(), "3.0k");
    EXPECT_EQ(Coins().CoinsCount(), 500);
}

TEST_F(VariableUpgradePanelTest, AtTheMaximumShowsMaxAndSellsNothing) {
    Preferences().SetInt("HeroSpeed", 2);
    Build();
    Coins().AddCoins(100000);
    EXPECT_EQ(ValueText(), "2");
    EXPECT_EQ(CostText(), "max");
    EXPECT_FALSE(UpgradeButton().Interactable());
    EXPECT_FALSE(UpgradeButton().Click());
    EXPECT_THAT(engine::Haptics::Recorded(), IsEmpty());
}

// A price list shorter than the levels (the maximum raised without a price):
// the level without a price is not for sale, and the panel says which.
TEST_F(VariableUpgradePanelTest, ALevelWithoutAPriceIsNotForSale) {
    Preferences().SetInt("HeroSpeed", 1);
    Build("[1500]");
    Coins().AddCoins(100000);
    EXPECT_EQ(CostText(), "max");
    EXPECT_FALSE(UpgradeButton().Interactable());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no price for level 1")));
    EXPECT_EQ(Level(), 1);
}

// The price leaves the balance and the level rises in one commit, so a kill
// never keeps one without the other.
TEST_F(VariableUpgradePanelTest, APurchaseIsCommittedWhole) {
    auto store = std::make_unique<game::testing::CommitRecordingStore>();
    game::testing::CommitRecordingStore& disk = *store;
    UsePreferences(std::move(store));
    Preferences().SetInt("CoinsCount", 5000);
    Restart();
    Build();
    int commits = 0;
    disk.OnCommit([&](const engine::PreferencesStore& committed) {
        ++commits;
        const int level = committed.GetInt("HeroSpeed", 0);
        const int spent = level == 0 ? 0 : level == 1 ? 1500 : 4500;
        EXPECT_EQ(committed.GetInt("CoinsCount", 0) + spent, 5000) << "commit " << commits;
    });

    UpgradeButton().Click();
    UpgradeButton().Click();
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(commits, 2);
}

} // namespace
