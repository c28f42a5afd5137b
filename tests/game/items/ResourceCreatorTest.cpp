/*
 * Tests a component that keeps a collection full of one resource type. It fills the collection on
 * start with items already in place, then replaces what is taken one at a time, on a countdown
 * that runs only while there is room. The tests make gaps with TakeOne or SetSize, step frames of
 * a chosen length, and watch the item counts, the progress and the status event.
 */
#include "items/ResourceCreator.h"

#include "items/ItemServices.h"
#include "items/ResourceTypeProperty.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using nestwild::items::Item;
using nestwild::items::ItemsCollection;
using nestwild::items::ResourceCreator;
using nestwild::items::ResourceType;
using nestwild::items::ResourceTypeProperty;

namespace items::testing {
namespace {

using ::testing::ElementsAre;

class ResourceCreatorTest : public ItemServices {
protected:
    // Subscribes after loading but before a frame has run, so the status sent by the start-up fill
    // is recorded too.
    void MakeSource(const std::string& type, float coolDown, int size = 4) {
        const auto roots =
            Load(R"({"objects": [{"name": "Source", "id": "source", "position": [2, 0, 0], "components": [
            {"type": "ItemsCollection", "_size": )" +
                 std::to_string(size) + R"(},
            {"type": "ResourceCreator", "_type": ")" +
                 type + R"(", "_itemsCollection": "#source/ItemsCollection",
             "_createCoolDown": )" +
                 std::to_string(coolDown) + "}]}]}");
        collection = roots.at(0)->Get<ItemsCollection>();
        creator = roots.at(0)->Get<ResourceCreator>();
        subscriptions.push_back(
            creator->CreateStatusChangedEvent.Subscribe([this](bool creating) { statuses.push_back(creating); }));
    }

    // Takes the bottom item out, as a giver would.
    void TakeOne() {
        // The assertion ends only this helper, not the test that called it, but it does keep a
        // null item from being dereferenced.
        Item* item = collection->GetItem(false);
        ASSERT_NE(item, nullptr);
        collection->RemoveItem(*item);
    }

    ItemsCollection* collection = nullptr;
    ResourceCreator* creator = nullptr;
    std::vector<bool> statuses;
    // Declared after `statuses`, so the subscriptions are destroyed first and can't write to a
    // dead vector.
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(ResourceCreatorTest, StartFillsTheCollectionWithArrivedItemsAndNoFlight) {
    MakeSource("MEAT", 1.0f);
    RunFrames(1);
    EXPECT_EQ(collection->Count(), 4);
    EXPECT_EQ(collection->ContainedCount(), 4);
    EXPECT_FALSE(creator->IsCreating());
    for (const engine::Ref<Item>& item : collection->GetEnumerator(false)) {
        EXPECT_EQ(item->GetProperty<ResourceTypeProperty>()->Type(), ResourceType::MEAT);
        EXPECT_EQ(item->Owner().Parent(), &creator->Owner()) << "typed items are made under the creator";
    }
    EXPECT_EQ(creator->GetResourceType(), ResourceType::MEAT);
}

TEST_F(ResourceCreatorTest, TheFirstGapIsRefilledAtOnceAndLaterOnesAfterACoolDown) {
    SetFrameTime(0.1f);
    MakeSource("GRASS", 0.25f);
    RunFrames(1);
    TakeOne();
    // Removing an item switches the creator on at once, before a frame has run.
    EXPECT_TRUE(creator->IsCreating());
    RunFrames(1);
    EXPECT_EQ(collection->Count(), 4) << "the timer started at 0";
    EXPECT_EQ(collection->RegisteredCount(), 1) << "a timed item flies in";
    EXPECT_FALSE(creator->IsCreating());

    TakeOne();
    // With 0.1 s frames the 0.25 s countdown reads about 0.15, 0.05 and then below zero, so two
    // frames are too few and the third makes the item.
    RunFrames(2);
    EXPECT_EQ(collection->Count(), 3);
    RunFrames(1);
    EXPECT_EQ(collection->Count(), 4) << "one cooldown after the previous item";
    // The start-up fill ended the first creating spell; then one per gap.
    EXPECT_THAT(statuses, ElementsAre(false, true, false, true, false));
}

TEST_F(ResourceCreatorTest, TheTimerHoldsWhileTheCollectionIsFull) {
    SetFrameTime(0.1f);
    MakeSource("BOX", 0.25f);
    RunFrames(1);
    TakeOne();
    RunFrames(1); // refilled, timer back at 0.25
    // Thirty frames are 3 s, twelve times the cooldown; had they counted, the next gap would be
    // filled in the first frame.
    RunFrames(30);
    TakeOne();
    RunFrames(2);
    EXPECT_EQ(collection->Count(), 3) << "the wait while full did not count";
    RunFrames(1);
    EXPECT_EQ(collection->Count(), 4);
}

TEST_F(ResourceCreatorTest, SetNewCooldownRestartsTheCountdownAtOnce) {
    SetFrameTime(0.3f);
    MakeSource("MEAT", 0.25f);
    RunFrames(1);
    // Without this call the gap would be refilled in the next frame, as the countdown starts at 0.
    creator->SetNewCooldown(2.0f);
    EXPECT_FLOAT_EQ(creator->CreateProgress(), 0.0f);
    TakeOne();
    // Six frames of 0.3 s make 1.8 s of the 2 s, hence a progress of 0.9; the seventh reaches 2.1
    // s and the item appears.
    RunFrames(6);
    EXPECT_EQ(collection->Count(), 3);
    EXPECT_NEAR(creator->CreateProgress(), 0.9f, 1e-5f);
    RunFrames(1);
    EXPECT_EQ(collection->Count(), 4);
}

TEST_F(ResourceCreatorTest, ACoolDownOfZeroMakesAnItemEveryFrameAndShowsNoFalseProgress) {
    MakeSource("MEAT", 0.0f);
    RunFrames(1);
    // Two gaps show the limit of one item per frame: the count goes 2, 3, 4.
    TakeOne();
    TakeOne();
    RunFrames(1);
    EXPECT_EQ(collection->Count(), 3);
    RunFrames(1);
    EXPECT_EQ(collection->Count(), 4);
    // Progress reads as complete, where dividing by a cooldown of zero would give no usable
    // number.
    EXPECT_FLOAT_EQ(creator->CreateProgress(), 1.0f);
}

TEST_F(ResourceCreatorTest, RaisingTheSizeStartsCreating) {
    SetFrameTime(0.1f);
    MakeSource("MEAT", 0.25f, 2);
    RunFrames(1);
    ASSERT_FALSE(creator->IsCreating());
    // Growing from 2 to 3 opens a gap though nothing was taken. It is the first gap, so the next
    // frame fills it without a wait.
    collection->SetSize(3);
    EXPECT_TRUE(creator->IsCreating());
    RunFrames(1);
    EXPECT_EQ(collection->Count(), 3);
}

} // namespace
} // namespace items::testing
