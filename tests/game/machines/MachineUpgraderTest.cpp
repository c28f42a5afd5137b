/*
 * Checks the sale of levels by tapping: when the upgrader is on, what a tap costs, which price and
 * state it shows, and what reaches the store. Build loads a camera, the previous machine, a stall
 * whose level lives in a saveable variable, and the upgrader with its four children. The tests add
 * coins, tap through the scripted pointer, and read back level, balance, label and haptic pulses.
 * Restart followed by Build plays a relaunch on the same preferences.
 */
#include "machines/MachineUpgrader.h"

#include "machines/ChainScene.h"
#include "machines/IUpgradable.h"
#include "services/AllServices.h"
#include "services/IGameVariables.h"
#include "services/SaveableVariable.h"
#include "support/CommitRecordingStore.h"

#include "engine/base/Haptics.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/ui/Label.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

using nestwild::machines::IUpgradable;
using nestwild::machines::MachineUpgrader;
using nestwild::services::AllServices;
using nestwild::services::IGameVariables;
using nestwild::services::SaveableVariable;

namespace {

using chain::testing::ChainScene;
using engine::HapticKind;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Levels kept in a saveable variable: the level survives a relaunch, and the
// variable's maximum is the last level.
class TestUpgradable : public engine::Component, public IUpgradable {
public:
    void Reflect(engine::FieldVisitor& visitor) override { visitor.Field("_level", _level); }
    // With a maximum of 3, levels 0, 1 and 2 have a next level to buy, matching the three default
    // prices; at 3 nothing is left to sell.
    int MaxLevel() const override { return _level->MaxValue(); }
    int Level() const override {
        // Initialised before the read, so the level does not depend on whether the variable has
        // already had its own start.
        _level->Initialize();
        return _level->Value();
    }
    void SetLevel(int level) override { _level->SetValue(level); }

private:
    engine::Ref<SaveableVariable> _level;
};

// What a test changes in the scene below.
struct Options {
    // These strings are pasted into the scene text as they are, so each must be valid JSON: a
    // field, an array, and a quoted reference or null.
    std::string previousFields = R"("_defaultCreated": true)";
    std::string cost = "[50, 80, 120]";
    std::string upgradable = R"("#stall/TestUpgreadable")";
};

// A stall with three levels for sale at 50, 80 and 120 coins, its upgrader a
// tappable box under the main camera's middle ray. The game starts with 10 coins.
class MachineUpgraderTest : public ChainScene {
protected:
    void SetUp() override {
        ChainScene::SetUp();
        // Done at engine start, so that the type is known again after a Restart, before Build
        // loads the scene. The registered name must match the "type" in the scene letter for
        // letter; it differs from the class name.
        OnEngineStarted([this](engine::Engine&) { Runtime().Registry().Register<TestUpgradable>("TestUpgreadable"); });
    }

    void Build(const Options& options = {}) {
        // The camera stands 10 up and 10 back and looks down at 45 degrees, so its middle ray
        // passes through the origin, where the upgrader's box lies.
        LoadObjects(R"({"name": "Main Camera", "position": [0, 10, -10], "rotation": [45, 0, 0],
                        "components": [{"type": "Camera", "main": true}]}, )" +
                    MachineObject("Previous", options.previousFields) + R"(,
            {"name": "Stall", "id": "stall", "components": [
                {"type": "SaveableVariable", "_valueName": "StallLevel", "_maxValue": 3},
                {"type": "TestUpgreadable", "_level": "#stall/SaveableVariable"}]},
            {"name": "Upgrader", "id": "upgrader", "components": [
                {"type": "BoxCollider", "size": [2, 2, 2]},
                {"type": "MachineUpgrader", "_previousMachine": "#Previous/Machine", "_cost": )" +
                    options.cost + R"(,
                 "_body": "#body", "_costTextField": "#cost/Label", "_activeState": "#affordable",
                 "_deactiveState": "#tooDear", "_upgreadableObject": )" +
                    options.upgradable + R"(}],
             "children": [
                {"name": "Body", "id": "body"},
                {"name": "Cost", "id": "cost", "components": [{"type": "Label"}]},
                {"name": "Affordable", "id": "affordable"},
                {"name": "TooDear", "id": "tooDear"}]})");
        RunFrames(1);
    }

    void PressFor(float seconds) {
        Scripted().PressPointer(540, 960);
        RunSeconds(seconds);
        Scripted().ReleasePointer();
        RunFrames(1);
    }
    // One frame is far below the half second that still counts as a tap.
    void Tap() { PressFor(FrameTime()); }

    IGameVariables& Coins() { return *AllServices::Of(GetEngine()).Single<IGameVariables>(); }
    int Level() { return Get<SaveableVariable>("Stall").Value(); }
    MachineUpgrader& Upgrader() { return Get<MachineUpgrader>("Upgrader"); }
    std::string CostText() { return Get<engine::Label>("Upgrader").Text(); }
    // The index follows the order of "children" in the scene: 0 Body, 1 Cost, 2 Affordable, 3
    // TooDear. Reordering them there breaks the helpers below.
    bool Shown(int child) { return Root("Upgrader").Child(child).ActiveSelf(); }
    bool BodyShown() { return Shown(0); }
    // Both children are checked, so a state with both on or both off matches neither helper.
    bool AffordableShown() { return Shown(2) && !Shown(3); }
    bool TooDearShown() { return Shown(3) && !Shown(2); }
    static const std::vector<HapticKind>& Pulses() { return engine::Haptics::Recorded(); }
};

TEST_F(MachineUpgraderTest, AQuickTapWithEnoughCoinsBuysOneLevel) {
    Build();
    // Together with the 10 coins at the start this makes 200; the first level takes 50 and leaves
    // 150.
    Coins().AddCoins(190);
    ASSERT_EQ(CostText(), "50");
    ASSERT_TRUE(AffordableShown());

    Tap();
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Coins().CoinsCount(), 150);
    EXPECT_THAT(Pulses(), ElementsAre(HapticKind::SUCCESS));
    EXPECT_EQ(CostText(), "80");
}

TEST_F(MachineUpgraderTest, APressHeldLongerThanHalfASecondIsNoTap) {
    Build();
    Coins().AddCoins(190);
    PressFor(0.6f);
    EXPECT_EQ(Level(), 0);
    EXPECT_EQ(Coins().CoinsCount(), 200);
    // No pulse at all: a long press is ignored, not refused with FAILURE as an unaffordable tap
    // is.
    EXPECT_THAT(Pulses(), IsEmpty());
}

TEST_F(MachineUpgraderTest, ATapWithTooFewCoinsIsRefusedWithTheFailurePulse) {
    Build();
    EXPECT_TRUE(TooDearShown());
    Tap();
    EXPECT_EQ(Level(), 0);
    EXPECT_EQ(Coins().CoinsCount(), 10);
    EXPECT_THAT(Pulses(), ElementsAre(HapticKind::FAILURE));
}

TEST_F(MachineUpgraderTest, ItIsOffUntilThePreviousMachineIsBuilt) {
    Options options;
    // The previous machine is open but not built, which is not enough to switch the upgrader on.
    options.previousFields = R"("_defaultOpen": true)";
    Build(options);
    Coins().AddCoins(190);
    EXPECT_FALSE(Upgrader().IsOn());
    EXPECT_FALSE(BodyShown());
    Tap();
    EXPECT_EQ(Level(), 0);
    EXPECT_THAT(Pulses(), IsEmpty());

    MachineNamed("Previous").CreateMachine();
    // No frame runs in between, so the body must appear inside the CreateMachine call.
    EXPECT_TRUE(BodyShown());
    Tap();
    EXPECT_EQ(Level(), 1);
}

// The purchase's coin change compares the balance with the old price; what is
// shown afterwards must be measured against the new one.
TEST_F(MachineUpgraderTest, AfterAPurchaseTheNewPriceDecidesWhatIsAffordable) {
    Build();
    // 10 + 90 - 50 leaves 50, which covers the old price of 50 but not the new one of 80. A
    // comparison with the old price would therefore show the wrong state.
    Coins().AddCoins(90);
    Tap();
    ASSERT_EQ(Level(), 1);
    EXPECT_EQ(Coins().CoinsCount(), 50);
    EXPECT_TRUE(TooDearShown()) << "50 coins do not cover 80";

    // This makes exactly 80: a balance equal to the price is enough.
    Coins().AddCoins(30);
    EXPECT_TRUE(AffordableShown());
}

TEST_F(MachineUpgraderTest, TheLastLevelSwitchesTheUpgraderOff) {
    // Level 2 picks the third price, so the purchase takes 120 of the 200 coins and reaches the
    // maximum of 3.
    Preferences().SetInt("StallLevel", 2);
    Build();
    Coins().AddCoins(190);
    EXPECT_EQ(CostText(), "120");
    Tap();
    EXPECT_EQ(Level(), 3);
    EXPECT_FALSE(Root("Upgrader").ActiveSelf());
    EXPECT_EQ(Coins().CoinsCount(), 80);

    Restart();
    Build();
    EXPECT_FALSE(Root("Upgrader").ActiveSelf()) << "still at the top after a relaunch";
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(MachineUpgraderTest, ABoughtLevelOutlivesARelaunch) {
    Build();
    Coins().AddCoins(190);
    Tap();
    Tap();
    ASSERT_EQ(Level(), 2);

    Restart();
    Build();
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(CostText(), "120");
    // 200 - 50 - 80 leaves 70, too little for the third price of 120.
    EXPECT_EQ(Coins().CoinsCount(), 70);
    EXPECT_TRUE(TooDearShown());
}

// Nothing to sell: it says so once and refuses taps like an unaffordable level.
TEST_F(MachineUpgraderTest, WithoutAnUpgradableObjectItRefusesInsteadOfFailing) {
    Options options;
    options.upgradable = "null";
    Build(options);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has no _upgreadableObject")));
    Coins().AddCoins(190);
    EXPECT_EQ(CostText(), "");
    EXPECT_TRUE(TooDearShown());
    Tap();
    EXPECT_THAT(Pulses(), ElementsAre(HapticKind::FAILURE));
    EXPECT_EQ(Coins().CoinsCount(), 200);
}

TEST_F(MachineUpgraderTest, ALevelBeyondThePriceListIsNotForSale) {
    Preferences().SetInt("StallLevel", 1);
    Options options;
    // The only price belongs to level 0, so level 1 has none although the variable would allow two
    // more levels.
    options.cost = "[50]";
    Build(options);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no price for level 1")));
    Coins().AddCoins(190);
    EXPECT_TRUE(TooDearShown());
    Tap();
    EXPECT_EQ(Level(), 1);
    EXPECT_THAT(Pulses(), ElementsAre(HapticKind::FAILURE));
}

TEST_F(MachineUpgraderTest, APurchaseIsCommittedWhole) {
    auto store = std::make_unique<game::testing::CommitRecordingStore>();
    // Taken before the move below, which hands over ownership but leaves the store object where it
    // is.
    game::testing::CommitRecordingStore& disk = *store;
    UsePreferences(std::move(store));
    // Written before the Restart, so the game begins with 200 coins instead of the usual 10.
    Preferences().SetInt("CoinsCount", 200);
    Restart();
    Build();
    int commits = 0;
    // Hooked in after Build, so commits made while the scene starts are not counted.
    disk.OnCommit([&](const engine::PreferencesStore& committed) {
        ++commits;
        const int level = committed.GetInt("StallLevel", 0);
        // Level 1 has cost 50 and level 2 has cost 50 + 80 = 130, so coins plus spending stay at
        // 200: 150 + 50, then 70 + 130. A commit with the coins taken but the level not yet raised
        // would give 150 + 0 and fail.
        const int spent = level == 0 ? 0 : level == 1 ? 50 : 130;
        EXPECT_EQ(committed.GetInt("CoinsCount", 0) + spent, 200) << "commit " << commits;
    });

    Tap();
    Tap();
    EXPECT_EQ(Level(), 2);
    // One commit for each tap: coins and level reach the store together.
    EXPECT_EQ(commits, 2);
}

} // namespace
