/*
 * Follows money through the hero's collection: its cost is credited as it lands, and one frame
 * later it is destroyed while a particle effect plays where it lay. Other items stay untouched,
 * and money that has moved to another collection by then keeps its credit but is neither destroyed
 * nor marked by an effect. The tests register and add items by hand and read the coin count from
 * the shared variables.
 */
#include "items/ItemServices.h"
#include "items/MoneyProperty.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/core/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using nestwild::items::Item;
using nestwild::items::ItemsCollection;
using nestwild::items::MoneyProperty;

namespace items::testing {
namespace {

// The hero's money collection with its collector, and the scene's effect pools:
// the collector plays pool 1 by default.
class MoneyCollectorTest : public ItemServices {
protected:
    // Each pool is a child of Effects and holds its effect as its first child, and Effect() relies
    // on that nesting. The roots are read in scene order: Effects, Hero, Pile.
    void SetUp() override {
        ItemServices::SetUp();
        const auto roots = Load(R"({"objects": [
            {"name": "Effects", "components": [{"type": "FXPools", "_pools": ["#pool0/FXPool", "#pool1/FXPool"]}],
             "children": [
                {"name": "Pool0", "id": "pool0", "components": [{"type": "FXPool", "_particles": ["#fx0/ParticleEffect"], "_lifeTime": 1}],
                 "children": [{"name": "Fx0", "id": "fx0", "components": [{"type": "ParticleEffect"}]}]},
                {"name": "Pool1", "id": "pool1", "components": [{"type": "FXPool", "_particles": ["#fx1/ParticleEffect"], "_lifeTime": 1}],
                 "children": [{"name": "Fx1", "id": "fx1", "components": [{"type": "ParticleEffect"}]}]}]},
            {"name": "Hero", "id": "hero", "components": [
                {"type": "ItemsCollection", "_size": 10},
                {"type": "MoneyCollector", "_itemsCollection": "#hero/ItemsCollection"}]},
            {"name": "Pile", "components": [{"type": "ItemsCollection", "_size": 10}]}]})");
        effects = roots.at(0);
        wallet = roots.at(1)->Get<ItemsCollection>();
        pile = roots.at(2)->Get<ItemsCollection>();
        RunFrames(1); // pools and collector start
    }

    // The cost is overwritten before the item goes near a collection, as landing is the moment
    // when it is credited.
    Item& Money(int cost, const engine::Vector3& at) {
        Item& item = MakeItem("Items/MoneyItem", at);
        item.GetProperty<MoneyProperty>()->Cost = cost;
        return item;
    }

    engine::ParticleEffect& Effect(int pool) { return *effects->Child(pool).Child(0).Get<engine::ParticleEffect>(); }

    engine::SceneObject* effects = nullptr;
    ItemsCollection* wallet = nullptr;
    ItemsCollection* pile = nullptr;
};

// `name` becomes the end of the test's name, so googletest needs it to be unique and made of
// letters, digits or underscores.
struct CollectCase {
    std::string name;
    int cost;
};

class MoneyCollectorCostTest : public MoneyCollectorTest, public ::testing::WithParamInterface<CollectCase> {};

// Credited the moment it lands, gone with the effect one frame later; a payment
// of 0 credits nothing but is collected all the same.
TEST_P(MoneyCollectorCostTest, CreditsOnArrivalAndVanishesWithTheEffectNextFrame) {
    // The checks compare with this starting balance, so they don't depend on what the services
    // begin with.
    const int before = Variables().CoinsCount();
    const engine::Vector3 at(2.0f, 1.0f, -1.0f);
    Item& money = Money(GetParam().cost, at);
    // After the collect step `money` refers to a dead item; from then on only this handle and the
    // saved position may be used.
    engine::Ref<engine::SceneObject> object(money.Owner());
    ASSERT_TRUE(wallet->TryRegisterItem(money, true));
    EXPECT_EQ(Variables().CoinsCount(), before) << "nothing before it lands";

    // The balance is checked inside the callback, straight after the add, so a credit given later
    // in the frame would fail.
    RunFrameDoing([&] {
        ASSERT_TRUE(wallet->TryAddItem(money));
        EXPECT_EQ(Variables().CoinsCount(), before + GetParam().cost) << "credited inside the arrival";
    });
    EXPECT_TRUE(wallet->Contains(money)) << "still there at the end of its arrival frame";
    EXPECT_FALSE(Effect(1).IsPlaying());

    // The second balance check after this frame would catch a cost added again on destruction:
    // with 25, the total must be 25 higher, not 50.
    RunFrames(1);
    EXPECT_FALSE(object.Alive());
    EXPECT_EQ(wallet->Count(), 0);
    EXPECT_TRUE(Effect(1).IsPlaying()) << "the default pool is index 1";
    EXPECT_FALSE(Effect(0).IsPlaying());
    EXPECT_EQ(Effect(1).GetTransform().Position(), at);
    EXPECT_EQ(Variables().CoinsCount(), before + GetParam().cost) << "credited once";
}

INSTANTIATE_TEST_SUITE_P(Costs, MoneyCollectorCostTest,
                         ::testing::Values(CollectCase{"TwentyFive", 25}, CollectCase{"Zero", 0}),
                         [](const auto& info) { return info.param.name; });

// Three frames are more than the single frame in which money would have vanished.
TEST_F(MoneyCollectorTest, OtherItemsStayInTheCollection) {
    const int before = Variables().CoinsCount();
    Item& meat = MakeItem("Items/MeatItem");
    Arrive(*wallet, meat);
    RunFrames(3);
    EXPECT_TRUE(wallet->Contains(meat));
    EXPECT_EQ(Variables().CoinsCount(), before);
    EXPECT_FALSE(Effect(1).IsPlaying());
}

// Money that moved on before the collect step ends belongs to its new collection:
// destroying it there would leave that collection holding a dead item.
TEST_F(MoneyCollectorTest, MoneyThatMovedOnIsLeftToItsNewCollection) {
    const int before = Variables().CoinsCount();
    Item& money = Money(5, engine::Vector3(0.0f));
    engine::Ref<Item> ref(money);
    // Landing, registering with the pile and leaving the wallet all fall in one frame, so the
    // money is gone from the wallet before its collect step finishes.
    RunFrameDoing([&] {
        Arrive(*wallet, money);
        ASSERT_TRUE(pile->TryRegisterItem(money, true));
        wallet->RemoveItem(money);
    });
    RunFrames(2);
    ASSERT_TRUE(ref.Alive());
    EXPECT_TRUE(pile->Contains(*ref));
    // The 5 coins were credited on landing and are not taken back when the money moves on.
    EXPECT_EQ(Variables().CoinsCount(), before + 5);
    EXPECT_FALSE(Effect(1).IsPlaying());
}

} // namespace
} // namespace items::testing
