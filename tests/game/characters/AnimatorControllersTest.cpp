/*
 * Steers one hero and checks that two animation controllers turn the same movement into flags and
 * layer weights on their own animators. Input goes through the scripted pointer to the hero's
 * steering, from there to both controllers, and each writes to the model it was wired to. The park
 * controller also follows the item collection for its carrying flag.
 */
#include "characters/HeroScene.h"
#include "characters/HunterAnimController.h"
#include "characters/PlayerAnimatorController.h"
#include "items/Item.h"
#include "items/ItemsCollection.h"

#include "engine/animation/Animator.h"
#include "engine/core/Objects.h"

#include <gtest/gtest.h>

using nestwild::characters::HunterAnimController;
using nestwild::characters::PlayerAnimatorController;
using nestwild::items::Item;
using nestwild::items::ItemsCollection;

namespace {

// The park model and the hunting model of one hero, each with its animator and
// controller, listening to the same steering. The hunter's key is authored.
class AnimatorControllersTest : public hero::testing::HeroScene {
protected:
    void SetUp() override {
        HeroScene::SetUp();
        // The snippet closes the hero's component list itself and opens a children list, which it
        // leaves open for the text that follows it. The two models have to be children because
        // each needs an Animator of its own.
        engine::SceneObject* hero = LoadHero(SteeredHero(R"({"type": "ItemsCollection", "_size": 5},
            {"type": "PlayerAnimatorController", "_mover": "#hero/PlayerMove", "_itemCollection": "#hero/ItemsCollection",
             "_anim": "#parkModel/Animator"},
            {"type": "HunterAnimController", "_mover": "#hero/PlayerMove", "_anim": "#hunterModel/Animator",
             "_isMovingKey": "Walk"}], "children": [
            {"name": "ParkModel", "id": "parkModel", "components": [{"type": "Animator"}]},
            {"name": "HunterModel", "id": "hunterModel", "components": [{"type": "Animator"}]})"));
        ASSERT_NE(hero, nullptr);
        park = hero->Get<PlayerAnimatorController>();
        hunter = hero->Get<HunterAnimController>();
        // Taken by child index, so the order of the two models in the scene text matters: park
        // first, hunter second.
        parkAnimator = hero->GetTransform().GetChild(0).Owner().Get<engine::Animator>();
        hunterAnimator = hero->GetTransform().GetChild(1).Owner().Get<engine::Animator>();
        collection = hero->Get<ItemsCollection>();
        PointCamera(0, 0);
    }

    // Compares each controller's own state with what its animator holds, so a state that changed
    // without being written shows up. The weights are compared exactly: a layer is fully on or
    // fully off, and the two models use layer 1 in opposite senses.
    void ExpectMoving(bool moving) {
        EXPECT_EQ(park->IsMoving(), moving);
        EXPECT_EQ(hunter->IsMoving(), moving);
        EXPECT_EQ(parkAnimator->GetBool("IsMoving"), moving);
        EXPECT_EQ(hunterAnimator->GetBool("Walk"), moving);
        // The park model's layer 1 is its standing pose, the hunter's its walking upper body.
        EXPECT_EQ(parkAnimator->GetLayerWeight(1), moving ? 0.0f : 1.0f);
        EXPECT_EQ(hunterAnimator->GetLayerWeight(1), moving ? 1.0f : 0.0f);
    }

    PlayerAnimatorController* park = nullptr;
    HunterAnimController* hunter = nullptr;
    engine::Animator* parkAnimator = nullptr;
    engine::Animator* hunterAnimator = nullptr;
    ItemsCollection* collection = nullptr;
};

TEST_F(AnimatorControllersTest, StandOnStartWalkWhileSteeredAndStandWhenTheStickIsCentredOrLifted) {
    {
        SCOPED_TRACE("on start");
        ExpectMoving(false);
    }
    Push(FullPush, 0);
    {
        SCOPED_TRACE("pushed");
        ExpectMoving(true);
    }
    Scripted().MovePointer(ThumbX, ThumbY);
    RunFrames(1);
    {
        SCOPED_TRACE("thumb held at the centre");
        ExpectMoving(false);
    }
    Scripted().MovePointer(ThumbX, ThumbY + FullPush);
    RunFrames(1);
    // Fatal, since the lift below proves nothing unless the hero was walking again first.
    ASSERT_TRUE(park->IsMoving());
    Lift();
    {
        SCOPED_TRACE("lifted");
        ExpectMoving(false);
    }
}

// Switching steering off is not a stop for the controllers: with the thumb still down, the walking
// pose must last through the three frames.
TEST_F(AnimatorControllersTest, KeepTheirStateWhileSteeringIsOffAndTheThumbIsDown) {
    Push(0, FullPush);
    playerMove->ChangeActivityState(false);
    RunFrames(3);
    ExpectMoving(true);
}

TEST_F(AnimatorControllersTest, WriteTheAnimatorOnlyWhenTheStateChanges) {
    Push(0, FullPush);
    ASSERT_TRUE(parkAnimator->GetBool("IsMoving"));
    // Something else (a cut-scene, say) sets the pose; further steps of the same walk leave it alone.
    parkAnimator->SetBool("IsMoving", false);
    // The controller still holds its state as moving, so these frames bring no change and no
    // write. If it wrote on each step, the flag would be back to true.
    RunFrames(3);
    EXPECT_FALSE(parkAnimator->GetBool("IsMoving"));
}

TEST_F(AnimatorControllersTest, CarryingFollowsTheStack) {
    EXPECT_FALSE(park->IsCarrying());
    engine::SceneObject* box =
        engine::Instantiate(GetEngine(), engine::TemplateRef{"Items/BoxItem"}, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(box, nullptr);
    Item& item = *box->Get<Item>();
    ASSERT_TRUE(collection->TryRegisterItem(item, true));
    // No frame runs between registering, checking and removing, so the carrying flag has to change
    // inside the collection's calls.
    EXPECT_TRUE(park->IsCarrying()) << "a registered item in flight already counts";
    EXPECT_TRUE(parkAnimator->GetBool("IsCarrying"));
    collection->RemoveItem(item);
    EXPECT_FALSE(park->IsCarrying());
    EXPECT_FALSE(parkAnimator->GetBool("IsCarrying"));
}

} // namespace
