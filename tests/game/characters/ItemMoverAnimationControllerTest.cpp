/*
 * Checks how a carrier's animator parameters follow its mover and its item stack. LoadCarrier
 * builds the carrier on the hero scene, with or without a mover for the controller; the tests then
 * move it, set a speed or change the stack, and read "Speed" and "StackIsEmpty" back from the
 * animator. Speed is read after frames have run, while the stack flag is read directly after the
 * collection call.
 */
#include "characters/ItemMoverAnimationController.h"

#include "characters/HeroScene.h"
#include "characters/JumpingAgentMover.h"
#include "items/Item.h"
#include "items/ItemsCollection.h"

#include "engine/animation/Animator.h"
#include "engine/core/Objects.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using nestwild::characters::ItemMoverAnimationController;
using nestwild::characters::JumpingAgentMover;
using nestwild::items::Item;
using nestwild::items::ItemsCollection;

namespace {

// A carrier (an assistant, say) with the jumping mover at speed 4, its stack
// and its animator; `mover` is the controller's authored mover entry.
class ItemMoverAnimationControllerTest : public hero::testing::HeroScene {
protected:
    // The argument is a raw piece of JSON with its own leading comma, placed before the closing
    // brace of the controller's entry. An empty string therefore leaves the "_mover" key out
    // altogether instead of setting it to nothing.
    void
    LoadCarrier(const std::string& mover = R"(, "_mover": "#hero/Internal.GameLogic.Characters.Scripts.AgentMover")") {
        engine::SceneObject* carrier = LoadHero(R"({"type": "Internal.GameLogic.Characters.Scripts.AgentMover"},
            {"type": "ItemsCollection", "_size": 4}, {"type": "Animator"},
            {"type": "ItemMoverAnimationController", "_itemsCollection": "#hero/ItemsCollection")" +
                                                mover + "}");
        // A fatal check leaves just this function, so the pointers below stay null if the load
        // fails.
        ASSERT_NE(carrier, nullptr);
        jumper = carrier->Get<JumpingAgentMover>();
        animator = carrier->Get<engine::Animator>();
        collection = carrier->Get<ItemsCollection>();
        controller = carrier->Get<ItemMoverAnimationController>();
    }

    JumpingAgentMover* jumper = nullptr;
    engine::Animator* animator = nullptr;
    ItemsCollection* collection = nullptr;
    ItemMoverAnimationController* controller = nullptr;
};

TEST_F(ItemMoverAnimationControllerTest, SpeedIsTheMoversVelocityOverEight) {
    LoadCarrier();
    // Move is repeated before each frame because a direction step's velocity runs out after a few
    // frames. Speed 4 divided by 8 gives the 0.5 expected below.
    for (int frame = 0; frame < 3; ++frame) {
        jumper->Move({0.0f, 0.0f, 1.0f});
        RunFrames(1);
    }
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.5f) << "walking at 4 units a second";
    RunFrames(3);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.0f) << "steps over: the agent's own velocity, standing";
}

// With no mover to read, the frames must not overwrite what SetSpeed wrote: 2 / 8 = 0.25 is still
// there after three of them.
TEST_F(ItemMoverAnimationControllerTest, WithoutAMoverTheSpeedStaysAsSet) {
    LoadCarrier("");
    controller->SetSpeed(2.0f);
    RunFrames(3);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.25f);
}

TEST_F(ItemMoverAnimationControllerTest, StackIsEmptyFollowsEveryCountChange) {
    LoadCarrier();
    engine::SceneObject* box =
        engine::Instantiate(GetEngine(), engine::TemplateRef{"Items/BoxItem"}, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(box, nullptr);
    Item& item = *box->Get<Item>();
    // Registering and removing first takes the count from one back to zero, so the true below is
    // read after a real change. The same item can then be registered again. No frame runs in
    // between, so the flag has to follow within the calls.
    ASSERT_TRUE(collection->TryRegisterItem(item, true));
    collection->RemoveItem(item);
    EXPECT_TRUE(animator->GetBool("StackIsEmpty"));
    ASSERT_TRUE(collection->TryRegisterItem(item, true));
    EXPECT_FALSE(animator->GetBool("StackIsEmpty")) << "an item in flight already fills the hands";
}

// Loads its own bare object, since LoadCarrier always adds an animator. SetSpeed and two frames
// give the controller several occasions to need one, and the exact match on a single line fails if
// it reports again.
TEST_F(ItemMoverAnimationControllerTest, ACarrierWithoutAnAnimatorIsReportedOnce) {
    const auto roots = Load(R"({"objects": [{"name": "Carrier", "id": "carrier", "components": [
        {"type": "ItemsCollection", "_size": 1},
        {"type": "ItemMoverAnimationController", "_itemsCollection": "#carrier/ItemsCollection"}]}]})");
    ASSERT_EQ(roots.size(), 1u);
    roots[0]->Get<ItemMoverAnimationController>()->SetSpeed(1.0f);
    RunFrames(2);
    EXPECT_THAT(TakeErrors(),
                ::testing::ElementsAre("ItemMoverAnimationController on Carrier has no Animator on its object"));
}

} // namespace
