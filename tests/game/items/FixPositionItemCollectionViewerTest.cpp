/*
 * Checks a viewer that assigns items to fixed, authored places. The tests register items by name
 * through the pile and ask the viewer which slot each one got. A place is given out in slot order
 * and becomes free again when its item is removed from the pile or destroyed. The places stand one
 * unit apart on x, which makes it possible to see that they stay put.
 */
#include "items/FixPositionItemCollectionViewer.h"

#include "items/Item.h"
#include "items/ItemSlot.h"
#include "items/ItemsCollection.h"
#include "items/PresentationFixture.h"

#include "engine/core/Objects.h"

#include <gtest/gtest.h>

#include <string>

using nestwild::items::FixPositionItemCollectionViewer;
using nestwild::items::Item;
using nestwild::items::ItemsCollection;
using nestwild::items::ItemSlot;

namespace {

// Three authored places along x, a plain mover, and four items.
class FixPositionItemCollectionViewerTest : public present::testing::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        LoadScene(R"({"objects": [
            {"name": "Pile", "id": "pile", "components": [{"type": "ItemsCollection", "_size": 3}]},
            {"name": "Mover", "id": "mover", "components": [
                {"type": "ItemMover", "_itemsCollection": "#pile/ItemsCollection"}]},
            {"name": "Viewer", "components": [{"type": "FixPositionItemCollectionViewer",
                "_itemsCollection": "#pile/ItemsCollection", "_itemMover": "#mover/ItemMover",
                "_slots": ["#s0/ItemSlot", "#s1/ItemSlot", "#s2/ItemSlot"]}],
             "children": [
                {"name": "Slot0", "id": "s0", "position": [0, 0, 0], "components": [{"type": "ItemSlot"}]},
                {"name": "Slot1", "id": "s1", "position": [1, 0, 0], "components": [{"type": "ItemSlot"}]},
                {"name": "Slot2", "id": "s2", "position": [2, 0, 0], "components": [{"type": "ItemSlot"}]}]},
            {"name": "A", "components": [{"type": "Item"}]},
            {"name": "B", "components": [{"type": "Item"}]},
            {"name": "C", "components": [{"type": "Item"}]},
            {"name": "D", "components": [{"type": "Item"}]}
        ]})");
    }

    // The registration happens inside a running frame, so the viewer has dealt with the item by
    // the time the caller asks for its slot. The ASSERT leaves only the lambda, not the test.
    void Register(const std::string& item) {
        RunFrameDoing(
            [&] { ASSERT_TRUE(Get<ItemsCollection>("Pile").TryRegisterItem(Get<Item>(item), true)) << item; });
    }
    std::string SlotName(const std::string& item) {
        ItemSlot* slot = Get<FixPositionItemCollectionViewer>("Viewer").SlotOf(Get<Item>(item));
        // An item without a slot reads as "none", so a failed comparison shows a name and no null
        // pointer is followed.
        return slot != nullptr ? slot->Owner().Name() : "none";
    }
};

TEST_F(FixPositionItemCollectionViewerTest, ItemsTakeTheFirstFreePlaceAndPlacesComeFreeOnRemovalOrDestruction) {
    Register("A");
    Register("B");
    EXPECT_EQ(SlotName("A"), "Slot0");
    EXPECT_EQ(SlotName("B"), "Slot1");

    RunFrameDoing([this] { Get<ItemsCollection>("Pile").RemoveItem(Get<Item>("A")); });
    EXPECT_TRUE(Get<ItemSlot>("Slot0").IsFree());
    Register("C");
    // Slot2 has never been used, yet C gets Slot0: the search starts from the first place each
    // time and does not continue after the last one given out.
    EXPECT_EQ(SlotName("C"), "Slot0");
    // The item is parented to its slot, not merely moved to the same position.
    EXPECT_EQ(Get<Item>("C").Transform().Parent(), &Get<ItemSlot>("Slot0").Transform());

    // B is destroyed without ever leaving the collection: its place counts as free.
    engine::Destroy(Find("B"));
    RunFrames(1);
    EXPECT_TRUE(Get<ItemSlot>("Slot1").IsFree());
    Get<ItemsCollection>("Pile").SetSize(4); // the dead entry still takes room in the pile
    Register("D");
    // Slot1 and Slot2 are both free here, and the earlier one wins again.
    EXPECT_EQ(SlotName("D"), "Slot1");
    // Places never move.
    EXPECT_FLOAT_EQ(Get<ItemSlot>("Slot1").Transform().Position().x, 1.0f);
}

} // namespace
