#include "items/StackItemCollectionViewer.h"

#include "items/Item.h"
#include "items/ItemSlot.h"
#include "items/ItemsCollection.h"
#include "items/PresentationFixture.h"

#include "engine/core/Objects.h"
#include "engine/core/Ref.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using nestwild::items::Item;
using nestwild::items::ItemsCollection;
using nestwild::items::ItemSlot;
using nestwild::items::StackItemCollectionViewer;

namespace {

using present::testing::ExpectNear;

// A pile of three with a stack viewer whose three slots are authored at
// (5, 0, 0), a plain mover (items land at once, so only the slots move) and
// items A (size 1), B (size 1) and C (size 0.5). The stack glides over half a
// second: four frames.
class StackItemCollectionViewerTest : public present::testing::PresentationFixture {
protected:
    static constexpr const char* Scene = R"({"objects": [
        {"name": "Pile", "id": "pile", "components": [{"type": "ItemsCollection", "_size": 3}]},
        {"name": "Mover", "id": "mover", "components": [
            {"type": "ItemMover", "_itemsCollection": "#pile/ItemsCollection"}]},
        {"name": "Viewer", "components": [{"type": "StackItemCollectionViewer",
            "_itemsCollection": "#pile/ItemsCollection", "_itemMover": "#mover/ItemMover",
            "_slots": ["#s0/ItemSlot", "#s1/ItemSlot", "#s2/ItemSlot"], "_refreshPositionsDuration": 0.5}],
         "children": [
            {"name": "Slot0", "id": "s0", "position": [5, 0, 0], "components": [{"type": "ItemSlot"}]},
            {"name": "Slot1", "id": "s1", "position": [5, 0, 0], "components": [{"type": "ItemSlot"}]},
            {"name": "Slot2", "id": "s2", "position": [5, 0, 0], "components": [{"type": "ItemSlot"}]}]},
        {"name": "A", "components": [{"type": "Item", "_size": 1}]},
        {"name": "B", "components": [{"type": "Item", "_size": 1}]},
        {"name": "C", "components": [{"type": "Item", "_size": 0.5}]}
    ]})";

    ItemsCollection& Pile() { return Get<ItemsCollection>("Pile"); }
    StackItemCollectionViewer& Viewer() { return Get<StackItemCollectionViewer>("Viewer"); }

    // The local height of the slot that holds the item; fails when it has none.
    float Height(const std::string& item) {
        ItemSlot* slot = Viewer().SlotOf(Get<Item>(item));
        EXPECT_NE(slot, nullptr) << item << " has no slot";
        return slot != nullptr ? slot->Transform().LocalPosition().y : -1.0f;
    }

    void Register(const std::string& item, bool toTail = true) {
        ASSERT_TRUE(Pile().TryRegisterItem(Get<Item>(item), toTail)) << item;
    }

    void Settle() { RunFrames(4); }

    // The scene with A, B and C registered at the tail in one frame and settled.
    void StackAllThree() {
        LoadScene(Scene);
        RunFrameDoing([&] {
            Register("A");
            Register("B");
            Register("C");
        });
        Settle();
    }
};

TEST_F(StackItemCollectionViewerTest, ItemsStandOnTheSizesOfTheItemsBeforeThemAfterTheGlide) {
    struct Entry {
        std::string item;
        bool toTail;
        float height;
    };
    struct Case {
        std::string name;
        std::vector<Entry> entries; // in registration order
    };
    const Case cases[] = {
        {"sizes 1, 1, 0.5 at the tail", {{"A", true, 0.0f}, {"B", true, 1.0f}, {"C", true, 2.0f}}},
        {"an item at the head lifts the stack", {{"A", true, 0.5f}, {"B", true, 1.5f}, {"C", false, 0.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        LoadScene(Scene);
        RunFrameDoing([&] {
            for (const Entry& entry : c.entries) {
                Register(entry.item, entry.toTail);
            }
        });
        Settle();
        for (const Entry& entry : c.entries) {
            EXPECT_FLOAT_EQ(Height(entry.item), entry.height) << entry.item;
            ItemSlot* slot = Viewer().SlotOf(Get<Item>(entry.item));
            ASSERT_NE(slot, nullptr);
            ExpectNear(slot->Transform().LocalPosition(), {0.0f, entry.height, 0.0f});
            EXPECT_EQ(Get<Item>(entry.item).Transform().Parent(), &slot->Transform());
        }
        EXPECT_EQ(Pile().ContainedCount(), 3);
    }
}

TEST_F(StackItemCollectionViewerTest, RemovingTheBottomItemLetsTheRestGlideDownByItsSize) {
    StackAllThree();
    ItemSlot* freed = Viewer().SlotOf(Get<Item>("A"));
    ASSERT_NE(freed, nullptr);

    RunFrameDoing([&] { Pile().RemoveItem(Get<Item>("A")); });
    EXPECT_TRUE(freed->IsFree());
    EXPECT_FLOAT_EQ(Height("B"), 0.75f);
    EXPECT_FLOAT_EQ(Height("C"), 1.75f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Height("B"), 0.5f);
    EXPECT_FLOAT_EQ(Height("C"), 1.5f);
    RunFrames(2);
    EXPECT_FLOAT_EQ(Height("B"), 0.0f);
    EXPECT_FLOAT_EQ(Height("C"), 1.0f);
}

TEST_F(StackItemCollectionViewerTest, ASlotDestroyedDuringAGlideDropsOutWhileTheOthersGlideOn) {
    StackAllThree();
    RunFrameDoing([&] { Pile().RemoveItem(Get<Item>("A")); });
    ItemSlot* doomed = Viewer().SlotOf(Get<Item>("B"));
    ItemSlot* kept = Viewer().SlotOf(Get<Item>("C"));
    ASSERT_NE(doomed, nullptr);
    ASSERT_NE(kept, nullptr);
    // B steps out first, so only the slot goes and the collection is left alone.
    Get<Item>("B").Transform().SetParent(nullptr);
    engine::Ref<ItemSlot> doomedRef(doomed);
    RunFrameDoing([&] { engine::Destroy(doomed->Owner()); });
    EXPECT_FALSE(doomedRef.Alive());
    EXPECT_FLOAT_EQ(kept->Transform().LocalPosition().y, 1.5f);
    RunFrames(2);
    EXPECT_FLOAT_EQ(kept->Transform().LocalPosition().y, 1.0f);
}

TEST_F(StackItemCollectionViewerTest, ARegistrationDuringAGlideRestartsItFromWhereTheSlotsAre) {
    LoadScene(Scene);
    RunFrameDoing([&] {
        Register("A");
        Register("B");
    });
    Settle();
    RunFrameDoing([&] { Pile().RemoveItem(Get<Item>("A")); });
    RunFrames(1);
    ASSERT_FLOAT_EQ(Height("B"), 0.5f); // halfway down from 1 to 0

    // C (0.5) goes under B: B now heads for 0.5 from 0.5, and the old glide
    // towards 0 must not pull it on.
    RunFrameDoing([&] { Register("C", false); });
    EXPECT_FLOAT_EQ(Height("B"), 0.5f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Height("B"), 0.5f);

    Settle();
    EXPECT_FLOAT_EQ(Height("B"), 0.5f);

    // A back at the head (size 1): B glides from where it is, 0.5, up to 1.5.
    RunFrameDoing([&] { Register("A", false); });
    EXPECT_FLOAT_EQ(Height("B"), 0.5f + (1.5f - 0.5f) * 0.25f);
    Settle();
    EXPECT_FLOAT_EQ(Height("A"), 0.0f);
    EXPECT_FLOAT_EQ(Height("C"), 1.0f);
    EXPECT_FLOAT_EQ(Height("B"), 1.5f);
}

TEST_F(StackItemCollectionViewerTest, ItemsPresentAtStartAreSeatedAtOnceAndSlotsKeepTheirAuthoredPlaces) {
    ASSERT_FALSE(Load(Scene).empty());
    // Before the viewer's start: the pile already holds two arrived items.
    for (const char* name : {"A", "B"}) {
        Register(name);
        ASSERT_TRUE(Pile().TryAddItem(Get<Item>(name)));
    }
    RunFrames(1);
    for (const char* name : {"A", "B"}) {
        ItemSlot* slot = Viewer().SlotOf(Get<Item>(name));
        ASSERT_NE(slot, nullptr) << name;
        EXPECT_EQ(Get<Item>(name).Transform().Parent(), &slot->Transform());
        ExpectNear(Get<Item>(name).Transform().Position(), {5.0f, 0.0f, 0.0f});
    }
    RunFrames(4);
    ExpectNear(Get<Item>("B").Transform().Position(), {5.0f, 0.0f, 0.0f});
}

} // namespace
