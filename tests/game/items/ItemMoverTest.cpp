/*
 * Flies one box to a slot with movers of several kinds and checks its place and scale frame by
 * frame. A test builds the scene, registers the box in the pile and calls Move in the same frame,
 * then steps frames until the box is seated and counted as arrived. The expected numbers rest on a
 * frame of 0.125 s: a move of 0.5 s gains 0.25 in t per frame, reaches t = 1 three frames after
 * the frame of Move and arrives in the fourth. Later tests interrupt the flight by switching off
 * the mover or by removing or destroying what it works on.
 */
#include "items/ItemMover.h"

#include "items/Item.h"
#include "items/ItemSlot.h"
#include "items/ItemsCollection.h"
#include "items/PresentationFixture.h"

#include "engine/core/Objects.h"
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using nestwild::items::Item;
using nestwild::items::ItemMover;
using nestwild::items::ItemsCollection;
using nestwild::items::ItemSlot;

namespace {

using present::testing::ExpectNear;

// A pile, a slot above and to the side of it, one item at the origin and a mover
// authored from the case's JSON. The item registers in the pile and is moved in
// the same frame, as a viewer does it.
class ItemMoverTest : public present::testing::PresentationFixture {
protected:
    // The slot is turned 90 degrees about y on purpose: a box that kept its own world rotation
    // when parented would fail the check for an identity local rotation.
    void Build(const std::string& moverJson) {
        LoadScene(R"({"objects": [
            {"name": "Pile", "id": "pile", "components": [{"type": "ItemsCollection", "_size": 5}]},
            {"name": "Slot", "position": [4, 2, 0], "rotation": [0, 90, 0], "components": [{"type": "ItemSlot"}]},
            {"name": "Box", "components": [{"type": "Item", "_size": 1}]},
            {"name": "Mover", "components": [)" +
                  moverJson + R"(]}
        ]})");
    }

    ItemsCollection& Pile() { return Get<ItemsCollection>("Pile"); }
    Item& Box() { return Get<Item>("Box"); }
    ItemSlot& Slot() { return Get<ItemSlot>("Slot"); }
    ItemMover& Mover() { return Get<ItemMover>("Mover"); }

    // The first step of the flight falls in this same frame, so a move of 0.5 s stands at t = 0.25
    // on return. A failed ASSERT leaves only the lambda: Move is skipped, but the calling test
    // goes on.
    void RegisterAndMove() {
        RunFrameDoing([this] {
            ASSERT_TRUE(Pile().TryRegisterItem(Box(), true));
            Mover().Move(Box(), Slot());
        });
    }

    // Both halves are needed. CanAdd also refuses an item that was never registered, which
    // Contains rules out, and it accepts one still in flight, which the negation rules out.
    bool Arrived() { return Pile().Contains(Box()) && !Pile().CanAdd(Box()); }
};

// Spliced into a mover's JSON. It names the object by its id, so it needs the scene that Build
// loads.
const std::string Collection = R"("_itemsCollection": "#pile/ItemsCollection")";
// A hill of height 1 at t = 0.5 with flat ends: 0.5 at t = 0.25, 0 at both ends.
const std::string Hill = R"([[0, 0, 0, 0], [0.5, 1, 0, 0], [1, 0, 0, 0]])";
// Rises past 1 and stays there: the last step lies beyond the slot.
const std::string Overshoot = R"([[0, 0, 0, 0], [0.5, 1.5, 0, 0], [1, 1.2, 0, 0]])";

// Looks at three moments of each flight: after the frame of Move, at t = 1, and one frame later,
// when the item has been snapped to the slot.
TEST_F(ItemMoverTest, FlightsPassThroughTheirCurvesAndArriveSeatedInTheSlotAfterTheirDuration) {
    struct Case {
        std::string name;
        std::string mover;
        int framesToArrive;       // after the frame of Move
        glm::vec3 afterFirstStep; // world position once Move has returned (t = 0.25)
        glm::vec3 lastStep;       // world position after the step at t = 1, before the snap
        glm::vec3 lastStepScale;
        glm::vec3 finalLocalScale;
    };
    const glm::vec3 slot{4.0f, 2.0f, 0.0f};
    // Overshoot gives 0.75 at t = 0.25, halfway up to 1.5, and 1.2 at t = 1, so the item ends at
    // (4.8, 2.4, 0) before the snap. The arc adds 2 * 0.5 = 1 of height at t = 0.25. Scale runs
    // from 1 towards 0.5 by the same 1.2, which gives 1 - 0.5 * 1.2 = 0.4, and the landing then
    // sets it to 0.5.
    const Case cases[] = {
        {"plain mover", R"({"type": "ItemMover", )" + Collection + "}", 0, slot, slot, glm::vec3{1.0f},
         glm::vec3{1.0f}},
        {"direction lerp of duration 0",
         R"({"type": "DirectionLerpItemMover", "_moveDuration": 0, "_moveCurve": "linear", )" + Collection + "}", 0,
         slot, slot, glm::vec3{1.0f}, glm::vec3{1.0f}},
        {"direction lerp, curve not clamped",
         R"({"type": "DirectionLerpItemMover", "_moveDuration": 0.5, "_moveCurve": )" + Overshoot + ", " + Collection +
             "}",
         4, slot * 0.75f, slot * 1.2f, glm::vec3{1.0f}, glm::vec3{1.0f}},
        {"ballistic arc",
         R"({"type": "BallisticLerpItemMover", "_moveDuration": 0.5, "_moveCurve": "linear", "_high": 2,
             "_hightCurve": )" +
             Hill + ", " + Collection + "}",
         4, slot * 0.25f + glm::vec3{0.0f, 1.0f, 0.0f}, slot, glm::vec3{1.0f}, glm::vec3{1.0f}},
        {"ballistic arc with scale, scale not clamped",
         R"({"type": "BallisticLerpAndScaleItemMover", "_moveDuration": 0.5, "_moveCurve": "linear", "_high": 2,
             "_hightCurve": )" +
             Hill + R"(, "_finishScale": [0.5, 0.5, 0.5], "_scaleCurve": )" + Overshoot + ", " + Collection + "}",
         4, slot * 0.25f + glm::vec3{0.0f, 1.0f, 0.0f}, slot, glm::vec3{0.4f}, glm::vec3{0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Build(c.mover);
        RegisterAndMove();
        ExpectNear(Box().Transform().Position(), c.afterFirstStep);
        // Cases with 0 frames have already landed inside the frame of Move, so just the landing
        // checks below apply to them.
        if (c.framesToArrive > 0) {
            RunFrames(c.framesToArrive - 1);
            ExpectNear(Box().Transform().Position(), c.lastStep);
            ExpectNear(Box().Transform().LocalScale(), c.lastStepScale);
            // The step at t = 1 only places the item; parenting and arrival follow in the next
            // frame.
            EXPECT_FALSE(Arrived()) << "one frame early";
            RunFrames(1);
        }
        EXPECT_TRUE(Arrived());
        EXPECT_EQ(Box().Transform().Parent(), &Slot().Transform());
        ExpectNear(Box().Transform().LocalPosition(), {0.0f, 0.0f, 0.0f});
        EXPECT_TRUE(engine::Approximately(Box().Transform().LocalRotation(), engine::IdentityRotation));
        ExpectNear(Box().Transform().LocalScale(), c.finalLocalScale);
    }
}

// The slot stands at x = 5, 6 and 7 for the steps at t = 0.5, 0.75 and 1. A flight that fixed its
// target at the start would end at x = 4. The hill is 0 at t = 1, so no height is left over.
TEST_F(ItemMoverTest, AFlightFollowsAMovingSlotToItsLastPosition) {
    Build(R"({"type": "BallisticLerpItemMover", "_moveDuration": 0.5, "_moveCurve": "linear", "_high": 2,
              "_hightCurve": )" +
          Hill + ", " + Collection + "}");
    RegisterAndMove();
    for (int frame = 1; frame <= 3; ++frame) {
        Slot().Transform().SetPosition({4.0f + frame, 2.0f, 0.0f});
        RunFrames(1);
    }
    // The last step (t = 1) put the item where the slot was in that frame.
    ExpectNear(Box().Transform().Position(), {7.0f, 2.0f, 0.0f});
    EXPECT_FALSE(Arrived());
    RunFrames(1);
    EXPECT_TRUE(Arrived());
}

// A receiver switched off stops its flights: each item lands at once, seated in
// its slot and arrived in the collection, and is there when the receiver is
// back; a move asked of a receiver already off lands the same way.
struct SwitchedOffCase {
    std::string name;
    std::string mover;
    // False switches the mover off one frame after the move was asked for, at t = 0.5.
    bool offBeforeTheMove;

    // GoogleTest finds this friend by argument-dependent lookup and prints the case name in its
    // messages instead of the raw bytes.
    friend void PrintTo(const SwitchedOffCase& c, std::ostream* os) { *os << c.name; }
};

class ItemMoverSwitchedOffTest : public ItemMoverTest, public ::testing::WithParamInterface<SwitchedOffCase> {};

TEST_P(ItemMoverSwitchedOffTest, LandsTheItemInsteadOfStrandingIt) {
    Build(GetParam().mover);
    if (GetParam().offBeforeTheMove) {
        Mover().Owner().SetActive(false);
        RegisterAndMove();
    } else {
        RegisterAndMove();
        RunFrames(1);
        // Without a flight still under way, the switch-off below would prove nothing.
        ASSERT_FALSE(Arrived());
        Mover().Owner().SetActive(false);
    }
    EXPECT_TRUE(Arrived());
    EXPECT_EQ(Box().Transform().Parent(), &Slot().Transform());
    ExpectNear(Box().Transform().Position(), {4.0f, 2.0f, 0.0f});
    ExpectNear(Box().Transform().LocalScale(), glm::vec3{1.0f});

    // Switching back on must not revive the old move. Eight frames are twice what a whole flight
    // needs, so a second landing would have time to show in the count or the errors.
    Mover().Owner().SetActive(true);
    RunFrames(8);
    EXPECT_TRUE(Arrived());
    EXPECT_EQ(Pile().ContainedCount(), 1);
    EXPECT_TRUE(TakeErrors().empty());
}

// The last argument turns each case name into part of the test name, so the names must be unique
// and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Movers, ItemMoverSwitchedOffTest,
    ::testing::Values(
        SwitchedOffCase{"FlyingOffMidFlight",
                        R"({"type": "DirectionLerpItemMover", "_moveDuration": 0.5, "_moveCurve": "linear", )" +
                            Collection + "}",
                        false},
        SwitchedOffCase{"FlyingAlreadyOff",
                        R"({"type": "BallisticLerpItemMover", "_moveDuration": 0.5, "_moveCurve": "linear", )" +
                            Collection + "}",
                        true},
        SwitchedOffCase{"GrowingOffMidway",
                        R"({"type": "ScaleCreateItemMover", "_scaleDuration": 0.5, "_scaleCurve": "linear", )" +
                            Collection + "}",
                        false}),
    [](const auto& info) { return info.param.name; });

// Leaving the pile does not stop the flight. After 4 frames the box is seated as usual, but the
// pile no longer knows it and does not take it back.
TEST_F(ItemMoverTest, AnItemThatLeftTheCollectionInFlightLandsInTheSlotButArrivesNowhere) {
    Build(R"({"type": "DirectionLerpItemMover", "_moveDuration": 0.5, "_moveCurve": "linear", )" + Collection + "}");
    RegisterAndMove();
    Pile().RemoveItem(Box());
    RunFrames(4);
    EXPECT_EQ(Box().Transform().Parent(), &Slot().Transform());
    EXPECT_FALSE(Pile().Contains(Box()));
    EXPECT_EQ(Pile().Count(), 0);
}

// The checks go through the pile and the slot because the box is gone. Six frames reach past the
// end of the flight, so a late landing would show as a child of the slot.
TEST_F(ItemMoverTest, AnItemDestroyedInFlightEndsTheFlightQuietly) {
    Build(R"({"type": "BallisticLerpAndScaleItemMover", "_moveDuration": 0.5, "_moveCurve": "linear", )" + Collection +
          "}");
    RegisterAndMove();
    Pile().RemoveItem(Box());
    engine::Destroy(Box().Owner());
    RunFrames(6);
    EXPECT_EQ(Pile().Count(), 0);
    EXPECT_EQ(Slot().Transform().ChildCount(), 0);
}

// The slot is destroyed at t = 0.5, and the flight still takes the step to 0.75 in that frame. The
// position read after it must hold for 4 more frames, long enough for the flight to have finished
// otherwise.
TEST_F(ItemMoverTest, ASlotDestroyedInFlightLeavesTheItemWhereItWasAndArrivesNowhere) {
    Build(R"({"type": "BallisticLerpItemMover", "_moveDuration": 0.5, "_moveCurve": "linear", "_high": 1, )"
          R"("_hightCurve": [[0, 0, 0, 0], [1, 0, 0, 0]], )" +
          Collection + "}");
    RegisterAndMove();
    RunFrames(1);
    engine::Destroy(Slot().Owner());
    RunFrames(1); // the slot goes at the end of this frame; the flight notices in the next
    const glm::vec3 stopped = Box().Transform().Position();
    RunFrames(4);
    ExpectNear(Box().Transform().Position(), stopped);
    EXPECT_EQ(Box().Transform().Parent(), nullptr);
    EXPECT_FALSE(Arrived());
}

TEST_F(ItemMoverTest, AGrowingItemSitsInItsSlotAtScaleZeroAndArrivesFullSizeAfterTheDuration) {
    Build(R"({"type": "ScaleCreateItemMover", "_scaleDuration": 0.5, "_scaleCurve": "linear", )" + Collection + "}");
    // A scale of 3 shows that the growth ignores the item's earlier scale: it ends at 1, not at 3.
    Box().Transform().SetLocalScale({3.0f, 3.0f, 3.0f});
    RunFrameDoing([this] {
        ASSERT_TRUE(Pile().TryRegisterItem(Box(), true));
        Mover().Move(Box(), Slot());
        // Seated at once, at scale zero, before any time has passed.
        EXPECT_EQ(Box().Transform().Parent(), &Slot().Transform());
        ExpectNear(Box().Transform().Position(), {4.0f, 2.0f, 0.0f});
    });
    // One frame is 0.125 of 0.5 s, a quarter of the linear curve. Three more reach full size, and
    // the arrival comes a frame after that.
    ExpectNear(Box().Transform().LocalScale(), glm::vec3{0.25f});
    RunFrames(3);
    ExpectNear(Box().Transform().LocalScale(), glm::vec3{1.0f});
    EXPECT_FALSE(Arrived());
    RunFrames(1);
    EXPECT_TRUE(Arrived());
    ExpectNear(Box().Transform().LocalScale(), glm::vec3{1.0f});
}

} // namespace
