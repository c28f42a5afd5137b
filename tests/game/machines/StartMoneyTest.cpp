#include "machines/StartMoney.h"

#include "items/Item.h"
#include "items/ItemsCollection.h"
#include "items/MoneyProperty.h"
#include "machines/MachineScene.h"
#include "ui/BorderArrow.h"

#include "engine/core/Objects.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using nestwild::items::Item;
using nestwild::items::ItemsCollection;
using nestwild::items::MoneyProperty;
using nestwild::machines::Machine;
using nestwild::ui::BorderArrow;

namespace machines::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* CollectedKey = "IsStartMoneyCollected";
// A fresh game's balance.
constexpr int FreshCoins = 10;

// The pile of a first start: three money items (the first authored at 5 coins)
// worth 50 together with the last one, which opens the machine "Gate"; and the
// hero's money bag, whose collector turns landed money into coins. Taking and
// landing are done by hand, as the hero's take area and movers do them.
class StartMoneyTest : public MachineScene {
protected:
    struct Pile {
        Machine* machine = nullptr;
        ItemsCollection* collection = nullptr;
        std::vector<Item*> items;
        engine::Ref<engine::SceneObject> object;
        ItemsCollection* bag = nullptr;
    };

    Pile LoadPile(bool withMachine = true) {
        const std::string machineField = withMachine ? R"("_firstMachine": "#Gate/Machine", )" : "";
        const auto roots = Load(R"({"objects": [)" + MachineEntry("Gate") + R"(,
            {"name": "StartMoney", "id": "pile", "position": [10, 0, 0], "components": [
                {"type": "ItemsCollection", "_size": 10},
                {"type": "StartMoney", "_cost": 50, )" +
                                machineField + R"("_moneyCollection": "#pile/ItemsCollection",
                 "_moneyItems": ["#m0/Item", "#m1/Item", "#m2/Item"]}],
              "children": [
                {"template": "Items/MoneyItem", "id": "m0", "name": "M0",
                 "components": [{"type": "MoneyProperty", "Cost": 5}]},
                {"template": "Items/MoneyItem", "id": "m1", "name": "M1"},
                {"template": "Items/MoneyItem", "id": "m2", "name": "M2"}]},
            {"name": "HeroBag", "id": "bag", "components": [
                {"type": "ItemsCollection", "_size": 10},
                {"type": "MoneyCollector", "_itemsCollection": "#bag/ItemsCollection"}]}]})");
        Pile pile;
        if (roots.size() != 3) {
            ADD_FAILURE() << "the pile scene did not load";
            return pile;
        }
        pile.machine = roots[0]->Get<Machine>();
        pile.object = engine::Ref<engine::SceneObject>(*roots[1]);
        pile.collection = roots[1]->Get<ItemsCollection>();
        for (int i = 0; i < 3; ++i) {
            pile.items.push_back(roots[1]->Child(i).Get<Item>());
        }
        pile.bag = roots[2]->Get<ItemsCollection>();
        return pile;
    }

    // The take area's hand-over: the hero's bag reserves the item, the pile lets it go.
    static void Take(Pile& pile, Item& item) {
        ASSERT_TRUE(pile.bag->TryRegisterItem(item, true));
        pile.collection->RemoveItem(item);
    }
    static void Land(Pile& pile, Item& item) { ASSERT_TRUE(pile.bag->TryAddItem(item)); }

    static int Cost(const Item& item) { return item.GetProperty<MoneyProperty>()->Cost; }
    static std::vector<std::string> PileNames(const ItemsCollection& collection) {
        std::vector<std::string> names;
        for (const engine::Ref<Item>& item : collection.GetEnumerator(false)) {
            names.push_back(item->Owner().Name());
        }
        return names;
    }
};

TEST_F(StartMoneyTest, TheFirstStartLaysThePileOutAndPointsAtIt) {
    Pile pile = LoadPile();
    RunFrames(1);

    EXPECT_EQ(pile.collection->ContainedCount(), 3);
    EXPECT_THAT(PileNames(*pile.collection), ElementsAre("M2", "M1", "M0")) << "each one put at the head";
    EXPECT_EQ(Cost(*pile.items[2]), 50) << "the last item carries the pile's value";
    EXPECT_EQ(Cost(*pile.items[0]), 5) << "the others keep what they were authored with";
    EXPECT_EQ(Cost(*pile.items[1]), 0);
    const std::vector<BorderArrow*> arrows = engine::FindAll<BorderArrow>();
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrows[0]->Target().Get(), &pile.object->GetTransform());
    EXPECT_TRUE(arrows[0]->_viewInScreen) << "it points at the pile on screen too";
    EXPECT_FALSE(pile.machine->IsOpen());
}

// Taking opens the first machine at once; the pile counts as collected once its
// money has reached the balance, goes after the delay and never comes back.
TEST_F(StartMoneyTest, TakingOpensTheFirstMachineAndThePileNeverComesBack) {
    Pile pile = LoadPile();
    MachineLog log;
    log.Watch(*pile.machine);
    RunFrames(1);

    Take(pile, *pile.items[2]);
    EXPECT_THAT(log.events, ElementsAre("open"));
    RunFrames(1);
    EXPECT_THAT(engine::FindAll<BorderArrow>(), IsEmpty());
    EXPECT_FALSE(HasKey(CollectedKey)) << "the coins are still on their way";

    Land(pile, *pile.items[2]);
    EXPECT_EQ(Variables().CoinsCount(), FreshCoins + 50);
    RunFrames(3);
    EXPECT_EQ(StoredInt(CollectedKey), 1);
    RunSeconds(3.0f);
    EXPECT_FALSE(pile.object.Alive());

    Restart();
    pile = LoadPile();
    MachineLog replay;
    replay.Watch(*pile.machine);
    RunFrames(2);
    EXPECT_FALSE(pile.object.Alive()) << "destroyed on creation";
    EXPECT_THAT(engine::FindAll<BorderArrow>(), IsEmpty());
    EXPECT_EQ(Variables().CoinsCount(), FreshCoins + 50);
    EXPECT_THAT(replay.events, ElementsAre("open")) << "the machine stays open by its own state";
}

// Quitting while the taken money flies: the coins never arrived, so the pile is
// laid out again, whole, instead of both being gone.
TEST_F(StartMoneyTest, QuittingWhileTheMoneyFliesBringsThePileBack) {
    Pile pile = LoadPile();
    RunFrames(1);
    Take(pile, *pile.items[2]);
    RunFrames(2);

    Restart();
    pile = LoadPile();
    RunFrames(1);
    EXPECT_FALSE(HasKey(CollectedKey));
    ASSERT_TRUE(pile.object.Alive());
    EXPECT_EQ(pile.collection->ContainedCount(), 3);
    EXPECT_EQ(Cost(*pile.items[2]), 50);
    EXPECT_EQ(Variables().CoinsCount(), FreshCoins);
}

// Every item taken within the delay opens the first machine again, and the flag
// waits for all the money taken.
TEST_F(StartMoneyTest, EachItemTakenWithinTheDelayOpensTheMachineAgain) {
    Pile pile = LoadPile();
    MachineLog log;
    log.Watch(*pile.machine);
    RunFrames(1);
    Take(pile, *pile.items[2]);
    Take(pile, *pile.items[1]);
    EXPECT_THAT(log.events, ElementsAre("open", "open"));

    Land(pile, *pile.items[2]);
    RunFrames(3);
    EXPECT_FALSE(HasKey(CollectedKey)) << "one payment is still flying";
    Land(pile, *pile.items[1]);
    RunFrames(3);
    EXPECT_EQ(StoredInt(CollectedKey), 1);
    EXPECT_EQ(Variables().CoinsCount(), FreshCoins + 50);
}

// Money taken in the pile's last moments keeps flying after the pile is gone and
// still counts; the pile is marked collected when it goes.
TEST_F(StartMoneyTest, MoneyTakenJustBeforeThePileGoesStillArrives) {
    Pile pile = LoadPile();
    RunFrames(1);
    Take(pile, *pile.items[2]);
    RunSeconds(2.9f);
    Take(pile, *pile.items[0]);
    engine::Ref<Item> late(*pile.items[0]);
    Land(pile, *pile.items[2]);
    RunSeconds(0.5f);
    ASSERT_FALSE(pile.object.Alive());
    EXPECT_EQ(StoredInt(CollectedKey), 1);

    ASSERT_TRUE(late.Alive());
    Land(pile, *late);
    EXPECT_EQ(Variables().CoinsCount(), FreshCoins + 50 + 5);
}

TEST_F(StartMoneyTest, APileWithoutAFirstMachineSaysSoAndIsStillCollected) {
    Pile pile = LoadPile(false);
    RunFrames(1);
    EXPECT_THAT(engine::FindAll<BorderArrow>(), IsEmpty()) << "nothing to lead the player to";
    Take(pile, *pile.items[2]);
    Land(pile, *pile.items[2]);
    RunFrames(3);
    EXPECT_THAT(GameLines(), Contains("There's no assigned machine"));
    EXPECT_EQ(StoredInt(CollectedKey), 1);
    EXPECT_FALSE(pile.machine->IsOpen());
}

} // namespace
} // namespace machines::testing
