/*
 * Checks a component that puts one authored item into a collection after a delay, and keeps
 * waiting while there is no room. Each test fixes the frame time at 0.1 s before building the
 * scene, so that counting frames measures the delay.
 */
#include "items/ItemsFixture.h"

#include <gtest/gtest.h>

#include <string>

using nestwild::items::Item;
using nestwild::items::ItemsCollection;

namespace items::testing {
namespace {

class AddWithDelayTest : public ItemsFixture {
protected:
    // A collection of `size` and an authored item that AddWithDelay drops into it
    // 0.25 seconds after start.
    void MakeScene(int size) {
        const auto roots = Load(R"({"objects": [
            {"name": "Target", "id": "target", "components": [{"type": "ItemsCollection", "_size": )" +
                                std::to_string(size) + R"(}]},
            {"name": "Gift", "id": "gift", "components": [{"type": "Item", "_size": 0.5}, {"type": "MoneyProperty"}]},
            {"name": "Dropper", "components": [{"type": "AddWithDelay", "_itemsCollection": "#target/ItemsCollection",
                "_item": "#gift/Item", "_delay": 0.25}]}]})");
        // The indices follow the order of the root objects in the JSON above.
        collection = roots.at(0)->Get<ItemsCollection>();
        gift = roots.at(1)->Get<Item>();
        dropper = roots.at(2);
    }

    ItemsCollection* collection = nullptr;
    Item* gift = nullptr;
    engine::SceneObject* dropper = nullptr;
};

TEST_F(AddWithDelayTest, RegistersAndLandsTheItemAfterItsDelay) {
    SetFrameTime(0.1f);
    MakeScene(3);
    RunFrames(3); // start, then 0.2 s of waiting
    EXPECT_FALSE(collection->Contains(*gift));
    // The fourth frame brings the wait to 0.3 s, the first step past the 0.25 s delay.
    RunFrames(1);
    EXPECT_TRUE(collection->Contains(*gift));
    EXPECT_EQ(collection->ContainedCount(), 1) << "it is put in place, not flown";
}

TEST_F(AddWithDelayTest, WaitsForAsLongAsTheCollectionIsFullEvenWithoutItsComponent) {
    SetFrameTime(0.1f);
    MakeScene(1);
    Item& filler = MakeItem("Items/BoxItem");
    Arrive(*collection, filler);
    // Ten frames last far longer than the delay, so only the full collection can still be holding
    // the gift back.
    RunFrames(10);
    EXPECT_FALSE(collection->Contains(*gift));
    // The wait runs on the dispatcher: it goes on without the component.
    engine::Destroy(*dropper);
    RunFrames(1);

    collection->RemoveItem(filler);
    // Making room does not let the gift in by itself; the waiting side notices it in the next
    // frame.
    EXPECT_FALSE(collection->Contains(*gift));
    RunFrames(1);
    EXPECT_TRUE(collection->Contains(*gift)) << "registered in the first frame with room";
    EXPECT_TRUE(collection->GetItem(false) == gift);
}

TEST_F(AddWithDelayTest, EndsQuietlyWhenItsItemIsGone) {
    SetFrameTime(0.1f);
    MakeScene(1);
    Arrive(*collection, MakeItem("Items/BoxItem"));
    RunFrames(5);
    // After 0.5 s the delay is over and the filler still occupies the single place, so the item
    // disappears in the middle of the wait for room.
    gift->Dispose();
    RunFrames(5);
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
} // namespace items::testing
