#include "machines/SpendMoneyArea.h"

#include "items/Item.h"
#include "items/MoneyProperty.h"
#include "machines/PurchaseScene.h"
#include "support/CommitRecordingStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using nestwild::items::Item;
using nestwild::items::ItemsCollection;
using nestwild::items::MoneyProperty;

namespace machines::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

constexpr const char* PaidKey = "GateCostCurrentSum";
// Standing still this long: half a second, in frames of 1/64 s.
constexpr int StartDelayFrames = 32;
// The 0.1 s pause between installments runs out in the seventh frame.
constexpr int PauseFrames = 7;

class SpendMoneyAreaTest : public PurchaseScene {
protected:
    // The coin balance is set before the scene starts, as a saved game has it.
    void SetBalance(int coins) { Preferences().SetInt("CoinsCount", coins); }
};

struct InstallmentCase {
    std::string name;
    int cost;
    int balance;
    std::optional<int> stored;
    std::vector<int> installments;
    bool created;
    int balanceAfter;
    int paidAfter;
    // The one line a stored sum outside 0..price gives.
    std::vector<std::string> errors = {};

    friend void PrintTo(const InstallmentCase& c, std::ostream* os) { *os << c.name; }
};

class SpendMoneyAreaInstallmentTest : public SpendMoneyAreaTest,
                                      public ::testing::WithParamInterface<InstallmentCase> {};

TEST_P(SpendMoneyAreaInstallmentTest, PaysInSixthsOfThePriceAsFarAsTheBalanceGoes) {
    const InstallmentCase& c = GetParam();
    SetBalance(c.balance);
    if (c.stored) {
        Preferences().SetInt(PaidKey, *c.stored);
    }
    Restart(); // the game variables read the balance when they are made
    Zone zone = LoadZone({.cost = c.cost});
    engine::SceneObject& hero = LoadHero();
    MachineLog log;
    log.Watch(*zone.machine);
    RunFrames(1);
    RecordPayments(*zone.activator);

    MoveTo(hero, 0.0f);
    RunSeconds(3.0f);

    EXPECT_THAT(Amounts(), ElementsAreArray(c.installments));
    EXPECT_EQ(Variables().CoinsCount(), c.balanceAfter);
    EXPECT_EQ(zone.activator->CurrentSum(), c.paidAfter);
    EXPECT_EQ(StoredInt(PaidKey), c.paidAfter);
    EXPECT_EQ(zone.machine->IsCreated(), c.created);
    EXPECT_EQ(zone.activator->IsTargetSumReached(), c.created);
    if (c.created) {
        EXPECT_THAT(log.events, ElementsAre("create", "message")) << "built exactly once";
    } else {
        EXPECT_THAT(log.events, IsEmpty());
    }
    EXPECT_THAT(TakeErrors(), ElementsAreArray(c.errors));
}

INSTANTIATE_TEST_SUITE_P(
    PricesAndBalances, SpendMoneyAreaInstallmentTest,
    ::testing::Values(
        InstallmentCase{"SixInstallmentsTheLastOneSmaller", 100, 1000, {}, {17, 17, 17, 17, 17, 15}, true, 900, 100},
        InstallmentCase{"StopsWhenTheBalanceIsSpent", 100, 30, {}, {17, 13}, false, 0, 30},
        InstallmentCase{"BalanceBelowOneInstallment", 100, 10, {}, {10}, false, 0, 10},
        InstallmentCase{"SmallPriceOneCoinAtATime", 5, 100, {}, {1, 1, 1, 1, 1}, true, 95, 5},
        InstallmentCase{"GoesOnFromAStoredSum", 100, 1000, 90, {10}, true, 990, 100},
        // A sum past the price would build the element unpaid: a damaged store
        // counts as nothing paid, and says so once.
        InstallmentCase{"StoredSumAboveThePriceCountsAsNothingPaid",
                        100,
                        1000,
                        250,
                        {17, 17, 17, 17, 17, 15},
                        true,
                        900,
                        100,
                        {"Stored 'GateCostCurrentSum' holds 250, outside 0..100; reading it as 0"}},
        InstallmentCase{"DamagedNegativeSumCountsAsNothingPaid",
                        100,
                        1000,
                        -40,
                        {17, 17, 17, 17, 17, 15},
                        true,
                        900,
                        100,
                        {"Stored 'GateCostCurrentSum' holds -40, outside 0..100; reading it as 0"}},
        InstallmentCase{"AFreeMachineIsBuiltWithoutPayment", 0, 1000, {}, {}, true, 1000, 0}),
    [](const auto& info) { return info.param.name; });

// Half a second of standing before the first installment, then one on every
// pause; each one is shown as a worthless money item appearing two units above
// the player's head and taking a place in the zone's collection.
TEST_F(SpendMoneyAreaTest, WaitsHalfASecondThenPaysOnEveryPauseShowingEachPayment) {
    SetBalance(1000);
    Restart();
    Zone zone = LoadZone({.cost = 100});
    engine::SceneObject& hero = LoadHero();
    RunFrames(1);
    RecordPayments(*zone.activator);
    RecordEntering(*zone.zone);
    MoveTo(hero, 0.5f);
    RunSeconds(2.0f);

    ASSERT_GE(litAt, 0);
    ASSERT_EQ(payments.size(), 6u);
    EXPECT_EQ(payments[0].frame - litAt, StartDelayFrames);
    for (std::size_t i = 1; i < payments.size(); ++i) {
        EXPECT_EQ(payments[i].frame - payments[i - 1].frame, PauseFrames) << "installment " << i;
    }
    ASSERT_EQ(zone.pictures->Count(), 6);
    for (const engine::Ref<Item>& picture : zone.pictures->GetEnumerator(false)) {
        ASSERT_TRUE(picture);
        ASSERT_NE(picture->GetProperty<MoneyProperty>(), nullptr);
        EXPECT_EQ(picture->GetProperty<MoneyProperty>()->Cost, 0) << "the coins were moved already";
        EXPECT_FLOAT_EQ(picture->GetTransform().Position().y, 2.0f);
        EXPECT_FLOAT_EQ(picture->GetTransform().Position().x, 0.5f);
    }
}

TEST_F(SpendMoneyAreaTest, LeavingRestartsTheWaitAndDimsTheZone) {
    SetBalance(1000);
    Restart();
    Zone zone = LoadZone({.cost = 100});
    engine::SceneObject& hero = LoadHero();
    RunFrames(1);
    EXPECT_EQ(zone.sprite->Color(), Dim);
    RecordPayments(*zone.activator);
    RecordEntering(*zone.zone);

    MoveTo(hero, 0.0f);
    RunSeconds(0.4f);
    EXPECT_TRUE(zone.zone->IsActive());
    EXPECT_EQ(zone.sprite->Color(), Lit);
    MoveTo(hero, 50.0f);
    RunFrames(3);
    EXPECT_FALSE(zone.zone->IsActive());
    EXPECT_EQ(zone.sprite->Color(), Dim);

    MoveTo(hero, 0.0f);
    RunSeconds(0.4f);
    EXPECT_THAT(payments, IsEmpty()) << "0.4 s twice is not half a second";
    RunSeconds(0.2f);
    ASSERT_FALSE(payments.empty());
    EXPECT_EQ(payments[0].frame - litAt, StartDelayFrames) << "a full wait after coming back";
}

// Only the player pays: another body in the zone neither lights it nor spends.
TEST_F(SpendMoneyAreaTest, IgnoresBodiesThatAreNotThePlayer) {
    SetBalance(1000);
    Restart();
    Zone zone = LoadZone({.cost = 100});
    Load(R"({"objects": [{"name": "Visitor", "components": [{"type": "Body"}, {"type": "SphereCollider"}]}]})");
    RunSeconds(2.0f);
    EXPECT_FALSE(zone.zone->IsActive());
    EXPECT_EQ(zone.activator->CurrentSum(), 0);
    EXPECT_EQ(Variables().CoinsCount(), 1000);
}

// The pictures are only a show: a zone whose collection is full pays all the
// same, and the pictures that find no room go instead of hanging in the air.
TEST_F(SpendMoneyAreaTest, APictureThatFindsNoRoomIsRemovedAndThePaymentStands) {
    SetBalance(1000);
    Restart();
    Zone zone = LoadZone({.cost = 100, .pictures = 2});
    engine::SceneObject& hero = LoadHero();
    RunFrames(1);
    MoveTo(hero, 0.0f);
    RunSeconds(2.0f);

    EXPECT_TRUE(zone.machine->IsCreated());
    EXPECT_EQ(Variables().CoinsCount(), 900);
    EXPECT_EQ(zone.pictures->Count(), 2);
    EXPECT_EQ(engine::FindAll<Item>(GetEngine()).size(), 2u) << "no money item left outside the collection";
}

// Half paid, the game is closed and started again: the sum and the balance come
// back, the rest is paid on top of what was paid, and once built the machine is
// built again on every start without a coin changing hands.
TEST_F(SpendMoneyAreaTest, PaidSumsAndTheBuiltStateSurviveRelaunches) {
    SetBalance(30);
    Restart();
    {
        Zone zone = LoadZone({.cost = 100});
        engine::SceneObject& hero = LoadHero();
        RunFrames(1);
        MoveTo(hero, 0.0f);
        RunSeconds(2.0f);
        ASSERT_EQ(zone.activator->CurrentSum(), 30);
    }

    Restart();
    {
        Zone zone = LoadZone({.cost = 100});
        engine::SceneObject& hero = LoadHero();
        RunFrames(1);
        EXPECT_EQ(zone.activator->CurrentSum(), 30);
        EXPECT_EQ(Variables().CoinsCount(), 0);
        EXPECT_FALSE(zone.machine->IsOpen()) << "paying in opens nothing by itself";
        RecordPayments(*zone.activator);
        Variables().AddCoins(1000);
        MoveTo(hero, 0.0f);
        RunSeconds(2.0f);
        EXPECT_THAT(Amounts(), ElementsAre(17, 17, 17, 17, 2));
        EXPECT_TRUE(zone.machine->IsCreated());
        EXPECT_EQ(Variables().CoinsCount(), 930);
    }

    Restart();
    Zone zone = LoadZone({.cost = 100});
    MachineLog log;
    log.Watch(*zone.machine);
    LoadHero(0.0f);
    RunSeconds(2.0f);
    // The machine's own replay, then its activator's: both announce the build.
    EXPECT_THAT(log.events, ElementsAre("create", "message", "create", "message"));
    EXPECT_EQ(zone.activator->CurrentSum(), 100);
    EXPECT_EQ(Variables().CoinsCount(), 930);
}

TEST_F(SpendMoneyAreaTest, AnActivatorWithoutAMachineTakesNoMoney) {
    SetBalance(1000);
    Restart();
    const auto roots = Load(R"({"objects": [{"name": "Zone", "id": "zone", "components": [
        {"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
        {"type": "ItemsCollection", "_size": 10},
        {"type": "MachineActivator", "_cost": 100},
        {"type": "SpendMoneyArea", "_machineActivator": "#zone/MachineActivator",
         "_moneyCollection": "#zone/ItemsCollection"}]}]})");
    LoadHero(0.0f);
    RunSeconds(2.0f);
    EXPECT_THAT(TakeErrors(), ElementsAre("MachineActivator on 'Zone' has no _machine: nothing can be bought"));
    EXPECT_EQ(Variables().CoinsCount(), 1000);
    EXPECT_EQ(roots.at(0)->Get<ItemsCollection>()->Count(), 0);
}

// A kill can come between any two writes: whatever was last committed must
// hold every coin that left the balance in the machine, and a price paid in
// full must be committed with the machine built.
TEST_F(SpendMoneyAreaTest, EachInstallmentIsCommittedWholeWithTheBuildOnTheLast) {
    auto store = std::make_unique<game::testing::CommitRecordingStore>();
    game::testing::CommitRecordingStore& disk = *store;
    UsePreferences(std::move(store));
    SetBalance(1000);
    Restart();
    Zone zone = LoadZone({.cost = 100});
    engine::SceneObject& hero = LoadHero();
    RunFrames(1);
    int commits = 0;
    disk.OnCommit([&](const engine::PreferencesStore& committed) {
        ++commits;
        const int paid = committed.GetInt(PaidKey, 0);
        EXPECT_EQ(committed.GetInt("CoinsCount", 0) + paid, 1000) << "commit " << commits;
        EXPECT_EQ(committed.GetInt("Machine_GateIsCreated", 0), paid == 100 ? 1 : 0) << "commit " << commits;
    });

    MoveTo(hero, 0.0f);
    RunSeconds(2.0f);
    EXPECT_TRUE(zone.machine->IsCreated());
    EXPECT_EQ(commits, 6) << "one commit per installment";
}

} // namespace
} // namespace machines::testing
