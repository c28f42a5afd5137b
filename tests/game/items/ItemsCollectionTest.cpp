/*
 * Checks the two-stage life of an item in an ItemsCollection. TryRegisterItem reserves a place
 * while the item is in flight, TryAddItem marks it as arrived, and RemoveItem ends either stage.
 * Count covers both stages, ContainedCount the arrived items and RegisteredCount those in flight.
 * Many tests call Record to write the events to a journal, act on the collection and compare what
 * Take returns, so both the order of events and the counts seen by handlers are fixed.
 */
#include "items/ItemFilter.h"
#include "items/ItemsFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using nestwild::items::Item;
using nestwild::items::ItemFilter;
using nestwild::items::ItemsCollection;

namespace items::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class ItemsCollectionTest : public ItemsFixture {
protected:
    // Writes every event of `collection` as "<event> <item>" with the counts the
    // handler saw.
    void Record(ItemsCollection& collection) {
        // The counts are read inside the handler, so an entry shows the state at the moment of the
        // event and not at the end of the test.
        auto note = [this, &collection](const std::string& what) {
            journal.push_back(what + " count=" + std::to_string(collection.Count()) +
                              " contained=" + std::to_string(collection.ContainedCount()));
        };
        subscriptions.push_back(collection.ItemRegisteredEvent.Subscribe(
            [note](Item& item) { note("registered " + item.Owner().Name()); }));
        subscriptions.push_back(
            collection.ItemAddedEvent.Subscribe([note](Item& item) { note("added " + item.Owner().Name()); }));
        subscriptions.push_back(
            collection.ItemRemoveEvent.Subscribe([note](Item& item) { note("removed " + item.Owner().Name()); }));
        subscriptions.push_back(collection.ChangeItemsCountEvent.Subscribe([note] { note("count"); }));
        subscriptions.push_back(
            collection.ChangeSizeEvent.Subscribe([note](int size) { note("size " + std::to_string(size)); }));
    }

    // Empties the journal as it returns it, so a later check would see only newer entries.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    // Makes a new item on every call, even for a name used before. Keep the reference when the
    // same item is needed again.
    Item& Named(const std::string& name, const std::string& path = "Items/MeatItem") {
        Item& item = MakeItem(path);
        Rename(item, name);
        return item;
    }

    std::vector<std::string> journal;
    // Declared after the journal and so destroyed before it, as the handlers write to the journal.
    std::vector<engine::Subscription> subscriptions;
};

// The action gets a collection of size 3 with one arrived item in it, and a loose item "a". The
// events are the whole journal in order, so an extra event fails too.
struct EventCase {
    std::string name;
    std::function<void(ItemsCollection&, Item&)> act;
    std::vector<std::string> events;
};

class ItemsCollectionEventTest : public ItemsCollectionTest, public ::testing::WithParamInterface<EventCase> {};

// The specific event first, then the count event; both see the changed state.
TEST_P(ItemsCollectionEventTest, RaisesSpecificEventBeforeCountEvent) {
    ItemsCollection& collection = MakeCollection(3);
    Item& other = Named("other");
    // This item puts both counts at 1 before the action. It arrives ahead of Record, so its own
    // events stay out of the journal.
    Arrive(collection, other);
    Item& item = Named("a");
    Record(collection);
    GetParam().act(collection, item);
    EXPECT_THAT(Take(), ElementsAreArray(GetParam().events));
}

// In "Arrive" the registration lifts count from 1 to 2 and leaves contained at 1; the arrival
// lifts contained to 2 and leaves count alone, yet the count event is raised again. Size changes
// raise only the size event, even when the size stays at 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemsCollectionEventTest,
    ::testing::Values(
        EventCase{"Register",
                  [](ItemsCollection& c, Item& i) { EXPECT_TRUE(c.TryRegisterItem(i, true)); },
                  {"registered a count=2 contained=1", "count count=2 contained=1"}},
        EventCase{"Arrive",
                  [](ItemsCollection& c, Item& i) {
                      EXPECT_TRUE(c.TryRegisterItem(i, true));
                      EXPECT_TRUE(c.TryAddItem(i));
                  },
                  {"registered a count=2 contained=1", "count count=2 contained=1", "added a count=2 contained=2",
                   "count count=2 contained=2"}},
        EventCase{"RemoveArrived",
                  [](ItemsCollection& c, Item& i) {
                      EXPECT_TRUE(c.TryRegisterItem(i, true));
                      EXPECT_TRUE(c.TryAddItem(i));
                      c.RemoveItem(i);
                  },
                  {"registered a count=2 contained=1", "count count=2 contained=1", "added a count=2 contained=2",
                   "count count=2 contained=2", "removed a count=1 contained=1", "count count=1 contained=1"}},
        EventCase{"RemoveInFlight",
                  [](ItemsCollection& c, Item& i) {
                      EXPECT_TRUE(c.TryRegisterItem(i, true));
                      c.RemoveItem(i);
                      // The removal cancelled the registration, so an arrival that comes late is
                      // refused and adds nothing to the journal.
                      EXPECT_FALSE(c.TryAddItem(i));
                  },
                  {"registered a count=2 contained=1", "count count=2 contained=1", "removed a count=1 contained=1",
                   "count count=1 contained=1"}},
        EventCase{
            "SameSizeStillRaises", [](ItemsCollection& c, Item&) { c.SetSize(3); }, {"size 3 count=1 contained=1"}},
        EventCase{"SetNewSize", [](ItemsCollection& c, Item&) { c.SetNewSize(5); }, {"size 5 count=1 contained=1"}},
        EventCase{"RefusalsRaiseNothing",
                  [](ItemsCollection& c, Item& i) {
                      EXPECT_FALSE(c.TryAddItem(i)); // never registered
                      c.RemoveItem(i);               // not held
                  },
                  {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(ItemsCollectionTest, ItemsInFlightFillTheCollection) {
    ItemsCollection& collection = MakeCollection(3);
    for (const char* name : {"a", "b", "c"}) {
        // The item asked about and the item registered are two different ones with the same name.
        // Asking must not take a place, or the third round would fail.
        ASSERT_TRUE(collection.CanRegister(Named(name)));
        ASSERT_TRUE(collection.TryRegisterItem(Named(name), true));
    }
    Item& late = Named("late");
    // Places are taken at registration: 3 items in flight fill a size of 3 although none has
    // arrived.
    EXPECT_TRUE(collection.IsFull());
    EXPECT_EQ(collection.ContainedCount(), 0);
    EXPECT_EQ(collection.RegisteredCount(), 3);
    EXPECT_FALSE(collection.CanRegister(late));
    Record(collection);
    EXPECT_FALSE(collection.TryRegisterItem(late, true));
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_FALSE(collection.Contains(late));
}

// The flag picks the end: true appends at the tail, false puts the item in front of the head. The
// order grows from tail1 to head1, tail1, then tail2 joins at the tail and head2 goes in front.
// The backward walk must give the exact reverse.
TEST_F(ItemsCollectionTest, HeadRegistrationPutsTheItemAtTheBottomEnd) {
    ItemsCollection& collection = MakeCollection(5);
    ASSERT_TRUE(collection.TryRegisterItem(Named("tail1"), true));
    ASSERT_TRUE(collection.TryRegisterItem(Named("head1"), false));
    ASSERT_TRUE(collection.TryRegisterItem(Named("tail2"), true));
    ASSERT_TRUE(collection.TryRegisterItem(Named("head2"), false));
    EXPECT_THAT(Names(collection), ElementsAre("head2", "head1", "tail1", "tail2"));
    EXPECT_THAT(Names(collection, true), ElementsAre("tail2", "tail1", "head1", "head2"));
}

TEST_F(ItemsCollectionTest, GetItemHandsOutArrivedItemsOnlyFromTheAskedEnd) {
    ItemsCollection& collection = MakeCollection(5);
    Item& oldest = Named("oldest");
    Item& middle = Named("middle");
    Item& flying = Named("flying");
    EXPECT_EQ(collection.GetItem(false), nullptr);
    ASSERT_TRUE(collection.TryRegisterItem(flying, true));
    EXPECT_EQ(collection.GetItem(false), nullptr) << "only items in flight";
    EXPECT_EQ(collection.GetItem(true), nullptr);

    // Taken out and registered again after the other two, so that the item in flight ends up at
    // the tail.
    collection.RemoveItem(flying);
    Arrive(collection, oldest);
    Arrive(collection, middle);
    ASSERT_TRUE(collection.TryRegisterItem(flying, true));
    EXPECT_EQ(collection.GetItem(false), &oldest);
    EXPECT_EQ(collection.GetItem(true), &middle) << "the backward walk skips the tail item still in flight";
    // Arriving keeps the item's place, so the backward walk now meets it first.
    ASSERT_TRUE(collection.TryAddItem(flying));
    EXPECT_EQ(collection.GetItem(true), &flying);
}

TEST_F(ItemsCollectionTest, GetItemWithFilterTakesTheFirstPassingArrivedItem) {
    const auto roots = Load(R"({"objects": [
        {"name": "Pile", "components": [{"type": "ItemsCollection", "_size": 5}]},
        {"name": "Filter", "components": [{"type": "ItemFilter", "_compareProps": ["#grass/ResourceTypeProperty"]}],
         "children": [{"name": "Grass", "id": "grass", "components": [{"type": "ResourceTypeProperty", "_type": "GRASS"}]}]}
    ]})");
    auto& collection = Find<ItemsCollection>(roots, "Pile");
    auto& filter = Find<ItemFilter>(roots, "Filter");
    Item& meat = Named("meat", "Items/MeatItem");
    Item& grass1 = Named("grass1", "Items/GrassItem");
    Item& grass2 = Named("grass2", "Items/GrassItem");
    Item& grassFlying = Named("grass3", "Items/GrassItem");
    Arrive(collection, meat);
    Arrive(collection, grass1);
    Arrive(collection, grass2);
    ASSERT_TRUE(collection.TryRegisterItem(grassFlying, true));
    // The order is meat, grass1, grass2, grass3, with grass3 in flight. Forward, the filter passes
    // over meat and finds grass1; backward, grass3 is skipped for not having arrived and grass2 is
    // found.
    EXPECT_EQ(collection.GetItem(filter, false), &grass1);
    EXPECT_EQ(collection.GetItem(filter, true), &grass2);
    collection.RemoveItem(grass1);
    collection.RemoveItem(grass2);
    // Two items are still held, but meat fails the filter and grass3 has not arrived, so neither
    // qualifies.
    EXPECT_EQ(collection.GetItem(filter, false), nullptr);
}

TEST_F(ItemsCollectionTest, LoweringTheSizeKeepsItemsAndRefusesUntilBelowIt) {
    ItemsCollection& collection = MakeCollection(3);
    Item& a = Named("a");
    Item& b = Named("b");
    Item& c = Named("c");
    Arrive(collection, a);
    Arrive(collection, b);
    Arrive(collection, c);
    // Lowering the size evicts nothing. With 3 items and a size of 2 the collection still counts
    // as full, so full has to mean at or above the size, not equal to it.
    collection.SetSize(2);
    EXPECT_EQ(collection.Count(), 3);
    EXPECT_TRUE(collection.IsFull());
    collection.RemoveItem(a);
    EXPECT_FALSE(collection.TryRegisterItem(a, true)) << "count 2 is not below size 2";
    collection.RemoveItem(b);
    EXPECT_TRUE(collection.TryRegisterItem(a, true));
}

// An arrival needs a registration first and works once: CanAdd goes from false to true on
// registration and back to false on arrival.
TEST_F(ItemsCollectionTest, ArrivalIsRefusedTwice) {
    ItemsCollection& collection = MakeCollection(3);
    Item& item = Named("a");
    EXPECT_FALSE(collection.CanAdd(item));
    ASSERT_TRUE(collection.TryRegisterItem(item, true));
    EXPECT_TRUE(collection.CanAdd(item));
    EXPECT_TRUE(collection.TryAddItem(item));
    EXPECT_FALSE(collection.CanAdd(item));
    EXPECT_FALSE(collection.TryAddItem(item));
    EXPECT_EQ(collection.ContainedCount(), 1);
}

// A second registration of a held item used to leave a second node behind: after
// the item was removed the collection still counted it, for ever.
TEST_F(ItemsCollectionTest, RegisteringAHeldItemAgainIsRefusedAndLeavesNoGhost) {
    ItemsCollection& collection = MakeCollection(3);
    Item& item = Named("a");
    ASSERT_TRUE(collection.TryRegisterItem(item, true));
    // Recording starts after the first registration, so a "registered" entry in the journal could
    // only come from one of the two repeats that must be refused.
    Record(collection);
    // Asks for the other end than the first time, so the refusal cannot depend on which end is
    // named.
    EXPECT_FALSE(collection.TryRegisterItem(item, false));
    EXPECT_TRUE(collection.TryAddItem(item));
    EXPECT_FALSE(collection.TryRegisterItem(item, true)) << "arrived items are held too";
    collection.RemoveItem(item);
    EXPECT_EQ(collection.Count(), 0);
    EXPECT_FALSE(collection.Contains(item));
    EXPECT_THAT(Take(), ElementsAre("added a count=1 contained=1", "count count=1 contained=1",
                                    "removed a count=0 contained=0", "count count=0 contained=0"));
}

// Consumers take an item out from inside its own arrival: the collection stays whole.
TEST_F(ItemsCollectionTest, HandlersMayRemoveTheItemInsideItsArrival) {
    ItemsCollection& collection = MakeCollection(3);
    Item& a = Named("a");
    Item& b = Named("b");
    Arrive(collection, a);
    Record(collection);
    // Subscribed after Record, so the journal hears "added b" before this handler takes b out.
    auto consumer = collection.ItemAddedEvent.Subscribe([&collection](Item& item) { collection.RemoveItem(item); });
    ASSERT_TRUE(collection.TryRegisterItem(b, true));
    ASSERT_TRUE(collection.TryAddItem(b));
    EXPECT_THAT(Names(collection), ElementsAre("a"));
    EXPECT_EQ(collection.RegisteredCount(), 0);
    // The removal runs inside the arrival: its "removed" and count events come before the
    // arrival's own count event. That last one then reports the state after the removal, which is
    // why two equal count lines end the list.
    EXPECT_THAT(Take(), ElementsAre("registered b count=2 contained=1", "count count=2 contained=1",
                                    "added b count=2 contained=2", "removed b count=1 contained=1",
                                    "count count=1 contained=1", "count count=1 contained=1"));
}

TEST_F(ItemsCollectionTest, EnumerationIncludesItemsInFlightAndSurvivesRemovalWhileWalking) {
    ItemsCollection& collection = MakeCollection(4);
    Arrive(collection, Named("a"));
    ASSERT_TRUE(collection.TryRegisterItem(Named("b"), true));
    Arrive(collection, Named("c"));
    std::vector<std::string> seen;
    // Each step removes the item it stands on, and the walk must still reach the next one. The
    // item "b" is in flight and shows up in its place between the arrived ones.
    for (const engine::Ref<Item>& item : collection.GetEnumerator(false)) {
        seen.push_back(item->Owner().Name());
        collection.RemoveItem(*item);
    }
    EXPECT_THAT(seen, ElementsAre("a", "b", "c"));
    EXPECT_TRUE(collection.IsEmpty());
}

// Arrived or in flight, a destroyed item gives its place back in the frame it
// is destroyed, with the removal heard like any other; one that left earlier is
// not removed twice.
TEST_F(ItemsCollectionTest, ADestroyedItemLeavesInTheFrameItIsDestroyed) {
    ItemsCollection& collection = MakeCollection(2);
    Item& arrived = Named("arrived");
    Item& flying = Named("flying");
    Item& movedOn = Named("movedOn");
    ASSERT_TRUE(collection.TryRegisterItem(arrived, true));
    ASSERT_TRUE(collection.TryAddItem(arrived));
    ASSERT_TRUE(collection.TryRegisterItem(movedOn, true));
    // Leaves before the recording starts. Its destruction below must add nothing to the journal.
    collection.RemoveItem(movedOn);
    ASSERT_TRUE(collection.TryRegisterItem(flying, true));
    ASSERT_TRUE(collection.IsFull());
    Record(collection);

    engine::Destroy(arrived.Owner());
    engine::Destroy(flying.Owner());
    engine::Destroy(movedOn.Owner());
    // Destruction takes effect as the frame runs, so the journal is read only afterwards.
    RunFrames(1);

    // Count falls from 2 to 1 to 0. Contained is 0 from the first entry on, because the only
    // arrived item has just gone and the other was still in flight.
    EXPECT_THAT(Take(), ElementsAre("removed arrived count=1 contained=0", "count count=1 contained=0",
                                    "removed flying count=0 contained=0", "count count=0 contained=0"));
    EXPECT_TRUE(collection.IsEmpty());
    EXPECT_EQ(collection.GetItem(false), nullptr);
    // Both places are free again, so a new item can be registered.
    EXPECT_TRUE(collection.TryRegisterItem(Named("next"), true));
}

} // namespace
} // namespace items::testing
