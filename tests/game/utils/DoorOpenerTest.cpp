/*
 * Checks a trigger volume that holds a door open while visitors are inside it. The tests move
 * bodies in and out by setting their positions, run frames so that physics reports the change, and
 * read the door's state. The volume reaches 1 m from the origin on each axis, which decides which
 * of the spheres count as inside.
 */
#include "utils/DoorOpener.h"

#include "support/GameFixture.h"
#include "utils/Door.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <string>

using nestwild::utils::Door;

namespace {

// A door with an opener volume 2 m wide around the origin, and walkers (bodies
// with a small sphere each) waiting 5 m away. The second walker also carries a
// second sphere 3 m to its right.
class DoorOpenerTest : public game::testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto roots = Load(R"({"objects": [
            {"name": "Door", "id": "door", "components": [{"type": "Animator"}, {"type": "Door"}]},
            {"name": "Opener", "components": [{"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true},
                {"type": "DoorOpener", "_door": "#door/Door"}]},
            {"name": "VisitorA", "position": [0, 0, 5], "components": [{"type": "Body"},
                {"type": "SphereCollider", "radius": 0.3}]},
            {"name": "VisitorB", "position": [0, 0, -5], "components": [{"type": "Body"},
                {"type": "SphereCollider", "radius": 0.3}, {"type": "SphereCollider", "radius": 0.3, "center": [3, 0, 0]}]}
        ]})");
        ASSERT_EQ(roots.size(), 4u);
        door = roots[0]->Get<Door>();
        visitorA = roots[2];
        visitorB = roots[3];
        // Lets the scene start and physics settle with both visitors outside, so the tests begin
        // with a closed door.
        RunFrames(2);
        ASSERT_FALSE(door->IsOpen());
    }

    // Long enough for a physics step to notice.
    void Place(engine::SceneObject& visitor, float x, float z) {
        visitor.GetTransform().SetPosition({x, 0.0f, z});
        RunFrames(2);
    }

    Door* door = nullptr;
    engine::SceneObject* visitorA = nullptr;
    engine::SceneObject* visitorB = nullptr;
};

TEST_F(DoorOpenerTest, StaysOpenUntilTheLastVisitorHasLeft) {
    Place(*visitorA, 0.0f, 0.5f);
    EXPECT_TRUE(door->IsOpen());
    // At x = -0.5 the second sphere of this visitor is centred at x = 2.5 and reaches in to 2.2,
    // still outside the volume.
    Place(*visitorB, -0.5f, -0.5f);
    Place(*visitorA, 0.0f, 5.0f);
    EXPECT_TRUE(door->IsOpen()) << "one is still inside";
    Place(*visitorB, -0.5f, -5.0f);
    EXPECT_FALSE(door->IsOpen());
}

TEST_F(DoorOpenerTest, AnObjectCountsOnceAndTheFirstOfItsCollidersToLeaveTakesItOut) {
    // Only the first sphere is inside here; the second is centred at x = 3.
    Place(*visitorB, 0.0f, 0.0f);
    ASSERT_TRUE(door->IsOpen());
    // The first sphere leaves as the second comes in.
    Place(*visitorB, -3.0f, 0.0f);
    // The second sphere is now at the origin, inside the volume, yet the door is closed: the exit
    // of one collider removed the whole object.
    EXPECT_FALSE(door->IsOpen());
}

TEST_F(DoorOpenerTest, AnObjectDestroyedInsideNoLongerHoldsTheDoor) {
    Place(*visitorA, 0.0f, 0.0f);
    Place(*visitorB, 0.0f, 0.0f);
    // A destroyed visitor makes no move out of the volume, so the door has to let go of it in
    // another way. visitorA must not be used after this.
    engine::Destroy(*visitorA);
    RunFrames(3);
    EXPECT_TRUE(door->IsOpen()) << "the other visitor is still inside";
    Place(*visitorB, 0.0f, -5.0f);
    EXPECT_FALSE(door->IsOpen());

    // The same visitor comes back after leaving, this time as the only one, so its destruction has
    // to close the door.
    Place(*visitorB, 0.0f, 0.0f);
    ASSERT_TRUE(door->IsOpen());
    engine::Destroy(*visitorB);
    RunFrames(3);
    EXPECT_FALSE(door->IsOpen()) << "the last visitor was destroyed inside";
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
