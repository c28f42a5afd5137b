/*
 * Checks how boxes from an intake collection become meat in an output collection, and how payments
 * become money items. Each test builds one small scene, acts on its collections by hand and steps
 * the engine a counted number of frames. A frame lasts an eighth of a second, so the
 * quarter-second flight takes two and a recycle time of 0.5 four. Starts and stops are gathered in
 * one list and compared as a whole, so an extra or missing announcement shows up. Build has to
 * come first, as the accessors need its scene.
 */
#include "park/ResourceRecycler.h"

#include "items/Item.h"
#include "items/ItemsCollection.h"
#include "items/MoneyProperty.h"
#include "items/ResourceTypeProperty.h"
#include "park/FoodChainFixture.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Subscription.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using nestwild::items::Item;
using nestwild::items::ItemsCollection;
using nestwild::items::MoneyProperty;
using nestwild::items::ResourceType;
using nestwild::items::ResourceTypeProperty;
using nestwild::park::ResourceRecycler;

namespace {

// A recycler with a four-box intake, an output and a money place of authored
// sizes, a quarter-second fly-in and an effect pool of one burst. Boxes are put
// into the intake by hand, as a carrier's taker would.
class ResourceRecyclerTest : public park::testing::FoodChainFixture {
protected:
    // The Maker child stands at (0, 1, 0), which is where the tests expect the box to end its
    // flight and the burst to appear.
    void Build(float recycleTime, int outputSize = 4, int moneySize = 4) {
        LoadScene(R"({"objects": [
            {"name": "Effects", "components": [{"type": "FXPools", "_pools": ["#pool/FXPool"]}], "children": [
                {"name": "Pool", "id": "pool", "components": [
                    {"type": "FXPool", "_particles": ["#burst/ParticleEffect"], "_lifeTime": 1}],
                 "children": [{"name": "Burst", "id": "burst", "components": [
                    {"type": "ParticleEffect", "duration": 0.5}]}]}]},
            {"name": "Intake", "id": "intake", "components": [{"type": "ItemsCollection", "_size": 4}]},
            {"name": "Output", "id": "output", "components": [{"type": "ItemsCollection", "_size": )" +
                  std::to_string(outputSize) + R"(}]},
            {"name": "Money", "id": "money", "components": [{"type": "ItemsCollection", "_size": )" +
                  std::to_string(moneySize) + R"(}]},
            {"name": "Recycler", "id": "recycler", "components": [
                {"type": "TransformMover", "_moveDuration": 0.25, "_moveCurve": "linear"},
                {"type": "ManualMoneyCreator"},
                {"type": "ResourceRecycler", "_originCollection": "#intake/ItemsCollection",
                 "_recycledCollection": "#output/ItemsCollection", "_creator": "#maker/ManualResourceCreator",
                 "_mover": "#recycler/TransformMover", "_moneyCollection": "#money/ItemsCollection",
                 "_moneyCreator": "#recycler/ManualMoneyCreator", "_recycledType": "MEAT", "_recycleTime": )" +
                  std::to_string(recycleTime) + R"(}],
             "children": [{"name": "Maker", "id": "maker", "position": [0, 1, 0],
                           "components": [{"type": "ManualResourceCreator"}]}]},
            {"name": "Visitor", "id": "visitor", "position": [5, 0, 0]}
        ]})");
        // Subscribed after the load, since the recycler does not exist before it, and ahead of the
        // first box, so that the first start is caught too.
        _status = Recycler().CreateStatusChangedEvent.Subscribe([this](bool active) { statuses.push_back(active); });
    }

    ResourceRecycler& Recycler() { return Get<ResourceRecycler>("Recycler"); }
    ItemsCollection& Intake() { return Get<ItemsCollection>("Intake"); }
    ItemsCollection& Output() { return Get<ItemsCollection>("Output"); }
    ItemsCollection& Money() { return Get<ItemsCollection>("Money"); }

    // A box in the intake: landed, or registered and still in the air.
    Item& PutBox(const std::string& name, bool landed = true) {
        Item& box = MakeItem("Items/BoxItem", {0.0f, 0.0f, -3.0f});
        Rename(box, name);
        // Registering alone holds a place in the intake while the box is in the air; adding it is
        // the landing.
        EXPECT_TRUE(Intake().TryRegisterItem(box, true));
        if (landed) {
            EXPECT_TRUE(Intake().TryAddItem(box));
        }
        return box;
    }

    // An item with no type property reads as BOX, so a check for MEAT fails on it instead of
    // passing by accident.
    static ResourceType TypeOf(const Item& item) {
        const auto* property = item.GetProperty<ResourceTypeProperty>();
        return property != nullptr ? property->Type() : ResourceType::BOX;
    }

    // Needs a recycle time of 0 and exactly one recycling started before, its box gone. The next
    // box then delivers in its third frame, so four leave one to spare; with a recycle time of 0.5
    // the meat would come only in the seventh.
    void ExpectIdleAndReady() {
        RunFrames(2);
        EXPECT_FALSE(Recycler().IsActive());
        EXPECT_EQ(statuses, (std::vector<bool>{true, false}));
        PutBox("Next");
        RunFrames(4);
        EXPECT_EQ(Output().Count(), 1) << "the next box is recycled";
    }

    // The values announced since Build, oldest first: true for a start, false for a return to
    // idle.
    std::vector<bool> statuses;

private:
    // Declared after statuses so that it is destroyed first, while the vector its callback writes
    // to still exists.
    engine::Subscription _status;
};

TEST_F(ResourceRecyclerTest, TheNewestLandedBoxBecomesOneMeatAfterTheFlightAndTheRecycleTime) {
    Build(0.5f);
    PutBox("Older");
    // A Ref turns false once its item is destroyed, which is how the test later sees that the box
    // is gone.
    const engine::Ref<Item> newest(PutBox("Newest"));

    RunFrames(1); // the every-frame check starts the recycling and the box leaves the intake
    EXPECT_EQ(statuses, std::vector<bool>{true});
    EXPECT_EQ(Names(Intake()), std::vector<std::string>{"Older"});
    EXPECT_FLOAT_EQ(Recycler().Progress(), 0.0f);

    RunFrames(1); // still flying in: a quarter second is two frames
    EXPECT_FLOAT_EQ(Recycler().Progress(), 0.0f);
    std::vector<float> progress;
    // The frame that ends the flight already counts as the first recycling step. Each step adds
    // 0.125 / 0.5 = 0.25, which is exact in binary, so the values can be compared with plain
    // equality.
    for (int frame = 0; frame < 4; ++frame) {
        RunFrames(1);
        progress.push_back(Recycler().Progress());
    }
    EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    // Progress stands at 1 for a frame before the meat is made, so the output is still empty here.
    EXPECT_EQ(Output().Count(), 0);
    ASSERT_TRUE(newest);
    park::testing::ExpectNear(newest->Transform().Position(), {0.0f, 1.0f, 0.0f});

    RunFrames(1); // effect, box gone, meat at the head, idle again: all in one frame
    EXPECT_FALSE(newest);
    ASSERT_EQ(Output().Count(), 1);
    const Item* meat = Head(Output());
    ASSERT_NE(meat, nullptr);
    EXPECT_EQ(TypeOf(*meat), ResourceType::MEAT);
    EXPECT_EQ(statuses, (std::vector<bool>{true, false}));
    EXPECT_FLOAT_EQ(Recycler().Progress(), 0.0f);
    EXPECT_TRUE(Find("Burst").ActiveSelf());
    park::testing::ExpectNear(Find("Burst").GetTransform().Position(), {0.0f, 1.0f, 0.0f});

    RunFrames(1); // the next frame's check takes the older box at once
    EXPECT_EQ(statuses, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(Intake().IsEmpty());
}

TEST_F(ResourceRecyclerTest, ProgressMayPassOneOnTheLastFrame) {
    // 0.3 is not a whole number of frames: the third step reaches 0.375 seconds, and 0.375 / 0.3
    // is 1.25.
    Build(0.3f);
    PutBox("Box");
    float highest = 0.0f;
    // Progress is back at 0 once the meat is made, so the highest value is kept along the way. The
    // meat is due in the sixth frame; the limit of eight only ends a run that never delivers.
    for (int frame = 0; frame < 8 && Output().Count() == 0; ++frame) {
        RunFrames(1);
        highest = std::max(highest, Recycler().Progress());
    }
    EXPECT_EQ(Output().Count(), 1);
    EXPECT_FLOAT_EQ(highest, 0.375f / 0.3f);
}

// The refusals: nothing to take, an output full with food still flying to it,
// and a recycling already under way.
TEST_F(ResourceRecyclerTest, RefusesWithAnEmptyIntakeAFullOutputOrARecyclingUnderWay) {
    // With a single output place, one meat item is enough to fill it.
    Build(0.5f, 1);
    RunFrames(3);
    EXPECT_TRUE(statuses.empty()) << "an empty intake";

    Item& meat = MakeItem("Items/MeatItem");
    ASSERT_TRUE(Output().TryRegisterItem(meat, true)); // registered only: still counts
    PutBox("Waiting");
    RunFrames(3);
    EXPECT_TRUE(statuses.empty()) << "a full output";
    EXPECT_EQ(Intake().Count(), 1);

    // Frees the only output place. Three frames are too few to finish a box, so a second start
    // within them would mean two recyclings overlapping.
    Output().RemoveItem(meat);
    PutBox("Second");
    RunFrames(3);
    EXPECT_EQ(statuses, std::vector<bool>{true}) << "one recycling at a time";
    EXPECT_EQ(Intake().Count(), 1);
}

TEST_F(ResourceRecyclerTest, ABoxStillFlyingInHoldsTheMachineUntilItLands) {
    Build(0.5f);
    // The recycler starts on a box that is only registered, but then has to wait, as the box may
    // not leave the intake before it lands.
    Item& box = PutBox("InFlight", false);
    RunFrames(4);
    EXPECT_EQ(statuses, std::vector<bool>{true}) << "set before the box is there";
    EXPECT_TRUE(Recycler().IsActive());
    EXPECT_TRUE(Intake().Contains(box));
    EXPECT_FLOAT_EQ(Recycler().Progress(), 0.0f);

    ASSERT_TRUE(Intake().TryAddItem(box));
    RunFrames(1);
    EXPECT_FALSE(Intake().Contains(box));
    EXPECT_EQ(statuses, std::vector<bool>{true}) << "the same recycling goes on";
    // With the frame in which the box left, this makes seven: one to start, one in flight, four
    // steps and the output.
    RunFrames(6);
    EXPECT_EQ(Output().Count(), 1);
    EXPECT_EQ(statuses, (std::vector<bool>{true, false}));
}

TEST_F(ResourceRecyclerTest, ARecycleTimeOfZeroMakesTheMeatInTheFrameTheFlightEnds) {
    Build(0.0f);
    PutBox("Box");
    // The first frame takes the box and the second is spent in flight; the third ends the flight
    // and makes the meat with no step between.
    RunFrames(2);
    EXPECT_EQ(Output().Count(), 0);
    RunFrames(1);
    EXPECT_EQ(Output().Count(), 1);
    EXPECT_EQ(statuses, (std::vector<bool>{true, false}));
    EXPECT_FLOAT_EQ(Recycler().Progress(), 0.0f);
}

// A box taken back or destroyed while it is still flying in leaves the machine
// idle, announced, and ready for the next box.
TEST_F(ResourceRecyclerTest, ABoxTakenBackOnItsWayInLeavesTheMachineIdle) {
    Build(0.0f);
    Item& box = PutBox("Lost", false);
    RunFrames(2);
    // The recycling must be under way before the box is removed, or the test would show no more
    // than an empty intake.
    ASSERT_TRUE(Recycler().IsActive());
    Intake().RemoveItem(box);
    ExpectIdleAndReady();
}

TEST_F(ResourceRecyclerTest, ABoxDestroyedOnItsWayInLeavesTheMachineIdle) {
    Build(0.0f);
    // Nothing calls RemoveItem here, and Dispose comes before the first frame. The helper still
    // expects one true and one false, so the machine has to start on the entry left in the intake
    // and then give up.
    PutBox("Lost", false).Dispose();
    RunFrames(2);
    ExpectIdleAndReady();
}

TEST_F(ResourceRecyclerTest, TwoPaymentsInOneFrameMakeTwoMoneyItemsAtTheVisitor) {
    Build(0.5f);
    const engine::Transform& visitor = Find("Visitor").GetTransform();
    // Both calls fall within one frame, so payments remembered as a mere yes or no would come out
    // as one item instead of two.
    RunFrameDoing([&] {
        Recycler().AddMoney(visitor);
        Recycler().AddMoney(visitor);
    });
    ASSERT_EQ(Money().Count(), 2);
    for (const engine::Ref<Item>& money : Money().GetEnumerator(false)) {
        ASSERT_TRUE(money);
        EXPECT_EQ(money->GetProperty<MoneyProperty>()->Cost, 15);
    }
    EXPECT_EQ(Recycler().OwedPayments(), 0);
}

TEST_F(ResourceRecyclerTest, APaymentToAFullMoneyPlaceIsOwedAndPaidWhenThereIsRoom) {
    Build(0.5f, 4, 1);
    const engine::Transform& visitor = Find("Visitor").GetTransform();
    // The first payment fills the only place at once, without a frame being run, and the other two
    // are counted as owed.
    Recycler().AddMoney(visitor);
    Recycler().AddMoney(visitor);
    Recycler().AddMoney(visitor);
    EXPECT_EQ(Money().Count(), 1);
    EXPECT_EQ(Recycler().OwedPayments(), 2);
    RunFrames(2);
    EXPECT_EQ(Recycler().OwedPayments(), 2) << "still no room";

    int collected = 0;
    // Each round frees the place and runs one frame, which pays one owed item: the debt goes 2, 1,
    // 0, and the third round takes the last item. Three items at 15 make 45.
    for (int taken = 0; taken < 3; ++taken) {
        Item* money = Head(Money());
        ASSERT_NE(money, nullptr);
        collected += money->GetProperty<MoneyProperty>()->Cost;
        Money().RemoveItem(*money); // the hero picks it up
        money->Dispose();
        RunFrames(1);
    }
    EXPECT_EQ(collected, 45) << "three purchases, three payments";
    EXPECT_EQ(Recycler().OwedPayments(), 0);
}

} // namespace
