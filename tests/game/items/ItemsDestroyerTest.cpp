/*
 * Exercises two components that empty an ItemsCollection: one destroys each item two frames after
 * it arrives, the other keeps arrivals until RemoveItems is called. The tests build a one-object
 * scene through MakeSink, bring items in by registering and then adding them, and step frames to
 * see when they leave. Objects are watched through engine::Ref, because a plain reference can't
 * tell whether its target has died.
 */
#include "items/ActivatableItemsDestroyer.h"
#include "items/ItemsFixture.h"

#include "engine/core/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using nestwild::items::ActivatableItemsDestroyer;
using nestwild::items::Item;
using nestwild::items::ItemsCollection;

namespace items::testing {
namespace {

using ::testing::ElementsAre;

class ItemsDestroyerTest : public ItemsFixture {
protected:
    // Splices the component's type name into the scene text, so one helper serves both destroyers.
    // The object is also kept in `sink`, which a test needs to fetch the destroyer itself.
    ItemsCollection& MakeSink(const std::string& destroyer) {
        const auto roots = Load(R"({"objects": [{"name": "Sink", "id": "sink", "components": [
            {"type": "ItemsCollection", "_size": 10},
            {"type": ")" + destroyer +
                                R"(", "_itemsCollection": "#sink/ItemsCollection"}]}]})");
        sink = roots.at(0);
        return *roots.at(0)->Get<ItemsCollection>();
    }

    engine::SceneObject* sink = nullptr;
};

TEST_F(ItemsDestroyerTest, RemovesAndDestroysAnArrivedItemTwoFramesLater) {
    ItemsCollection& collection = MakeSink("ItemsDestroyer");
    // Declared before the subscription that captures it, so it is still there when the
    // subscription goes.
    std::vector<std::int64_t> removedAt;
    auto recorder = collection.ItemRemoveEvent.Subscribe(
        [this, &removedAt](Item&) { removedAt.push_back(GetEngine().Time().FrameCount()); });
    Item& item = MakeItem("Items/BoxItem");
    engine::Ref<engine::SceneObject> object(item.Owner());
    ASSERT_TRUE(collection.TryRegisterItem(item, true));
    RunFrames(3);
    EXPECT_TRUE(removedAt.empty()) << "items in flight are left alone";

    // The frame is read in the same callback as the add, so the two match: an arrival in frame 10
    // must give a removal in frame 12.
    std::int64_t arrivedAt = -1;
    RunFrameDoing([&] {
        arrivedAt = GetEngine().Time().FrameCount();
        ASSERT_TRUE(collection.TryAddItem(item));
    });
    RunFrames(1);
    EXPECT_TRUE(collection.Contains(item));
    RunFrames(1);
    EXPECT_THAT(removedAt, ElementsAre(arrivedAt + 2));
    EXPECT_FALSE(object.Alive());
    EXPECT_TRUE(collection.IsEmpty());
}

// An item handed on to another collection before the two frames are up is that
// collection's now: destroying it would leave it holding a dead item.
TEST_F(ItemsDestroyerTest, LeavesAnItemThatMovedOnToAnotherCollection) {
    ItemsCollection& collection = MakeSink("ItemsDestroyer");
    ItemsCollection& next = MakeCollection(3, "Next");
    Item& item = MakeItem("Items/BoxItem");
    engine::Ref<Item> ref(item);
    // The whole hand-over happens within the arrival frame, well before the destroy falls due.
    RunFrameDoing([&] {
        Arrive(collection, item);
        ASSERT_TRUE(next.TryRegisterItem(item, true));
        collection.RemoveItem(item);
    });
    RunFrames(3);
    ASSERT_TRUE(ref.Alive());
    EXPECT_TRUE(next.Contains(*ref));
}

TEST_F(ItemsDestroyerTest, ActivatableDestroyerKeepsItemsUntilToldToDestroyThemAll) {
    ItemsCollection& collection = MakeSink("ActivatableItemsDestroyer");
    auto& destroyer = *sink->Get<ActivatableItemsDestroyer>();
    std::vector<engine::Ref<engine::SceneObject>> objects;
    std::vector<std::string> removed;
    auto recorder =
        collection.ItemRemoveEvent.Subscribe([&removed](Item& item) { removed.push_back(item.Owner().Name()); });
    for (const char* name : {"a", "b", "c"}) {
        Item& item = MakeItem("Items/MeatItem");
        Rename(item, name);
        objects.emplace_back(item.Owner());
        ASSERT_TRUE(collection.TryRegisterItem(item, false));
    }
    // Arrival order b, a, c differs from the registration order a, b, c and from its reverse, so
    // following either would fail the check below.
    for (const engine::Ref<engine::SceneObject>& object : {objects[1], objects[0], objects[2]}) {
        ASSERT_TRUE(collection.TryAddItem(*object->Get<Item>()));
    }
    RunFrames(5);
    EXPECT_EQ(destroyer.GetItemsCount(), 3);
    EXPECT_EQ(collection.ContainedCount(), 3) << "kept, visible in their slots";

    destroyer.RemoveItems();
    EXPECT_THAT(removed, ElementsAre("b", "a", "c")) << "in arrival order";
    EXPECT_EQ(destroyer.GetItemsCount(), 0);
    EXPECT_TRUE(collection.IsEmpty());
    // The collection is empty as soon as RemoveItems returns; the objects' deaths are checked a
    // frame later.
    RunFrames(1);
    for (const auto& object : objects) {
        EXPECT_FALSE(object.Alive());
    }
}

} // namespace
} // namespace items::testing
