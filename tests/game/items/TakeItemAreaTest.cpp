/*
 * Checks how a take area moves items from givers in its trigger volume to a carrier's collection,
 * one per cooldown. A collider enters the volume, the area chooses a giver and an item that passes
 * the taker's filter, counts the cooldown down and then hands the item over. The tests build piles
 * and carriers through the shared take scene, run a set number of frames and compare the recorded
 * takes, event counts and errors. Listeners must be attached before the first frame, because the
 * area can choose a giver as soon as frames run.
 */
#include "items/ActivatableItemTaker.h"
#include "items/ItemGiver.h"
#include "items/TakeScene.h"

#include "engine/core/Objects.h"
#include "engine/physics/Body.h"
#include "engine/physics/SphereCollider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using nestwild::items::ActivatableItemTaker;
using nestwild::items::Item;
using nestwild::items::ItemsCollection;

namespace items::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Adds event counting to the take scene: Count subscribes and returns an index, and Counted reads
// the number under that index later.
class TakeItemAreaTest : public TakeScene {
protected:
    int Count(engine::Event<>& event) {
        // The handler shares ownership of the counter instead of pointing into the vector. It
        // stays valid when the vector grows, and also when the vector goes before the base class's
        // subscriptions do.
        auto counter = std::make_shared<int>(0);
        counters.push_back(counter);
        subscriptions.push_back(event.Subscribe([counter] { ++*counter; }));
        return static_cast<int>(counters.size()) - 1;
    }
    int Counted(int index) const { return *counters.at(static_cast<std::size_t>(index)); }

    std::vector<std::shared_ptr<int>> counters;
};

// One row of the cooldown table. `framesPerItem` is coolDown * coefficient / frameTime, rounded up
// to whole frames and at least 1.
struct CoolDownCase {
    std::string name;
    float coolDown;
    float coefficient;
    float frameTime;
    int framesPerItem;
};

// Joins the counting fixture with a parameter, so that TEST_P bodies can use the same helpers as
// the plain tests.
class TakeItemAreaCoolDownTest : public TakeItemAreaTest, public ::testing::WithParamInterface<CoolDownCase> {};

// One item per full cooldown (taker's cooldown times the giver's coefficient),
// counted from the frame after the previous take; the first one after entering
// waits a full cooldown too. Frame times are exact binary fractions, so the
// arithmetic is the rule's and not float noise.
TEST_P(TakeItemAreaCoolDownTest, TakesOneItemPerCoolDown) {
    const CoolDownCase& c = GetParam();
    SetFrameTime(c.frameTime);
    ItemsCollection& pile = MakePile({.coefficient = c.coefficient});
    // Five items against room for three: the carrier stops because it is full, not because the
    // pile runs out, and two items must remain.
    Fill(pile, 5, "meat");
    Carrier carrier = MakeCarrier({.size = 3, .coolDown = c.coolDown});
    // Stays -1 if nothing ever enters, which the ASSERT_GE below catches before the frame
    // differences are used.
    std::int64_t enteredAt = -1;
    subscriptions.push_back(carrier.observer->TriggerEnterEvent.Subscribe(
        [this, &enteredAt](engine::Collider&) { enteredAt = GetEngine().Time().FrameCount(); }));
    Takes takes;
    RecordTakes(*carrier.collection, takes);
    // Both counts begin before any frame runs, so they include the very first choice of a giver.
    const int giverChanges = Count(carrier.area->ChangeGiverEvent);
    const int statusChanges = Count(carrier.area->CollectingStatusChangedEvent);

    // Three cooldowns and ten frames to spare: 58 frames for the 16-frame case. The spare frames
    // would also reveal a fourth take.
    RunFrames(3 * c.framesPerItem + 10);

    ASSERT_GE(enteredAt, 0);
    ASSERT_EQ(takes.frames.size(), 3u) << "the carrier holds three";
    // With 16 frames per item the first take comes 15 frames after the entry; with 1 it comes in
    // the frame of entering itself.
    EXPECT_EQ(takes.frames[0] - enteredAt, c.framesPerItem - 1) << "the frame of entering counts down too";
    EXPECT_EQ(takes.frames[1] - takes.frames[0], c.framesPerItem);
    EXPECT_EQ(takes.frames[2] - takes.frames[1], c.framesPerItem);
    EXPECT_THAT(takes.names, ElementsAre("meat0", "meat1", "meat2")) << "oldest first";
    EXPECT_EQ(pile.Count(), 2);
    // Chosen, then let go after the take: twice per item.
    EXPECT_EQ(Counted(giverChanges), 6);
    // On when the giver was first chosen, off once when the carrier filled up.
    EXPECT_EQ(Counted(statusChanges), 2);
    EXPECT_FALSE(carrier.area->IsCollecting());
}

INSTANTIATE_TEST_SUITE_P(Cases, TakeItemAreaCoolDownTest,
                         ::testing::Values(CoolDownCase{"HalfCoefficient", 0.5f, 0.5f, 1.0f / 64.0f, 16},
                                           CoolDownCase{"DoubleCoefficient", 0.125f, 2.0f, 1.0f / 32.0f, 8},
                                           CoolDownCase{"NotAWholeNumberOfFrames", 0.25f, 1.0f, 0.1f, 3},
                                           CoolDownCase{"ZeroTakesEveryFrame", 0.0f, 1.0f, 1.0f / 60.0f, 1},
                                           CoolDownCase{"ZeroWithACoefficient", 0.0f, 0.5f, 1.0f / 60.0f, 1}),
                         [](const auto& info) { return info.param.name; });

// The taker's viewer must start the flight from the item's present place, so the
// item is registered with the taker while the giver still holds it.
TEST_F(TakeItemAreaTest, RegistersWithTheTakerBeforeRemovingFromTheGiver) {
    ItemsCollection& pile = MakePile({});
    Fill(pile, 1, "meat");
    Carrier carrier = MakeCarrier({.size = 3});
    // Each handler asks the other collection at the moment of its own event, so the list records
    // both the order of the two steps and the overlap between them.
    std::vector<std::string> order;
    subscriptions.push_back(carrier.collection->ItemRegisteredEvent.Subscribe([&](Item& item) {
        order.push_back(std::string("taker registered, giver holds it: ") + (pile.Contains(item) ? "yes" : "no"));
    }));
    subscriptions.push_back(pile.ItemRemoveEvent.Subscribe([&](Item& item) {
        order.push_back(std::string("giver removed, taker holds it: ") +
                        (carrier.collection->Contains(item) ? "yes" : "no"));
    }));
    RunFrames(2);
    EXPECT_THAT(order, ElementsAre("taker registered, giver holds it: yes", "giver removed, taker holds it: yes"));
}

TEST_F(TakeItemAreaTest, ATakerWithoutItsFilterSaysSoAndTakesNothing) {
    ItemsCollection& pile = MakePile({});
    Fill(pile, 1, "meat");
    Load(R"({"objects": [{"name": "Broken", "id": "broken", "components": [
        {"type": "Body"}, {"type": "ItemsCollection", "_size": 3},
        {"type": "ItemTaker", "_itemCollection": "#broken/ItemsCollection"},
        {"type": "TakeItemArea", "_triggerObserver": "#brokenArea/TriggerObserver", "_itemTaker": "#broken/ItemTaker"}],
        "children": [{"name": "Area", "id": "brokenArea", "components": [
            {"type": "SphereCollider", "isTrigger": true, "radius": 1}, {"type": "TriggerObserver"}]}]}]})");
    RunFrames(5);
    EXPECT_EQ(pile.Count(), 1);
    // Five frames have run and the message is there exactly once, so it isn't repeated for each
    // attempt.
    EXPECT_THAT(TakeErrors(), ElementsAre("ItemTaker on 'Broken' has no _filter: it takes nothing"));
}

// Follows the collecting status through full, room again and full again. The cooldown is 0, so
// each step takes a single frame.
TEST_F(TakeItemAreaTest, ResumesWhenTheFullCarrierHasRoomAgain) {
    ItemsCollection& pile = MakePile({});
    Fill(pile, 5, "meat");
    Carrier carrier = MakeCarrier({.size = 2});
    const int statusChanges = Count(carrier.area->CollectingStatusChangedEvent);
    RunFrames(10);
    ASSERT_EQ(carrier.collection->Count(), 2);
    // On when the pile was chosen, off when the second item filled the carrier.
    EXPECT_EQ(Counted(statusChanges), 2);

    Item* first = carrier.collection->GetEnumerator(false).begin()->Get();
    carrier.collection->RemoveItem(*first);
    RunFrames(1);
    // The frame that refills the space also switches collecting back on, the third change. The
    // switch off is seen only in the frame after it, as the fourth.
    EXPECT_EQ(carrier.collection->Count(), 2) << "with cooldown 0 the space is refilled in the next frame";
    EXPECT_EQ(pile.Count(), 2);
    EXPECT_EQ(Counted(statusChanges), 3);
    RunFrames(1);
    EXPECT_EQ(Counted(statusChanges), 4) << "full again: collecting stops once";
    EXPECT_EQ(pile.Count(), 2);
}

TEST_F(TakeItemAreaTest, TakesFromTheFirstGiverToEnterWhileItOffersAPassingItem) {
    ItemsCollection& first = MakePile({.name = "First", .x = 3.0f});
    // One item that passes the filter and two that don't: the first pile stays in range later on
    // while having nothing to offer.
    Fill(first, 1, "firstMeat");
    Fill(first, 2, "firstGrass", "Items/GrassItem");
    ItemsCollection& second = MakePile({.name = "Second", .x = 4.0f});
    Fill(second, 2, "secondMeat");
    Carrier carrier =
        MakeCarrier({.x = 2.0f, .size = 10, .filter = R"("_compareProps": ["#meat/ResourceTypeProperty"])"});
    Takes takes;
    RecordTakes(*carrier.collection, takes);
    RunFrames(3);
    ASSERT_THAT(takes.names, ElementsAre("firstMeat0")) << "only the first pile is in range";

    MoveTo(*carrier.object, 3.5f); // now both are
    RunFrames(5);
    // The first pile's grass does not pass: it no longer offers anything wanted.
    EXPECT_THAT(takes.names, ElementsAre("firstMeat0", "secondMeat0", "secondMeat1"));
    // The two grass items are left, so a giver passed over for lack of a match keeps its contents.
    EXPECT_EQ(first.Count(), 2);
}

TEST_F(TakeItemAreaTest, AGiverThatLeavesIsLetGo) {
    ItemsCollection& pile = MakePile({});
    Fill(pile, 5, "meat");
    Carrier carrier = MakeCarrier({.size = 5, .coolDown = 0.25f});
    // At 1/32 s a frame the cooldown of 0.25 s is 8 frames. The 4 frames run below, the one of
    // entering included, give a progress of 4/8 = 0.5.
    SetFrameTime(1.0f / 32.0f);
    const int giverChanges = Count(carrier.area->ChangeGiverEvent);
    RunFrames(4);
    EXPECT_TRUE(carrier.area->IsCollecting());
    EXPECT_NE(carrier.area->ItemGiver(), nullptr);
    EXPECT_FLOAT_EQ(carrier.area->TakeProgress(), 0.5f);

    MoveTo(*carrier.object, 10.0f);
    // Four frames of the cooldown were left, so 20 would complete a take if the area still
    // counted.
    RunFrames(20);
    EXPECT_FALSE(carrier.area->IsCollecting());
    EXPECT_EQ(carrier.area->ItemGiver(), nullptr);
    EXPECT_EQ(carrier.collection->Count(), 0);
    // Once for choosing the pile and once for letting it go.
    EXPECT_EQ(Counted(giverChanges), 2);
}

TEST_F(TakeItemAreaTest, AReplacedDesiredItemKeepsTheRunningCoolDown) {
    SetFrameTime(1.0f / 64.0f);
    ItemsCollection& pile = MakePile({});
    const auto items = Fill(pile, 3, "meat");
    Carrier carrier = MakeCarrier({.size = 5, .coolDown = 0.25f});
    Takes takes;
    RecordTakes(*carrier.collection, takes);
    std::int64_t enteredAt = -1;
    subscriptions.push_back(carrier.observer->TriggerEnterEvent.Subscribe(
        [this, &enteredAt](engine::Collider&) { enteredAt = GetEngine().Time().FrameCount(); }));
    const int giverChanges = Count(carrier.area->ChangeGiverEvent);
    // Half of the 16-frame cooldown (0.25 s at 1/64 s) has run when the chosen item disappears.
    RunFrames(8);
    ASSERT_TRUE(carrier.area->IsCollecting());
    pile.RemoveItem(*items[0]); // someone else took the chosen item
    RunFrames(20);
    ASSERT_FALSE(takes.frames.empty());
    EXPECT_EQ(takes.names[0], "meat1");
    // An uninterrupted cooldown also ends 15 frames after the entry. A restart at the removal
    // would have pushed the take about eight frames further.
    EXPECT_EQ(takes.frames[0] - enteredAt, 15) << "the cooldown was not restarted";
    // The pile is chosen, let go after meat1 and chosen again for meat2, whose cooldown is still
    // running when the frames end. Swapping the desired item within the same pile adds no change.
    EXPECT_EQ(Counted(giverChanges), 3);
}

// Uses a giver that walks its pile from the tail, with an item at the very tail that is registered
// but has not arrived.
TEST_F(TakeItemAreaTest, BackEnumeratingGiverOffersTheNewestArrivedItem) {
    ItemsCollection& pile = MakePile({.backwards = true});
    Fill(pile, 2, "meat");
    Item& flying = MakeItem("Items/MeatItem");
    Rename(flying, "flying");
    ASSERT_TRUE(pile.TryRegisterItem(flying, true));
    Carrier carrier = MakeCarrier({.size = 5});
    Takes takes;
    RecordTakes(*carrier.collection, takes);
    RunFrames(5);
    EXPECT_THAT(takes.names, ElementsAre("meat1", "meat0")) << "the item still flying to the pile is never offered";
    // The arrival alone puts the item on offer; nothing else about the pile or the carrier
    // changes.
    ASSERT_TRUE(pile.TryAddItem(flying));
    RunFrames(2);
    EXPECT_THAT(takes.names, ElementsAre("meat1", "meat0", "flying"));
}

// The refusal comes from the taker, while the area goes on finding the pile in range; activation
// therefore works without a new entry.
TEST_F(TakeItemAreaTest, ActivatableTakerRefusesUntilActivated) {
    ItemsCollection& pile = MakePile({});
    Fill(pile, 3, "meat");
    Carrier carrier = MakeCarrier({.size = 5, .taker = "ActivatableItemTaker"});
    // The carrier holds its taker through a more general type. The cast also confirms that the
    // requested component type was really created.
    auto* taker = dynamic_cast<ActivatableItemTaker*>(carrier.taker);
    ASSERT_NE(taker, nullptr);
    EXPECT_FALSE(taker->IsActivated()) << "cleared on creation";
    RunFrames(10);
    EXPECT_EQ(carrier.collection->Count(), 0);
    EXPECT_EQ(pile.Count(), 3) << "a refused take leaves the item with its giver";

    taker->Activate();
    // One frame is enough for one item at cooldown 0, and it shows that no extra wait follows the
    // activation.
    RunFrames(1);
    EXPECT_EQ(carrier.collection->Count(), 1);
    taker->Deactivate();
    RunFrames(5);
    EXPECT_EQ(carrier.collection->Count(), 1);
}

// A pile destroyed inside the volume never reports leaving it; the area must not
// keep asking it (a dead reference), and goes on with the next giver.
TEST_F(TakeItemAreaTest, DestroyedGiversAreDroppedAndSkipped) {
    // Both piles lie within reach on either side of the carrier, so the volume still contains a
    // usable giver when the first is destroyed.
    ItemsCollection& doomed = MakePile({.name = "Doomed", .x = 0.2f});
    Fill(doomed, 2, "doomed");
    ItemsCollection& other = MakePile({.name = "Other", .x = -0.2f});
    Fill(other, 2, "other");
    Carrier carrier = MakeCarrier({.size = 10, .coolDown = 0.5f});
    Takes takes;
    RecordTakes(*carrier.collection, takes);
    RunFrames(5);
    ASSERT_TRUE(carrier.area->IsCollecting());
    engine::Destroy(doomed.Owner());
    // Long enough for one take from the remaining pile. A name from the destroyed one in the list
    // would mean that its item was still handed over.
    RunFrames(40);
    EXPECT_THAT(takes.names, ElementsAre("other0"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(TakeItemAreaTest, ObserverPassesOnEveryColliderWhateverItCarries) {
    Carrier carrier = MakeCarrier({.x = 5.0f});
    std::vector<std::string> seen;
    subscriptions.push_back(carrier.observer->TriggerEnterEvent.Subscribe(
        [&seen](engine::Collider& other) { seen.push_back("enter " + other.Owner().Name()); }));
    subscriptions.push_back(carrier.observer->TriggerExitEvent.Subscribe(
        [&seen](engine::Collider& other) { seen.push_back("exit " + other.Owner().Name()); }));
    // The rock has a collider but no giver, so the observer must report it while the area finds
    // nothing to collect.
    Load(R"({"objects": [{"name": "Rock", "position": [5, 0, 0], "components": [{"type": "BoxCollider"}]}]})");
    RunFrames(3);
    MoveTo(*carrier.object, 20.0f);
    RunFrames(3);
    EXPECT_THAT(seen, ElementsAre("enter Rock", "exit Rock"));
    EXPECT_FALSE(carrier.area->IsCollecting());
}

} // namespace
} // namespace items::testing
