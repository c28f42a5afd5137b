/*
 * Checks a viewer that stacks items by height and bends the stack towards an anchor. A slot's
 * height is the sum of the sizes of the items below it. That height divided by maxHigh goes
 * through the curve, and the result is the share of the horizontal offset to the anchor that the
 * slot is shifted by. Build loads the scene and registers the items, and SlotPosition reads back
 * where a given item's slot stands.
 */
#include "items/DynamicStackItemCollectionViewer.h"

#include "items/Item.h"
#include "items/ItemSlot.h"
#include "items/ItemsCollection.h"
#include "items/PresentationFixture.h"

#include <gtest/gtest.h>

#include <string>

using nestwild::items::DynamicStackItemCollectionViewer;
using nestwild::items::Item;
using nestwild::items::ItemsCollection;
using nestwild::items::ItemSlot;

namespace {

using present::testing::ExpectNear;

// A bending stack at (10, 1, 0) with maxHigh 4, its anchor placed by each case,
// items of sizes 1, 1 and 2 landing at once.
class DynamicStackItemCollectionViewerTest : public present::testing::PresentationFixture {
protected:
    // Both arguments are spliced in as raw JSON, so a named curve has to bring its own quotes. The
    // pile's size of 3 is just enough for the three items and matches the number of slots.
    void Build(const std::string& anchorPosition, const std::string& curve) {
        LoadScene(R"({"objects": [
            {"name": "Pile", "id": "pile", "components": [{"type": "ItemsCollection", "_size": 3}]},
            {"name": "Mover", "id": "mover", "components": [
                {"type": "ItemMover", "_itemsCollection": "#pile/ItemsCollection"}]},
            {"name": "Anchor", "id": "anchor", "position": )" +
                  anchorPosition + R"(},
            {"name": "Viewer", "position": [10, 1, 0], "components": [{"type": "DynamicStackItemCollectionViewer",
                "_itemsCollection": "#pile/ItemsCollection", "_itemMover": "#mover/ItemMover",
                "_slots": ["#s0/ItemSlot", "#s1/ItemSlot", "#s2/ItemSlot"], "_upAnchor": "#anchor/Transform",
                "maxHigh": 4, "_positionCurve": )" +
                  curve + R"(}],
             "children": [
                {"name": "Slot0", "id": "s0", "components": [{"type": "ItemSlot"}]},
                {"name": "Slot1", "id": "s1", "components": [{"type": "ItemSlot"}]},
                {"name": "Slot2", "id": "s2", "components": [{"type": "ItemSlot"}]}]},
            {"name": "A", "components": [{"type": "Item", "_size": 1}]},
            {"name": "B", "components": [{"type": "Item", "_size": 1}]},
            {"name": "C", "components": [{"type": "Item", "_size": 2}]}
        ]})");
        // The ASSERT inside the lambda ends only the lambda; Build carries on after a failed
        // registration.
        RunFrameDoing([this] {
            for (const char* name : {"A", "B", "C"}) {
                ASSERT_TRUE(Get<ItemsCollection>("Pile").TryRegisterItem(Get<Item>(name), true));
            }
        });
        RunFrames(1); // slots are laid out in every update
    }

    glm::vec3 SlotPosition(const std::string& item) {
        ItemSlot* slot = Get<DynamicStackItemCollectionViewer>("Viewer").SlotOf(Get<Item>(item));
        EXPECT_NE(slot, nullptr) << item;
        return slot != nullptr ? slot->Transform().Position() : glm::vec3{-1.0f};
    }
};

TEST_F(DynamicStackItemCollectionViewerTest, SlotsStandAtExactHeightsAndBendTowardsTheAnchorByTheCurve) {
    struct Case {
        std::string name;
        std::string anchor;
        std::string curve;
        glm::vec3 a, b, c; // world positions of the slots of A (height 0), B (1) and C (2)
    };
    // The viewer stands at y = 1, so heights 0, 1 and 2 become y = 1, 2 and 3 in every case; the
    // anchor's own height plays no part. For the anchor at (14, 6, -8) the horizontal offset is
    // (4, -8). With the linear curve B takes 1/4 of it, giving x = 11 and z = -2, and C takes 2/4,
    // giving 12 and -4. An anchor straight above has no offset, so the curve cannot matter.
    const Case cases[] = {
        {"anchor straight above: a column, linear curve",
         "[10, 6, 0]",
         R"("linear")",
         {10.0f, 1.0f, 0.0f},
         {10.0f, 2.0f, 0.0f},
         {10.0f, 3.0f, 0.0f}},
        {"anchor straight above: a column, whatever the curve",
         "[10, 6, 0]",
         R"("constant")",
         {10.0f, 1.0f, 0.0f},
         {10.0f, 2.0f, 0.0f},
         {10.0f, 3.0f, 0.0f}},
        {"anchor behind: higher slots lean further",
         "[14, 6, -8]",
         R"("linear")",
         {10.0f, 1.0f, 0.0f},
         {11.0f, 2.0f, -2.0f},
         {12.0f, 3.0f, -4.0f}},
        // Flat-ended Hermite 3 * (3s^2 - 2s^3): 0.46875 at s = 0.25 for B, 1.5 at
        // s = 0.5 for C, which is clamped to the anchor itself.
        {"the bend is clamped to the anchor",
         "[14, 6, -8]",
         R"([[0, 0, 0, 0], [1, 3, 0, 0]])",
         {10.0f, 1.0f, 0.0f},
         {11.875f, 2.0f, -3.75f},
         {14.0f, 3.0f, -8.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case loads objects with the same names and ids, so each one needs a fresh start.
        Restart();
        Build(c.anchor, c.curve);
        ExpectNear(SlotPosition("A"), c.a);
        ExpectNear(SlotPosition("B"), c.b);
        ExpectNear(SlotPosition("C"), c.c);
    }
}

TEST_F(DynamicStackItemCollectionViewerTest, SlotsFollowTheViewerAndTheAnchorEveryFrame) {
    Build("[10, 6, 0]", R"("linear")");
    Get<DynamicStackItemCollectionViewer>("Viewer").GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    Find("Anchor").GetTransform().SetPosition({0.0f, 5.0f, 4.0f});
    RunFrames(1);
    ExpectNear(SlotPosition("A"), {0.0f, 0.0f, 0.0f});
    // C's height of 2 is half of maxHigh, so it takes half of the anchor's z of 4.
    ExpectNear(SlotPosition("C"), {0.0f, 2.0f, 2.0f});
    // Removing the bottom item lowers the others in the next layout: no glide here.
    RunFrameDoing([this] { Get<ItemsCollection>("Pile").RemoveItem(Get<Item>("A")); });
    RunFrames(1);
    ExpectNear(SlotPosition("B"), {0.0f, 0.0f, 0.0f});
    // Only B's size of 1 is left below C: its height drops to 1 and its share of the bend to 1/4,
    // so z becomes 1.
    ExpectNear(SlotPosition("C"), {0.0f, 1.0f, 1.0f});
}

} // namespace
