/*
 * Plays the game from BootScene onwards with a scripted thumb and checks what a player would see,
 * pay and find again after a relaunch. The fixture adds recorders to SliceScene that note payments
 * and label texts while frames run, so timing can be judged once the walk is over. Tests that need
 * a later state write it into the preferences before Boot, and relaunches go through Restart
 * followed by another Boot. Objects found before a Restart belong to the earlier run and are
 * looked up again afterwards.
 */
#include "boot/SliceScene.h"
#include "characters/AgentMover.h"
#include "items/ItemsCollection.h"
#include "machines/ActivatableZone.h"
#include "machines/StartMoney.h"

#include "engine/core/Time.h"
#include "engine/events/Subscription.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Shape.h"
#include "engine/ui/Label.h"
#include "engine/ui/WorldSprite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using nestwild::characters::AgentMover;
using nestwild::items::ItemsCollection;
using nestwild::machines::ActivatableZone;
using nestwild::machines::Machine;
using nestwild::machines::MachineActivator;
using nestwild::machines::StartMoney;

namespace slice::testing {
namespace {

using ::testing::Contains;

// The chain of the slice, in the order it opens, then the places of the pink
// paddock, which eggs hatch.
const std::vector<std::string> Chain{"Entrance",     "BoxShelf",   "BoxDrop",    "Fountain",  "Paddock",
                                     "MeatRecycler", "PinkPlace0", "PinkPlace1", "PinkPlace2"};
// A fresh game's balance, and what the start money pile is worth.
constexpr int FreshCoins = 10;
constexpr int PileWorth = 360;
// Divides evenly by the six installments, so each one is 5 whole coins.
constexpr int EntrancePrice = 30;

class SliceTest : public SliceScene {
protected:
    // Every change of the paid sum: when, and by how much.
    struct Payment {
        double time;
        int amount;
    };

    // Starts from the sum already paid, so the first event yields a difference too: sums of 5 and
    // 10 after 0 are recorded as 5 and 5. The last sum is shared by the whole fixture, so a test
    // should record one zone at a time.
    void RecordPayments(MachineActivator& zone) {
        lastSum = zone.CurrentSum();
        recorders.push_back(zone.CurrentSumChangedEvent.Subscribe([this](int sum) {
            payments.push_back({GetEngine().Time().SinceStart(), sum - lastSum});
            lastSum = sum;
        }));
    }

    // The label's text at the end of every frame in which it changed.
    void RecordLabel(const engine::Label& label) {
        // The label is captured by reference, so this recorder must be dropped before the label
        // goes away.
        recorders.push_back(engine::AfterEveryFrame(GetEngine(), [this, &label] {
            if (labels.empty() || labels.back() != label.Text()) {
                labels.push_back(label.Text());
            }
        }));
    }

    std::vector<Payment> payments;
    int lastSum = 0;
    std::vector<std::string> labels;
    std::vector<engine::Subscription> recorders;
};

TEST_F(SliceTest, TheParkStartsWithAClosedChainThePileAndTheHeroOnTheMesh) {
    Boot();
    EXPECT_EQ(Coins(), FreshCoins);
    EXPECT_NE(engine::FindFirst<StartMoney>(GetEngine()), nullptr);
    EXPECT_TRUE(hero->Owner().Get<engine::NavAgent>()->IsOnNavMesh());
    // WalkTo steers with the first enabled joystick, so the walking tests need at least one.
    ASSERT_FALSE(engine::Joystick::Enabled().empty());

    std::vector<std::string> names;
    for (const Machine* machine : engine::FindAll<Machine>(GetEngine())) {
        names.push_back(machine->Owner().Name());
        EXPECT_FALSE(machine->IsOpen()) << machine->Owner().Name();
        // Something to see in each state: the zone on the ground, then the building.
        EXPECT_NE(machine->Owner().Child(0).GetInChildren<engine::WorldSprite>(true), nullptr) << names.back();
        // Child 0 holds the open form and child 1 the built form, the same indices FormShown uses.
        // The searches pass true to take in objects that are switched off, since the machines are
        // still closed here.
        EXPECT_FALSE(machine->Owner().Child(1).GetAllInChildren<engine::Shape>(true).empty()) << names.back();
    }
    // Compares the order as well as the names, so moving a machine in the scene's order fails
    // here.
    EXPECT_EQ(names, Chain);
}

TEST_F(SliceTest, TheHeroWalksOnlyWhileTheThumbIsOnTheStick) {
    Boot();
    const engine::Vector3 start = HeroPosition();
    const engine::Transform& camera = engine::Camera::Main()->GetTransform();
    const engine::Vector3 cameraStart = camera.Position();

    Scripted().PressPointer(ThumbX, ThumbY);
    RunFrames(1);
    Scripted().MovePointer(ThumbX + 150.0f, ThumbY); // full right
    RunFrames(32);
    const engine::Vector3 pushed = HeroPosition();
    // 32 frames of 1/64 s at speed 4 make 2 units; asking for 1.5 leaves some slack.
    EXPECT_GT(pushed.x - start.x, 1.5f) << "half a second to the right at walking speed 4";
    EXPECT_NEAR(pushed.z, start.z, 0.1f);

    Scripted().ReleasePointer();
    RunFrames(1);
    const engine::Vector3 lifted = HeroPosition();
    RunFrames(30);
    EXPECT_EQ(HeroPosition(), lifted) << "no thumb, no walking";
    EXPECT_GT(camera.Position().x - cameraStart.x, 1.0f) << "the camera follows the hero";
}

// The walk through the first purchase, then a relaunch on the same store.
TEST_F(SliceTest, TheFirstPurchaseIsPaidOnceAndSurvivesARelaunch) {
    Boot();
    Machine& entrance = MachineNamed("Entrance");
    const StartMoney* pile = engine::FindFirst<StartMoney>(GetEngine());
    ASSERT_NE(pile, nullptr);

    // The pile: its money flies onto the hero and becomes coins; the first element opens.
    ASSERT_TRUE(WalkTo(pile->GetTransform().Position(), 0.8f));
    // 10 fresh coins and 360 from the pile make 370.
    ASSERT_TRUE(RunUntil([this] { return Coins() == FreshCoins + PileWorth; }, 3.0f)) << Coins();
    EXPECT_TRUE(entrance.IsOpen());
    EXPECT_FALSE(MachineNamed("BoxShelf").IsOpen());
    // Gives the flags two more frames to reach the store after the coins have arrived.
    RunFrames(2);
    EXPECT_EQ(Preferences().GetInt("IsStartMoneyCollected", 0), 1);
    EXPECT_EQ(Preferences().GetInt("Machine_EntranceIsOpen", 0), 1);
    RunSeconds(0.5f);
    ASSERT_TRUE(OpenFormShown(entrance));

    // The zone: a sixth of the price every 0.1 s once the hero has stood in it for 0.5 s.
    MachineActivator& zone = ZoneOf(entrance);
    // The installment checks below rest on this price: 30 / 6 is 5 per payment.
    ASSERT_EQ(zone.Cost(), EntrancePrice);
    RecordPayments(zone);
    engine::Label* label = zone.Owner().GetInChildren<engine::Label>();
    ASSERT_NE(label, nullptr);
    RecordLabel(*label);
    const ActivatableZone& lights = *zone.Owner().Get<ActivatableZone>();
    double enteredAt = -1.0;
    // Registered before the walk because WalkTo runs the frames in which the hero enters the zone.
    // The negative start value marks "not yet", so just the first lit frame is kept.
    recorders.push_back(engine::EveryFrame(GetEngine(), [&] {
        if (enteredAt < 0.0 && lights.IsActive()) {
            enteredAt = GetEngine().Time().SinceStart();
        }
    }));
    ASSERT_TRUE(WalkTo(zone.GetTransform().Position(), 0.3f));
    ASSERT_TRUE(RunUntil([&] { return entrance.IsCreated(); }, 3.0f));
    // Lets the last payment land, the label reach "$0" and the zone's form switch off before they
    // are checked.
    RunSeconds(1.0f);

    ASSERT_EQ(payments.size(), 6u);
    for (const Payment& payment : payments) {
        EXPECT_EQ(payment.amount, EntrancePrice / 6);
    }
    ASSERT_GT(enteredAt, 0.0) << "the zone lit up when the hero stepped in";
    EXPECT_NEAR(payments.front().time - enteredAt, 0.5, 2 * Frame);
    // A tenth of a second is 6.4 frames, so a gap lasts 6 or 7 frames, about 0.094 or 0.109 s.
    // Both lie within one frame of 0.1.
    for (std::size_t i = 1; i < payments.size(); ++i) {
        EXPECT_NEAR(payments[i].time - payments[i - 1].time, 0.1, Frame) << i;
    }
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.front(), "$30");
    EXPECT_EQ(labels.back(), "$0");
    // Skips the dollar sign before comparing, so "$30" counts as 30, and requires each text to be
    // lower than the one before.
    for (std::size_t i = 1; i < labels.size(); ++i) {
        EXPECT_LT(std::stoi(labels[i].substr(1)), std::stoi(labels[i - 1].substr(1))) << "counts down";
    }
    EXPECT_TRUE(BuiltFormShown(entrance));
    EXPECT_FALSE(OpenFormShown(entrance)) << "the zone is gone once the payments have landed";
    EXPECT_TRUE(MachineNamed("BoxShelf").IsOpen()) << "building the entrance offers the next element";
    const int coinsAfterPurchase = Coins();
    EXPECT_EQ(coinsAfterPurchase, FreshCoins + PileWorth - EntrancePrice);
    // The callbacks refer to the label and the zone of this run, so they go before the relaunch.
    recorders.clear();

    Restart();
    Boot();
    Machine& rebuilt = MachineNamed("Entrance");
    EXPECT_TRUE(rebuilt.IsCreated());
    RunSeconds(1.0f);
    EXPECT_TRUE(BuiltFormShown(rebuilt));
    EXPECT_FALSE(OpenFormShown(rebuilt));
    // The default of -1 keeps a missing key apart from a stored sum.
    EXPECT_EQ(Preferences().GetInt("EntranceCostCurrentSum", -1), EntrancePrice);
    EXPECT_EQ(engine::FindFirst<StartMoney>(GetEngine()), nullptr) << "the pile never comes back";
    EXPECT_TRUE(MachineNamed("BoxShelf").IsOpen());
    EXPECT_FALSE(MachineNamed("BoxShelf").IsCreated());
    EXPECT_EQ(Coins(), coinsAfterPurchase);

    // Standing where the entrance zone was pays nothing.
    ASSERT_TRUE(WalkTo(rebuilt.GetTransform().Position(), 0.3f));
    // Long enough for the 0.5 s wait and six installments 0.1 s apart, so a zone that still
    // charged would show in the coins.
    RunSeconds(1.5f);
    EXPECT_EQ(Coins(), coinsAfterPurchase);
}

// Half a price paid, then a relaunch: the zone comes back with what was paid.
TEST_F(SliceTest, AHalfPaidZoneKeepsItsSumOverARelaunch) {
    // Written before Boot so that the game starts with the pile collected, the entrance open and
    // 15 coins, which is half the price.
    Preferences().SetInt("IsStartMoneyCollected", 1);
    Preferences().SetInt("Machine_EntranceIsOpen", 1);
    Preferences().SetInt("CoinsCount", 15);
    Boot();
    Machine& entrance = MachineNamed("Entrance");
    ASSERT_TRUE(WalkTo(ZoneOf(entrance).GetTransform().Position(), 0.3f));
    // Three payments of 5 use up the 15 coins about 0.7 s after the hero steps in; the remaining
    // time would reveal a fourth.
    RunSeconds(1.5f);
    EXPECT_EQ(ZoneOf(entrance).CurrentSum(), 15) << "three installments, then the coins are gone";
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(entrance.IsCreated());

    Restart();
    Boot();
    RunSeconds(0.5f);
    MachineActivator& zone = ZoneOf(MachineNamed("Entrance"));
    EXPECT_TRUE(OpenFormShown(MachineNamed("Entrance")));
    EXPECT_EQ(zone.CurrentSum(), 15);
    // The label shows what is still owed, 30 - 15, which here happens to equal the sum paid.
    EXPECT_EQ(zone.Owner().GetInChildren<engine::Label>()->Text(), "$15");
}

// The box shelf fills the hero's stack; the box drop empties it again.
TEST_F(SliceTest, BoxesGoFromTheShelfOntoTheHeroAndIntoTheDrop) {
    Preferences().SetInt("IsStartMoneyCollected", 1);
    // Marks the three machines as built through keys such as "Machine_BoxShelfIsCreated", so the
    // test needs no purchases.
    for (const char* built : {"Entrance", "BoxShelf", "BoxDrop"}) {
        Preferences().SetInt(std::string("Machine_") + built + "IsCreated", 1);
    }
    Boot();
    RunSeconds(1.0f);
    ItemsCollection* carried = nullptr;
    // The stack is picked by its object's name, as the hero may carry several collections.
    for (ItemsCollection* collection : hero->Owner().GetAllInChildren<ItemsCollection>()) {
        if (collection->Owner().Name() == "Stack") {
            carried = collection;
        }
    }
    ASSERT_NE(carried, nullptr);
    ItemsCollection& stack = *carried;

    // Where the hero stood to pay for them: the shelf and the drop stand just behind.
    ASSERT_TRUE(WalkTo(MachineNamed("BoxShelf").GetTransform().Position(), 0.3f));
    ASSERT_TRUE(RunUntil([&] { return stack.ContainedCount() == stack.Size(); }, 5.0f)) << stack.ContainedCount();

    ASSERT_TRUE(WalkTo(MachineNamed("BoxDrop").GetTransform().Position(), 0.3f));
    // Means something because the stack was required to be full first; a stack that was never
    // filled would pass at once.
    EXPECT_TRUE(RunUntil([&] { return stack.Count() == 0; }, 5.0f)) << stack.Count();
}

TEST_F(SliceTest, ARefusedDestinationIsLoggedAndTheHeroStays) {
    Boot();
    const engine::Vector3 before = HeroPosition();
    // The target lies off the walkable ground. The refusal shows as a game log line with two
    // decimals per coordinate, and the position must match exactly after 30 frames.
    hero->Owner().Get<AgentMover>()->MoveToPos({500.0f, 0.0f, 500.0f});
    RunFrames(30);
    EXPECT_THAT(GameLines(), Contains("Unable set destination to (500.00, 0.00, 500.00)"));
    EXPECT_EQ(HeroPosition(), before);
}

} // namespace
} // namespace slice::testing
