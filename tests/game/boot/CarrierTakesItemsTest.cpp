/*
 * Runs a full carrying scene frame by frame: a hero moved next to a pile takes its items through a
 * trigger volume, and they fly to the hero's stack or wallet. SetUp loads the scene and stocks
 * both piles, and each test then moves the hero and samples the state after every frame. The box
 * test follows the flights and the final stacking; the money test follows the order of landing,
 * crediting, effect and destruction. Both depend on the two filters, which split boxes from money
 * although both takers share one volume.
 */
#include "items/Item.h"
#include "items/ItemSlot.h"
#include "items/ItemsCollection.h"
#include "items/MoneyProperty.h"
#include "items/PresentationFixture.h"
#include "items/StackItemCollectionViewer.h"
#include "services/AllServices.h"
#include "support/SavedGameVariables.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using nestwild::items::Item;
using nestwild::items::ItemsCollection;
using nestwild::items::ItemSlot;
using nestwild::items::MoneyProperty;
using nestwild::items::StackItemCollectionViewer;
using nestwild::services::AllServices;
using nestwild::services::IGameVariables;

namespace {

using present::testing::ExpectNear;

// A hero with two take areas on one trigger volume: boxes go onto its stack
// (a ballistic mover and a gliding stack viewer), money into its wallet, where a
// money collector cashes it with an effect from the effect pools. A shelf of
// three boxes stands at the origin, a cash pile of two money items at x = 20.
constexpr const char* Park = R"({"objects": [
    {"name": "Pools", "components": [{"type": "FXPools", "_pools": ["#coinFx/FXPool"]}]},
    {"name": "CoinFx", "id": "coinFx", "components": [
        {"type": "FXPool", "_particles": ["#spark/ParticleEffect"], "_lifeTime": 1}],
     "children": [{"name": "Spark", "id": "spark", "components": [{"type": "ParticleEffect", "duration": 1}]}]},
    {"name": "MoneyProto", "id": "moneyProto", "components": [{"type": "MoneyProperty"}]},
    {"name": "BoxFilter", "id": "boxFilter", "components": [
        {"type": "ItemFilter", "_excludingProps": ["#moneyProto/MoneyProperty"]}]},
    {"name": "MoneyFilter", "id": "moneyFilter", "components": [
        {"type": "ItemFilter", "_containingProps": ["#moneyProto/MoneyProperty"]}]},

    {"name": "Hero", "id": "hero", "position": [-10, 0, 0], "components": [
        {"type": "Body"}, {"type": "SphereCollider", "radius": 0.5},
        {"type": "ItemTaker", "_itemCollection": "#stack/ItemsCollection", "_filter": "#boxFilter/ItemFilter",
         "_takeItemCoolDown": 0.25, "_isTailAdd": true},
        {"type": "ItemTaker", "_itemCollection": "#wallet/ItemsCollection", "_filter": "#moneyFilter/ItemFilter",
         "_takeItemCoolDown": 0.25, "_isTailAdd": true},
        {"type": "TakeItemArea", "_triggerObserver": "#volume/TriggerObserver", "_itemTaker": "#hero/ItemTaker"},
        {"type": "TakeItemArea", "_triggerObserver": "#volume/TriggerObserver", "_itemTaker": "#hero/ItemTaker[1]"}],
     "children": [
        {"name": "Volume", "id": "volume", "components": [
            {"type": "SphereCollider", "radius": 1.5, "isTrigger": true}, {"type": "TriggerObserver"}]},
        {"name": "Stack", "id": "stack", "position": [0, 1, -0.5], "components": [
            {"type": "ItemsCollection", "_size": 5},
            {"type": "BallisticLerpItemMover", "_itemsCollection": "#stack/ItemsCollection", "_moveDuration": 0.5,
             "_moveCurve": "linear", "_high": 2, "_hightCurve": [[0, 0, 0, 0], [0.5, 1, 0, 0], [1, 0, 0, 0]]},
            {"type": "StackItemCollectionViewer", "_itemsCollection": "#stack/ItemsCollection",
             "_itemMover": "#stack/BallisticLerpItemMover", "_refreshPositionsDuration": 0.25,
             "_slots": ["#h0/ItemSlot", "#h1/ItemSlot", "#h2/ItemSlot"]}],
         "children": [
            {"name": "HeroSlot0", "id": "h0", "components": [{"type": "ItemSlot"}]},
            {"name": "HeroSlot1", "id": "h1", "components": [{"type": "ItemSlot"}]},
            {"name": "HeroSlot2", "id": "h2", "components": [{"type": "ItemSlot"}]}]},
        {"name": "Wallet", "id": "wallet", "position": [0, 1, 0.5], "components": [
            {"type": "ItemsCollection", "_size": 10},
            {"type": "BallisticLerpItemMover", "_itemsCollection": "#wallet/ItemsCollection", "_moveDuration": 0.25,
             "_moveCurve": "linear", "_high": 1, "_hightCurve": [[0, 0, 0, 0], [0.5, 1, 0, 0], [1, 0, 0, 0]]},
            {"type": "OnePointItemCollectionViewer", "_itemsCollection": "#wallet/ItemsCollection",
             "_itemMover": "#wallet/BallisticLerpItemMover", "_slot": "#purse/ItemSlot"},
            {"type": "MoneyCollector", "_itemsCollection": "#wallet/ItemsCollection", "_chosenFxPoolIndex": 0}],
         "children": [{"name": "Purse", "id": "purse", "components": [{"type": "ItemSlot"}]}]}]},

    {"name": "Shelf", "id": "shelf", "components": [
        {"type": "ItemsCollection", "_size": 3}, {"type": "ItemGiver", "_itemsCollection": "#shelf/ItemsCollection"},
        {"type": "SphereCollider", "radius": 0.5},
        {"type": "ItemMover", "_itemsCollection": "#shelf/ItemsCollection"},
        {"type": "FixPositionItemCollectionViewer", "_itemsCollection": "#shelf/ItemsCollection",
         "_itemMover": "#shelf/ItemMover", "_slots": ["#p0/ItemSlot", "#p1/ItemSlot", "#p2/ItemSlot"]}],
     "children": [
        {"name": "Place0", "id": "p0", "position": [0.5, 0, 0], "components": [{"type": "ItemSlot"}]},
        {"name": "Place1", "id": "p1", "position": [0, 0, 0], "components": [{"type": "ItemSlot"}]},
        {"name": "Place2", "id": "p2", "position": [-0.5, 0, 0], "components": [{"type": "ItemSlot"}]}]},

    {"name": "CashPile", "id": "cash", "position": [20, 0, 0], "components": [
        {"type": "ItemsCollection", "_size": 2}, {"type": "ItemGiver", "_itemsCollection": "#cash/ItemsCollection"},
        {"type": "SphereCollider", "radius": 0.5},
        {"type": "ItemMover", "_itemsCollection": "#cash/ItemsCollection"},
        {"type": "OnePointItemCollectionViewer", "_itemsCollection": "#cash/ItemsCollection",
         "_itemMover": "#cash/ItemMover", "_slot": "#cashSpot/ItemSlot"}],
     "children": [{"name": "CashSpot", "id": "cashSpot", "components": [{"type": "ItemSlot"}]}]}
]})";

// Starts each test with full piles and the hero at x = -10, out of reach of the shelf at 0 and the
// cash pile at 20, so nothing is taken until WalkTo is called.
class CarrierTakesItemsTest : public present::testing::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        // Registered before the scene loads, so the coin count is in place by the time the scene's
        // components run.
        game::testing::RegisterSavedGameVariables(GetEngine());
        LoadScene(Park);
        // Three boxes fill the shelf exactly, as its collection and its slots both number three.
        for (int i = 0; i < 3; ++i) {
            boxes.push_back(Stock("Shelf", "Items/BoxItem"));
        }
        // The costs differ so that the running total tells which item was cashed: 25 after the
        // first, 32 after both.
        for (int cost : {25, 7}) {
            Item* money = Stock("CashPile", "Items/MoneyItem");
            // Set while the item still lies on the pile, well before the wallet's collector can
            // read it.
            money->GetProperty<MoneyProperty>()->Cost = cost;
            coins.push_back(money);
        }
    }

    // An item from its template, placed on a pile by the pile's own viewer.
    Item* Stock(const std::string& pile, const std::string& path) {
        engine::SceneObject* object = engine::Instantiate(GetEngine(), engine::TemplateRef{path}, {0.0f, 0.0f, 0.0f});
        EXPECT_NE(object, nullptr) << path;
        Item* item = object->Get<Item>();
        auto& collection = Get<ItemsCollection>(pile);
        EXPECT_TRUE(collection.TryRegisterItem(*item, true));
        // An item on its way counts in Count() but not yet in ContainedCount(), so equal numbers
        // mean that nothing is still flying when the test begins.
        EXPECT_TRUE(collection.ContainedCount() == collection.Count()) << "stocked without a flight";
        return item;
    }

    int Coins() { return AllServices::Of(GetEngine()).Single<IGameVariables>()->CoinsCount(); }
    // Jumps there in one step. The trigger volume, stack and wallet are children of the hero and
    // move with it.
    void WalkTo(const glm::vec3& position) { Find("Hero").GetTransform().SetPosition(position); }

    std::vector<Item*> boxes;
    std::vector<Item*> coins;
};

TEST_F(CarrierTakesItemsTest, TheHeroPullsBoxesOneByOneOntoItsStackAlongArcsAtTheSizesHeights) {
    auto& stack = Get<ItemsCollection>("Stack");
    auto& shelf = Get<ItemsCollection>("Shelf");
    // One highest point per box, starting from the shelf's height of 0.
    std::vector<float> peak(boxes.size(), 0.0f);
    int previousCount = 0;

    WalkTo({0.0f, 0.0f, 0.0f});
    // Takes are at least 0.25 s apart and a flight lasts 0.5 s, so the third box lands about 1 s
    // after the first take; the loop has to outlast that.
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames(1);
        // The count rises when a box is taken, not when it lands, so comparing neighbouring frames
        // shows the cooldown at work even while earlier boxes are still in the air.
        EXPECT_LE(stack.Count() - previousCount, 1) << "more than one item taken in frame " << frame;
        previousCount = stack.Count();
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (stack.CanAdd(*boxes[i])) { // in flight towards the stack
                peak[i] = std::max(peak[i], boxes[i]->Transform().Position().y);
            }
        }
    }

    EXPECT_EQ(shelf.Count(), 0);
    EXPECT_EQ(stack.ContainedCount(), 3);
    const auto& viewer = Get<StackItemCollectionViewer>("Stack");
    // The boxes come from one template, so the size of the first serves for all three.
    const float size = boxes[0]->Size();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(i);
        // The flight rises from the shelf (height 0) to the slot (1 + i sizes) and the
        // arc lifts it by 2 halfway: well above the higher end.
        EXPECT_GT(peak[i], 1.0f + size * static_cast<float>(i) + 0.5f);
        ItemSlot* slot = viewer.SlotOf(*boxes[i]);
        ASSERT_NE(slot, nullptr);
        // Being a child of the slot is what makes a landed box follow the hero.
        EXPECT_EQ(boxes[i]->Transform().Parent(), &slot->Transform());
        ExpectNear(boxes[i]->Transform().LocalPosition(), {0.0f, 0.0f, 0.0f});
        // Box i must sit i sizes up, which also fixes the order: the box stocked first ends at the
        // bottom.
        ExpectNear(slot->Transform().LocalPosition(), {0.0f, size * static_cast<float>(i), 0.0f});
        // The hero stands at the origin and the stack is offset by (0, 1, -0.5), so the lowest box
        // rests at height 1.
        ExpectNear(boxes[i]->Transform().Position(), {0.0f, 1.0f + size * static_cast<float>(i), -0.5f});
    }
    // The wallet's taker watches the same volume, so its filter is what keeps the boxes out.
    EXPECT_TRUE(Get<ItemsCollection>("Wallet").IsEmpty()) << "boxes are not money";
}

TEST_F(CarrierTakesItemsTest, MoneyLandingInTheWalletIsCoinsInThatFrameAndGoneWithAnEffectTheNext) {
    auto& wallet = Get<ItemsCollection>("Wallet");
    const int startCoins = Coins();
    // Values copied during the arrival event, because the item itself is gone one frame later.
    struct Landing {
        std::int64_t frame;
        int coinsAtArrival;
        glm::vec3 position;
    };
    std::vector<Landing> landings;
    // Subscribed after the collector, so this sees the wallet just after it cashed in.
    engine::Subscription watch = wallet.ItemAddedEvent.Subscribe([&](Item& item) {
        landings.push_back({GetEngine().Time().FrameCount(), Coins(), item.Transform().Position()});
    });
    // These references test false once their item is destroyed, which the raw pointers in coins
    // cannot show.
    engine::Ref<Item> first(coins[0]);
    engine::Ref<Item> second(coins[1]);
    auto& spark = Get<engine::ParticleEffect>("Spark");

    WalkTo({20.0f, 0.0f, 0.0f});
    // Stays at -1 until the first item is seen gone, which also ends the loop below.
    std::int64_t firstGoneFrame = -1;
    bool sparkedWhenGone = false;
    glm::vec3 sparkAt{0.0f};
    for (int frame = 0; frame < 30 && firstGoneFrame < 0; ++frame) {
        RunFrames(1);
        if (!first) {
            // The count has already stepped on when RunFrames returns, whereas the handler read it
            // inside the frame. Taking one off makes the two comparable.
            firstGoneFrame = GetEngine().Time().FrameCount() - 1; // the frame that just ended
            // Read in the same frame the item vanishes, since the effect lasts just 1 s and would
            // be over if checked at the end.
            sparkedWhenGone = spark.Owner().ActiveSelf() && spark.IsPlaying();
            sparkAt = spark.GetTransform().Position();
        }
    }
    // Stops here if nothing landed, as the checks below read the first landing.
    ASSERT_FALSE(landings.empty());
    EXPECT_EQ(landings[0].coinsAtArrival, startCoins + 25) << "credited inside the arrival";
    EXPECT_EQ(firstGoneFrame, landings[0].frame + 1) << "destroyed one frame after landing";
    EXPECT_TRUE(sparkedWhenGone);
    // The effect must play where the item landed, not at the spark's authored place.
    ExpectNear(sparkAt, landings[0].position);

    // The second item may still be waiting for the cooldown or flying when the loop stops, so
    // these frames let it land, be cashed and disappear.
    RunFrames(20);
    // Exactly two arrivals, so neither item was added to the wallet twice.
    ASSERT_EQ(landings.size(), 2u);
    EXPECT_EQ(landings[1].coinsAtArrival, startCoins + 25 + 7);
    EXPECT_FALSE(second);
    EXPECT_TRUE(wallet.IsEmpty());
    // Equal to the total at the last landing: destroying the items afterwards pays nothing more.
    EXPECT_EQ(Coins(), startCoins + 32);
    EXPECT_TRUE(Get<ItemsCollection>("CashPile").IsEmpty());
}

} // namespace
