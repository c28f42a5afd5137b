#include "machines/StartMoney.h"

#include "items/Item.h"
#include "items/ItemsCollection.h"
#include "items/MoneyProperty.h"
#include "machines/MachineScene.h"
#include "support/CommitRecordingStore.h"
#include "ui/BorderArrow.h"

#include "engine/core/Objects.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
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
    const std::vector<BorderArrow*> arrows = engine::FindAll<BorderArrow>(GetEngine());
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrows[0]->Target().Get(), &pile.object->GetTransform());
    EXPECT_TRUE(arrows[0]->_viewInScreen) << "it points at the pile on screen too";
    EXPECT_FALSE(pile.machine->IsOpen());
}

// Taking opens the first machine and credits the whole pile at once; what is
// left lying is worth nothing from then on, and the pile goes after the delay
// once it is empty, never to come back.
TEST_F(StartMoneyTest, TheFirstTakeCreditsThePileWhichGoesOnceEmpty) {
    Pile pile = LoadPile();
    MachineLog log;
    log.Watch(*pile.machine);
    RunFrames(1);

    Take(pile, *pile.items[2]);
    EXPECT_THAT(log.events, ElementsAre("open"));
    EXPECT_EQ(Variables().CoinsCount(), FreshCoins + 55);
    EXPECT_EQ(StoredInt(CollectedKey), 1);
    RunFrames(1);
    EXPECT_THAT(engine::FindAll<BorderArrow>(GetEngine()), IsEmpty());
    Land(pile, *pile.items[2]);
    RunSeconds(4.0f);
    EXPECT_TRUE(pile.object.Alive()) << "two items are still lying there";

    Take(pile, *pile.items[1]);
    Take(pile, *pile.items[0]);
    EXPECT_THAT(log.events, ElementsAre("open", "open", "open")) << "every take opens the machine again";
    RunSeconds(2.9f);
    EXPECT_TRUE(pile.object.Alive());
    RunSeconds(0.2f);
    EXPECT_FALSE(pile.object.Alive());
    Land(pile, *pile.items[1]);
    RunFrames(2);
    EXPECT_EQ(Variables().CoinsCount(), FreshCoins + 55) << "nothing is credited twice";

    Restart();
    pile = LoadPile();
    MachineLog replay;
    replay.Watch(*pile.machine);
    RunFrames(2);
    EXPECT_FALSE(pile.object.Alive()) << "destroyed on creation";
    EXPECT_THAT(engine::FindAll<BorderArrow>(GetEngine()), IsEmpty());
    EXPECT_EQ(Variables().CoinsCount(), FreshCoins + 55);
    EXPECT_THAT(replay.events, ElementsAre("open")) << "the machine stays open by its own state";
}

// The flag and the coins it gave are committed together, so a game killed at
// any moment has either the pile lying whole or its coins and the flag.
TEST_F(StartMoneyTest, TheFlagAndTheCoinsAreCommittedTogether) {
    auto store = std::make_unique<game::testing::CommitRecordingStore>();
    game::testing::CommitRecordingStore& disk = *store;
    UsePreferences(std::move(store));
    Restart();
    Pile pile = LoadPile();
    RunFrames(1);
    int commits = 0;
    disk.OnCommit([&](const engine::PreferencesStore& committed) {
        ++commits;
        const bool collected = committed.GetInt(CollectedKey, 0) == 1;
        EXPECT_EQ(committed.GetInt("CoinsCount", FreshCoins), collected ? FreshCoins + 55 : FreshCoins)
            << "commit " << commits;
    });
    Take(pile, *pile.items[2]);
    Land(pile, *pile.items[2]);
    Take(pile, *pile.items[0]);
    RunFrames(3);
    Land(pile, *pile.items[0]);
    RunFrames(3);
    EXPECT_GT(commits, 0);
}

// Quitting with the pile untouched, or with money still flying, loses nothing:
// an untouched pile is laid out again whole.
TEST_F(StartMoneyTest, QuittingBeforeATakeLaysThePileOutAgainWhole) {
    Pile pile = LoadPile();
    RunFrames(5);

    Restart();
    pile = LoadPile();
    RunFrames(1);
    EXPECT_FALSE(HasKey(CollectedKey));
    ASSERT_TRUE(pile.object.Alive());
    EXPECT_EQ(pile.collection->ContainedCount(), 3);
    EXPECT_EQ(Cost(*pile.items[2]), 50);
    EXPECT_EQ(Variables().CoinsCount(), FreshCoins);
}

// Only a stored 0 leaves the pile lying; any other value was written by a
// collection (or damaged) and must not hand the pile out again.
TEST_F(StartMoneyTest, AStoredFlagOtherThanZeroMeansCollected) {
    for (const int stored : {0, 1, 2, -1}) {
        SCOPED_TRACE(stored);
        Preferences().SetInt(CollectedKey, stored);
        Restart();
        Pile pile = LoadPile();
        RunFrames(1);
        EXPECT_EQ(pile.object.Alive(), stored == 0);
    }
}

TEST_F(StartMoneyTest, APileWithoutAFirstMachineSaysSoIsCollectedAndStays) {
    Pile pile = LoadPile(false);
    RunFrames(1);
    EXPECT_THAT(engine::FindAll<BorderArrow>(GetEngine()), IsEmpty()) << "nothing to lead the player to";
    for (Item* item : pile.items) {
        Take(pile, *item);
    }
    RunSeconds(4.0f);
    EXPECT_THAT(GameLines(), Contains("There's no assigned machine"));
    EXPECT_EQ(StoredInt(CollectedKey), 1);
    EXPECT_EQ(Variables().CoinsCount(), FreshCoins + 55);
    EXPECT_FALSE(pile.machine->IsOpen());
    EXPECT_TRUE(pile.object.Alive());
}

} // namespace
} // namespace machines::testing
