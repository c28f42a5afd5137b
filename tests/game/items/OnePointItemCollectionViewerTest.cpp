/*
 * Shows that a viewer with a single slot sends every item of its collection to that slot, however
 * many are there already. Registering an item makes it the slot's current one, the mover flies it
 * in, and it ends as a child of the slot. Unlike a slot that holds one item at a time, this one is
 * not cleared when its item leaves.
 */
#include "items/OnePointItemCollectionViewer.h"

#include "items/Item.h"
#include "items/ItemSlot.h"
#include "items/ItemsCollection.h"
#include "items/PresentationFixture.h"

#include <gtest/gtest.h>

using nestwild::items::Item;
using nestwild::items::ItemsCollection;
using nestwild::items::ItemSlot;

namespace {

using present::testing::ExpectNear;

class OnePointItemCollectionViewerTest : public present::testing::PresentationFixture {};

TEST_F(OnePointItemCollectionViewerTest, EveryItemFliesIntoTheOnePointWhichIsNeverFreed) {
    LoadScene(R"({"objects": [
        {"name": "Pile", "id": "pile", "components": [{"type": "ItemsCollection", "_size": 5}]},
        {"name": "Mover", "id": "mover", "components": [{"type": "DirectionLerpItemMover",
            "_itemsCollection": "#pile/ItemsCollection", "_moveDuration": 0.25, "_moveCurve": "linear"}]},
        {"name": "Viewer", "components": [{"type": "OnePointItemCollectionViewer",
            "_itemsCollection": "#pile/ItemsCollection", "_itemMover": "#mover/DirectionLerpItemMover",
            "_slot": "#mouth/ItemSlot"}],
         "children": [{"name": "Mouth", "id": "mouth", "position": [0, 3, 0], "components": [{"type": "ItemSlot"}]}]},
        {"name": "A", "position": [2, 0, 0], "components": [{"type": "Item"}]},
        {"name": "B", "position": [-2, 0, 0], "components": [{"type": "Item"}]}
    ]})");
    auto& pile = Get<ItemsCollection>("Pile");
    auto& mouth = Get<ItemSlot>("Mouth");
    RunFrameDoing([&] {
        ASSERT_TRUE(pile.TryRegisterItem(Get<Item>("A"), true));
        ASSERT_TRUE(pile.TryRegisterItem(Get<Item>("B"), true));
    });
    EXPECT_EQ(mouth.Item(), &Get<Item>("B")); // the last one overwrote the first
    // The flight lasts 0.25 s and a frame is 0.125 s, so two frames cover it.
    RunFrames(2);
    EXPECT_EQ(pile.ContainedCount(), 2);
    for (const char* name : {"A", "B"}) {
        // Both items end under the same slot, although the slot remembers only B.
        EXPECT_EQ(Get<Item>(name).Transform().Parent(), &mouth.Transform()) << name;
        ExpectNear(Get<Item>(name).Transform().Position(), {0.0f, 3.0f, 0.0f});
    }

    // B is the item the slot points at, so its removal is the case where a freeing viewer would
    // clear the slot.
    pile.RemoveItem(Get<Item>("B"));
    EXPECT_EQ(mouth.Item(), &Get<Item>("B"));
}

} // namespace
