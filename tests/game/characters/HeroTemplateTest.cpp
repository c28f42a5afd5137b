/*
 * Spawns the authored hero template in a small scene and checks it through the running engine: its
 * identity, its level-driven stats, its walk under the stick and its item pickup. SetUp replaces
 * LoadHero here, so of the pointers inherited from the scene fixture it sets just the camera and
 * the agent, and no MoveEvent is recorded. Stock fills a pile within the call; the frames run
 * afterwards bring boxes to the hero's stack and turn money into coins. Levels and the stack are
 * reached through named children of the hero, so those names are part of what the tests rely on.
 */
#include "characters/HeroScene.h"
#include "characters/Player.h"
#include "characters/PlayerAnimatorController.h"
#include "items/Item.h"
#include "items/ItemsCollection.h"
#include "items/MoneyProperty.h"
#include "services/GameMessage.h"
#include "services/SaveableVariable.h"

#include "engine/core/Layers.h"
#include "engine/core/Objects.h"
#include "engine/events/MessageBus.h"
#include "engine/physics/Body.h"
#include "engine/physics/CapsuleCollider.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using nestwild::characters::Player;
using nestwild::characters::PlayerAnimatorController;
using nestwild::items::Item;
using nestwild::items::ItemsCollection;
using nestwild::items::MoneyProperty;
using nestwild::services::AllServices;
using nestwild::services::GameMessage;
using nestwild::services::GameMessageType;
using nestwild::services::IGameVariables;
using nestwild::services::SaveableVariable;

namespace {

using engine::Vector3;

// The authored hero as the game scene places it, on the test ground with the
// camera and the stick. A box shelf stands 4 m ahead (+z), a cash pile 4 m to
// the right (+x), each with two items stocked straight into place.
class HeroTemplateTest : public hero::testing::HeroScene {
protected:
    // The base SetUp has to run first, because it registers the game variables that Coins
    // resolves. LoadHero is not used, since it writes the hero's components itself while here they
    // come from the template.
    void SetUp() override {
        HeroScene::SetUp();
        const auto roots = Load(R"({"objects": [
            {"name": "Ground", "components": [{"type": "NavGround", "size": [40, 0.1, 40]}]},
            {"name": "Main Camera", "id": "camera", "position": [0, 12, -8], "rotation": [55, 0, 0], "components": [
                {"type": "Camera", "main": true}]},
            {"name": "Stick", "components": [{"type": "Joystick"}]},
            {"name": "Shelf", "id": "shelf", "position": [0, 0, 4], "components": [
                {"type": "ItemsCollection", "_size": 2}, {"type": "ItemGiver", "_itemsCollection": "#shelf/ItemsCollection"},
                {"type": "BoxCollider", "size": [1, 1, 1]}]},
            {"name": "CashPile", "id": "cash", "position": [4, 0, 0], "components": [
                {"type": "ItemsCollection", "_size": 2}, {"type": "ItemGiver", "_itemsCollection": "#cash/ItemsCollection"},
                {"type": "BoxCollider", "size": [1, 1, 1]}]},
            {"template": "Characters/Hero"}
        ]})");
        // The roots are picked by index below, in the order of the scene text, so a short list has
        // to end the set-up here. Adding an object to the text means shifting the indices.
        ASSERT_EQ(roots.size(), 6u);
        // The mesh is built once the ground is loaded and before the first frame, which needs it
        // to stand the agent on.
        GetEngine().FindSystem<engine::Navigation>()->Rebuild();
        camera = &roots[1]->GetTransform();
        shelf = roots[3]->Get<ItemsCollection>();
        cash = roots[4]->Get<ItemsCollection>();
        hero = roots[5];
        agent = hero->Get<engine::NavAgent>();
        RunFrames(1);
        // Read after the frame, so that distances walked are measured from where the agent was
        // placed and not from the authored position.
        standing = HeroPosition();
    }

    // Searches the direct children and returns the first with that name. A missing child throws
    // instead of giving null, which lets the helpers below dereference the result and makes the
    // test fail with the name in its message.
    engine::SceneObject& Child(const std::string& name) {
        for (int i = 0; i < hero->GetTransform().ChildCount(); ++i) {
            engine::SceneObject& object = hero->GetTransform().GetChild(i).Owner();
            if (object.Name() == name) {
                return object;
            }
        }
        throw std::runtime_error("the hero has no child " + name);
    }
    SaveableVariable& Level(const std::string& child) { return *Child(child).Get<SaveableVariable>(); }
    ItemsCollection& Stack() { return *Child("Stack").Get<ItemsCollection>(); }

    // Registers the item and then adds it in the same call, so it is in the pile without any frame
    // passing. The checks are EXPECT because a fatal ASSERT cannot be used in a function that
    // returns a value. The item is returned so that a test can still set its properties, such as a
    // banknote's cost.
    Item& Stock(ItemsCollection& pile, const std::string& path) {
        engine::SceneObject* object =
            engine::Instantiate(GetEngine(), engine::TemplateRef{path}, pile.GetTransform().Position());
        EXPECT_NE(object, nullptr) << path;
        Item& item = *object->Get<Item>();
        EXPECT_TRUE(pile.TryRegisterItem(item, true));
        EXPECT_TRUE(pile.TryAddItem(item));
        return item;
    }

    int Coins() { return AllServices::Of(GetEngine()).Single<IGameVariables>()->CoinsCount(); }

    engine::SceneObject* hero = nullptr;
    ItemsCollection* shelf = nullptr;
    ItemsCollection* cash = nullptr;
};

TEST_F(HeroTemplateTest, IsThePlayerOnThePlayerLayerWithAKinematicCapsule) {
    EXPECT_EQ(hero->Name(), "Hero");
    EXPECT_NE(hero->Get<Player>(), nullptr) << "the marker trigger zones look for";
    EXPECT_EQ(hero->Tag(), "Player");
    // The layer is looked up by name, so the test holds wherever the project places that layer in
    // its list.
    EXPECT_EQ(hero->Layer(), engine::Layers::Index("Player"));
    EXPECT_NE(hero->Get<engine::Body>(), nullptr);
    const auto* capsule = hero->Get<engine::CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_FALSE(capsule->IsTrigger());
}

// Setting a level takes effect within the call: no frame runs before the new values are read.
// Speed level 1 lifts 4 to 4.5, and capacity level 4 lifts the stack from 5 to 15.
TEST_F(HeroTemplateTest, StartsAtTierZeroAndGrowsWithItsLevels) {
    EXPECT_FLOAT_EQ(agent->Speed(), 4.0f);
    EXPECT_EQ(Stack().Size(), 5);
    Level("SpeedLevel").SetValue(1);
    Level("CapacityLevel").SetValue(4);
    EXPECT_FLOAT_EQ(agent->Speed(), 4.5f);
    EXPECT_EQ(Stack().Size(), 15);
    // The fallback of -1 is no level used here, so a key that was never written cannot pass for a
    // stored value.
    EXPECT_EQ(Preferences().GetInt("PlayerSpeedLevel", -1), 1);
    EXPECT_EQ(Preferences().GetInt("PlayerCapacityLevel", -1), 4);
}

TEST_F(HeroTemplateTest, WalksUnderTheStickAndStopsForTheHunt) {
    camera->SetRotation(engine::EulerDegrees({0.0f, 90.0f, 0.0f})); // forward on the stick walks +x
    // Push runs two frames, the second being the first step, and 29 more make 30 steps of 1/60 s:
    // 0.5 s at speed 4 is 2 m. The camera is level, so the push is not shortened.
    Push(0, FullPush);
    RunFrames(29);
    EXPECT_NEAR(HeroPosition().x - standing.x, 2.0f, 0.05f) << "half a second at tier 0's speed";
    EXPECT_TRUE(hero->Get<PlayerAnimatorController>()->IsMoving());

    // The thumb is still down, so the message alone has to stop the hero. The position is read
    // straight after publishing, which means the switch must act before Publish returns.
    engine::MessageBus::Global().Publish(GameMessage(nullptr, GameMessageType::HUNT));
    const Vector3 stoppedAt = HeroPosition();
    RunFrames(10);
    EXPECT_EQ(HeroPosition(), stoppedAt) << "hunting switches the steering off";
}

TEST_F(HeroTemplateTest, PicksUpBoxesOntoItsStackAndCashesMoney) {
    Stock(*shelf, "Items/BoxItem");
    Stock(*shelf, "Items/BoxItem");
    Stock(*cash, "Items/MoneyItem").GetProperty<MoneyProperty>()->Cost = 30;
    Stock(*cash, "Items/MoneyItem").GetProperty<MoneyProperty>()->Cost = 12;
    // Taken after stocking, so the later differences count just what the hero picks up.
    const int coinsBefore = Coins();

    // One metre from the shelf at z = 4 and five from the pile at x = 4, so the two givers are
    // tested one at a time.
    hero->GetTransform().SetPosition({0.0f, 0.0f, 3.0f}); // by the shelf, out of the pile's reach
    RunSeconds(1.5f);
    EXPECT_EQ(shelf->Count(), 0);
    EXPECT_EQ(Stack().ContainedCount(), 2);
    EXPECT_TRUE(hero->Get<PlayerAnimatorController>()->IsCarrying());
    EXPECT_EQ(Coins(), coinsBefore) << "no money taken by the shelf";

    hero->GetTransform().SetPosition({3.0f, 0.0f, 0.0f}); // by the cash pile
    RunSeconds(1.5f);
    EXPECT_EQ(cash->Count(), 0);
    // The two costs set above, 30 and 12, make the 42.
    EXPECT_EQ(Coins(), coinsBefore + 42);
    EXPECT_EQ(Stack().Count(), 2) << "money never goes onto the stack";
}

} // namespace
