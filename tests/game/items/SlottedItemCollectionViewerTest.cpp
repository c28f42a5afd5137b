/*
 * Checks that a slot viewer seats every item its collection accepts, both when the collection
 * outgrows the authored slots and when there is no mover to fly items in. The fixture assembles a
 * JSON scene from a viewer type, extra fields and slot positions, so one table drives three viewer
 * types. A test then registers items with the pile and reads the result back from three sides: the
 * viewer's slots, the pile's arrived count and the items' transforms. Objects are found by scene
 * name, so the names in the JSON and in the lookups must agree.
 */
#include "items/SlottedItemCollectionViewer.h"

#include "items/Item.h"
#include "items/ItemSlot.h"
#include "items/ItemsCollection.h"
#include "items/PresentationFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using nestwild::items::Item;
using nestwild::items::ItemsCollection;
using nestwild::items::ItemSlot;
using nestwild::items::SlottedItemCollectionViewer;

namespace {

using present::testing::ExpectNear;

class SlottedItemCollectionViewerTest : public present::testing::PresentationFixture {
protected:
    // A pile sized to the authored slots, a flying mover and items A, B, C of size
    // 1. `fields` are the viewer's own fields beyond collection, mover and slots.
    void Build(const std::string& viewer, const std::string& fields, const std::vector<std::string>& slotPositions) {
        // Both lists grow in step: reference i in `slots` is "#s<i>/ItemSlot" and child i carries
        // the id "s<i>". If the two drift apart, the viewer's references no longer name its
        // children.
        std::string slots;
        std::string children;
        for (std::size_t i = 0; i < slotPositions.size(); ++i) {
            const std::string id = "s" + std::to_string(i);
            const std::string separator = i > 0 ? ", " : "";
            slots += separator + "\"#" + id + "/ItemSlot\"";
            children += separator + R"({"name": "Slot)" + std::to_string(i) + R"(", "id": ")" + id +
                        R"(", "position": )" + slotPositions[i] + R"(, "components": [{"type": "ItemSlot"}]})";
        }
        // `fields` is pasted straight after the closing bracket of `_slots`, so a value that isn't
        // empty must begin with its own comma.
        const std::string viewerEntry = R"({"type": ")" + viewer +
                                        R"(", "_itemsCollection": "#pile/ItemsCollection",
            "_itemMover": "#mover/DirectionLerpItemMover", "_slots": [)" +
                                        slots + "]" + fields + "}";
        // The pile starts with exactly as many places as there are slots. A test that wants one
        // item more has to raise the size first.
        const std::string pileSize = std::to_string(slotPositions.size());
        LoadScene(R"({"objects": [
            {"name": "Pile", "id": "pile", "components": [{"type": "ItemsCollection", "_size": )" +
                  pileSize + R"(}]},
            {"name": "Mover", "id": "mover", "components": [{"type": "DirectionLerpItemMover",
                "_itemsCollection": "#pile/ItemsCollection", "_moveDuration": 0.25, "_moveCurve": "linear"}]},
            {"name": "Anchor", "id": "anchor", "position": [0, 9, 0]},
            {"name": "Viewer", "components": [)" +
                  viewerEntry + R"(], "children": [)" + children + R"(]},
            {"name": "A", "position": [5, 0, 5], "components": [{"type": "Item"}]},
            {"name": "B", "position": [5, 0, 5], "components": [{"type": "Item"}]},
            {"name": "C", "position": [5, 0, 5], "components": [{"type": "Item"}]}
        ]})");
    }
};

// A capacity upgrade raises the pile's size past the authored slots: the item
// that registers beyond them gets a slot that continues the layout and lands.
TEST_F(SlottedItemCollectionViewerTest, AViewerOutgrownByItsCollectionContinuesItsLayout) {
    struct Case {
        std::string name;
        std::string viewer;
        std::string fields;
        std::vector<std::string> slots;
        glm::vec3 lastItemAt; // world position of the item past the authored slots
    };
    // The items have size 1, so two of them below put the third at height 2. Fixed places repeat
    // their last step: from (0, 0, 0) to (1, 0, 2) is a step of (1, 0, 2), which leads on to (2,
    // 0, 4). One place alone gives no step, so the next item goes up by 1 instead.
    const Case cases[] = {
        {"stack: one more height",
         "StackItemCollectionViewer",
         R"(, "_refreshPositionsDuration": 0.25)",
         {"[0, 0, 0]", "[0, 0, 0]"},
         {0.0f, 2.0f, 0.0f}},
        {"bending stack: one more height",
         "DynamicStackItemCollectionViewer",
         R"(, "_upAnchor": "#anchor/Transform", "maxHigh": 4, "_positionCurve": "linear")",
         {"[0, 0, 0]", "[0, 0, 0]"},
         {0.0f, 2.0f, 0.0f}},
        {"fixed places: one more step of the row",
         "FixPositionItemCollectionViewer",
         "",
         {"[0, 0, 0]", "[1, 0, 2]"},
         {2.0f, 0.0f, 4.0f}},
        {"a single fixed place: on top of it",
         "FixPositionItemCollectionViewer",
         "",
         {"[0, 0, 0]"},
         {0.0f, 1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case loads objects under the same names, so the previous scene has to go before the
        // lookups below.
        Restart();
        Build(c.viewer, c.fields, c.slots);
        auto& pile = Get<ItemsCollection>("Pile");
        auto& viewer = Get<SlottedItemCollectionViewer>("Viewer");
        const std::vector<std::string> items{"A", "B", "C"};
        // With two authored slots this is "C", with one it is "B". The scene has three items, so a
        // case can author two slots at most.
        const std::string last = items[c.slots.size()];
        // The size goes up after the viewer was built with its authored slots, which is the
        // situation under test. Without this call the last registration would exceed the pile's
        // capacity.
        pile.SetSize(static_cast<int>(c.slots.size()) + 1);
        RunFrameDoing([&] {
            // The bound is inclusive on purpose: it registers one item more than there are
            // authored slots. A failed ASSERT leaves only the lambda, and the test body carries on
            // after it.
            for (std::size_t i = 0; i <= c.slots.size(); ++i) {
                ASSERT_TRUE(pile.TryRegisterItem(Get<Item>(items[i]), true));
            }
        });
        // The flight lasts 0.25 s, two frames at an eighth of a second each, so three frames let
        // every item land.
        RunFrames(3);

        EXPECT_EQ(viewer.SlotCount(), static_cast<int>(c.slots.size()) + 1);
        EXPECT_EQ(pile.ContainedCount(), static_cast<int>(c.slots.size()) + 1) << "every item arrived";
        ItemSlot* added = viewer.SlotOf(Get<Item>(last));
        ASSERT_NE(added, nullptr);
        // The parent shows that the item really sits in the added slot; the position alone could
        // match by chance.
        EXPECT_EQ(Get<Item>(last).Transform().Parent(), &added->Transform());
        ExpectNear(Get<Item>(last).Transform().Position(), c.lastItemAt);
    }
}

// Without a mover an item still lands, at once, instead of holding its place for ever.
TEST_F(SlottedItemCollectionViewerTest, AViewerWithoutAMoverSeatsItemsAtOnce) {
    LoadScene(R"({"objects": [
        {"name": "Pile", "id": "pile", "components": [{"type": "ItemsCollection", "_size": 1}]},
        {"name": "Viewer", "components": [{"type": "FixPositionItemCollectionViewer",
            "_itemsCollection": "#pile/ItemsCollection", "_slots": ["#s0/ItemSlot"]}],
         "children": [{"name": "Slot0", "id": "s0", "position": [0, 1, 0], "components": [{"type": "ItemSlot"}]}]},
        {"name": "A", "position": [5, 0, 5], "components": [{"type": "Item"}]}
    ]})");
    auto& pile = Get<ItemsCollection>("Pile");
    // No frame runs between this call and the checks, and nothing calls TryAddItem. The arrival
    // and the jump from (5, 0, 5) to the slot at (0, 1, 0) must therefore happen inside the
    // registration.
    ASSERT_TRUE(pile.TryRegisterItem(Get<Item>("A"), true));
    EXPECT_EQ(pile.ContainedCount(), 1);
    ExpectNear(Get<Item>("A").Transform().Position(), {0.0f, 1.0f, 0.0f});
}

} // namespace
