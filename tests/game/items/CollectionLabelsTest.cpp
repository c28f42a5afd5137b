/*
 * Checks two labels that show a collection's count and size as "count/size". Both watch the same
 * pile, so each test changes the pile once and compares how the two labels react. No frames are
 * run between a change and its check, which means the labels have to be updated by the pile's
 * notifications.
 */
#include "items/Item.h"
#include "items/ItemsCollection.h"
#include "items/ItemsCollectionMonitor.h"
#include "items/PlayerCollectionViewer.h"
#include "items/PresentationFixture.h"

#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <string>

using nestwild::items::Item;
using nestwild::items::ItemsCollection;

namespace {

// Both count labels watch one pile of size 10: the monitor writes only when what
// it shows changes, the hero's load label on every notification.
class CollectionLabelsTest : public present::testing::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        LoadScene(R"({"objects": [
            {"name": "Pile", "id": "pile", "components": [{"type": "ItemsCollection", "_size": 10}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
                {"name": "MonitorText", "id": "monitorText", "components": [{"type": "Label"}]},
                {"name": "LoadText", "id": "loadText", "components": [{"type": "Label"}]}]},
            {"name": "Monitor", "components": [{"type": "ItemsCollectionMonitor",
                "itemsCollection": "#pile/ItemsCollection", "_monitorTextField": "#monitorText/Label"}]},
            {"name": "Load", "components": [{"type": "PlayerCollectionViewer",
                "_itemsCollection": "#pile/ItemsCollection", "_infoText": "#loadText/Label"}]},
            {"name": "A", "components": [{"type": "Item"}]},
            {"name": "B", "components": [{"type": "Item"}]},
            {"name": "C", "components": [{"type": "Item"}]}
        ]})");
    }

    // These accessors look objects up by their "name", not by the "id" that the JSON references
    // use.
    ItemsCollection& Pile() { return Get<ItemsCollection>("Pile"); }
    engine::Label& MonitorText() { return Get<engine::Label>("MonitorText"); }
    engine::Label& LoadText() { return Get<engine::Label>("LoadText"); }
};

TEST_F(CollectionLabelsTest, BothShowCountSlashSizeCountingItemsStillInFlight) {
    EXPECT_EQ(MonitorText().Text(), "0/10");
    EXPECT_EQ(LoadText().Text(), "0/10");

    for (const char* name : {"A", "B", "C"}) {
        ASSERT_TRUE(Pile().TryRegisterItem(Get<Item>(name), true));
    }
    // Only A and B land. The count stays at 3 because an item counts from its registration on, not
    // from its arrival.
    ASSERT_TRUE(Pile().TryAddItem(Get<Item>("A")));
    ASSERT_TRUE(Pile().TryAddItem(Get<Item>("B")));
    // C is still flying in.
    EXPECT_EQ(MonitorText().Text(), "3/10");
    EXPECT_EQ(LoadText().Text(), "3/10");

    Pile().SetSize(12);
    EXPECT_EQ(MonitorText().Text(), "3/12");
    EXPECT_EQ(LoadText().Text(), "3/12");

    // C leaves without ever having landed, and the count still drops from 3 to 2.
    Pile().RemoveItem(Get<Item>("C"));
    EXPECT_EQ(MonitorText().Text(), "2/12");
    EXPECT_EQ(LoadText().Text(), "2/12");
}

TEST_F(CollectionLabelsTest, OnlyTheMonitorSkipsNotificationsThatChangeNothingItShows) {
    MonitorText().SetText("scribbled");
    LoadText().SetText("scribbled");
    // The arrival of a registered item changes neither the count nor the size.
    ASSERT_TRUE(Pile().TryRegisterItem(Get<Item>("A"), true));
    // Registering A moved the count from 0 to 1, which made the monitor write over the first
    // scribble. The text is spoiled again here so that only the calls below can replace it.
    MonitorText().SetText("scribbled");
    LoadText().SetText("scribbled");
    ASSERT_TRUE(Pile().TryAddItem(Get<Item>("A")));
    // Setting the size it already has leaves "1/10" as the text to show, just as the arrival did.
    Pile().SetSize(10);
    // The scribble survives because the monitor goes by the values it last showed and not by the
    // label's current text.
    EXPECT_EQ(MonitorText().Text(), "scribbled");
    EXPECT_EQ(LoadText().Text(), "1/10");
}

} // namespace
