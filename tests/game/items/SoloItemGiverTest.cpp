/*
 * Checks an egg that acts as its own giver: it stays on offer until a carrier really receives it,
 * is taken exactly once, and outlives the giver component. Carriers come from the shared take
 * scene and choose the egg through their take areas, then wait out a cooldown before taking it.
 * The tests interrupt that wait, let two carriers compete, or call the giver directly, and compare
 * the taken count with what the carriers' collections hold. Frames last 1/64 s, so a cooldown of
 * 0.5 s is 32 frames and one of 0.25 s is 16.
 */
#include "items/SoloItemGiver.h"

#include "items/ItemFilter.h"
#include "items/TakeScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using nestwild::items::Item;
using nestwild::items::ItemFilter;
using nestwild::items::SoloItemGiver;

namespace items::testing {
namespace {

using ::testing::IsEmpty;

class SoloItemGiverTest : public TakeScene {
protected:
    void SetUp() override {
        // The base set-up goes first, so that the frame time chosen here is the one that stays in
        // force.
        TakeScene::SetUp();
        SetFrameTime(1.0f / 64.0f);
    }

    // An egg lying at `x`, its own giver.
    Item& MakeEgg(float x = 0.0f) {
        Item& egg = MakeItem("Eggs/RedEggSoloGiver", engine::Vector3(x, 0.0f, 0.0f));
        giver = egg.Owner().Get<SoloItemGiver>();
        // The count follows the giver's own event, so a test can tell a second take from a first
        // one even when the collections look the same.
        subscriptions.push_back(giver->ItemTaken.Subscribe([this] { ++taken; }));
        return egg;
    }

    // Set by MakeEgg and not owned. It dangles once the giver has removed itself, so a test that
    // runs that long needs a Ref.
    SoloItemGiver* giver = nullptr;
    int taken = 0;
};

// Picking the egg is not taking it: a carrier that walks away before its cooldown
// ends used to leave the egg claimed and lost for every later carrier.
TEST_F(SoloItemGiverTest, ACarrierThatWalksAwayLeavesTheEggOnOffer) {
    Item& egg = MakeEgg();
    Carrier passerby = MakeCarrier({.name = "Passerby", .size = 3, .coolDown = 0.5f});
    RunFrames(10);
    ASSERT_TRUE(passerby.area->IsCollecting()) << "the egg was chosen";
    MoveTo(*passerby.object, 10.0f);
    // Ten of the 32 cooldown frames have passed, so 40 more would complete the take if walking
    // away did not cancel it.
    RunFrames(40);
    EXPECT_EQ(passerby.collection->Count(), 0);
    EXPECT_FALSE(giver->IsTaken());
    EXPECT_EQ(taken, 0);

    // The second carrier needs 16 frames; 20 leave a small margin.
    Carrier hunter = MakeCarrier({.name = "Hunter", .x = 0.5f, .size = 3, .coolDown = 0.25f});
    RunFrames(20);
    EXPECT_TRUE(hunter.collection->Contains(egg));
    EXPECT_TRUE(giver->IsTaken());
    EXPECT_EQ(taken, 1);
}

// The wait for the egg is cut short by a full collection instead of by distance; the egg must
// become available again once there is room.
TEST_F(SoloItemGiverTest, ACarrierThatFillsUpFirstLeavesTheEggOnOffer) {
    Item& egg = MakeEgg();
    Carrier carrier = MakeCarrier({.size = 1, .coolDown = 0.5f});
    RunFrames(10);
    ASSERT_TRUE(carrier.area->IsCollecting());
    Item& other = MakeItem("Items/MeatItem", engine::Vector3(5.0f, 0.0f, 0.0f));
    // Registering the other item uses up the single place while the cooldown for the egg is still
    // running.
    ASSERT_TRUE(carrier.collection->TryRegisterItem(other, true));
    RunFrames(40);
    EXPECT_FALSE(carrier.collection->Contains(egg));
    EXPECT_FALSE(giver->IsTaken());

    carrier.collection->RemoveItem(other);
    // One full cooldown: 0.5 s at 1/64 s a frame is 32 frames, enough even if the wait starts
    // anew.
    RunFrames(32);
    EXPECT_TRUE(carrier.collection->Contains(egg));
    EXPECT_EQ(taken, 1);
}

// Both carriers wait the same 16 frames for the same egg, so their takes fall due together.
TEST_F(SoloItemGiverTest, TwoCarriersNeverBothGetTheEgg) {
    Item& egg = MakeEgg();
    Carrier first = MakeCarrier({.name = "First", .x = 0.3f, .size = 3, .coolDown = 0.25f});
    Carrier second = MakeCarrier({.name = "Second", .x = -0.3f, .size = 3, .coolDown = 0.25f});
    RunFrames(40);
    // Unequal booleans mean that exactly one of the two holds the egg; both or neither would fail.
    EXPECT_NE(first.collection->Contains(egg), second.collection->Contains(egg));
    EXPECT_EQ(taken, 1);
}

TEST_F(SoloItemGiverTest, TheTakenGiverRemovesItselfAfterItsDelayAndTheEggStays) {
    Item& egg = MakeEgg();
    // The Ref can be asked whether the giver is still alive after its removal, which the raw
    // pointer cannot.
    engine::Ref<SoloItemGiver> giverRef(giver);
    Carrier carrier = MakeCarrier({.size = 3});
    RunFrames(2);
    ASSERT_TRUE(carrier.collection->Contains(egg));
    // The two runs bracket the delay: the giver is still there after about 1.9 s and gone after
    // about 2.1 s.
    RunSeconds(1.9f);
    EXPECT_TRUE(giverRef.Alive());
    RunSeconds(0.2f);
    EXPECT_FALSE(giverRef.Alive());
    EXPECT_TRUE(carrier.collection->Contains(egg)) << "the egg belongs to its taker";
    EXPECT_EQ(taken, 1);
    // The area still has the gone giver in range: it is dropped without a fuss.
    RunFrames(5);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// No carrier takes part here: the egg lies at 30 and the giver is asked directly, so each answer
// depends on the filter and on the giver's state alone.
TEST_F(SoloItemGiverTest, OffersNothingThatFailsTheFilterOrOnceTaken) {
    Item& egg = MakeEgg(30.0f);
    const auto roots = Load(R"({"objects": [
        {"name": "Meat", "components": [{"type": "ResourceTypeProperty", "_type": "MEAT"},
            {"type": "ItemFilter", "_containingProps": ["#meat/ResourceTypeProperty"]}], "id": "meat"},
        {"name": "Any", "components": [{"type": "ItemFilter"}]}]})");
    const ItemFilter& meatOnly = Find<ItemFilter>(roots, "Meat");
    const ItemFilter& any = Find<ItemFilter>(roots, "Any");
    EXPECT_EQ(giver->GetItem(meatOnly), nullptr);
    EXPECT_EQ(giver->GetItem(any), &egg);
    EXPECT_EQ(giver->GetItem(any), &egg) << "asking is not claiming";
    EXPECT_EQ(taken, 0);

    // RemoveItem is the step that counts as taking. The repeated call below must neither raise the
    // event again nor bring the egg back on offer.
    giver->RemoveItem(egg);
    EXPECT_EQ(giver->GetItem(any), nullptr);
    EXPECT_FALSE(giver->HasItem(egg));
    giver->RemoveItem(egg);
    EXPECT_EQ(taken, 1) << "taken once";
}

} // namespace
} // namespace items::testing
