#include "engine/core/Transform.h"

#include "engine/core/Objects.h"
#include "engine/testing/EngineFixture.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cstdint>

namespace engine::testing {
namespace {

// Compares with a tolerance because rotating by 90 degrees in floats leaves small rounding errors.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

glm::quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

class TransformTest : public EngineFixture {};

TEST_F(TransformTest, ChildFollowsParentPoseAndCacheIsInvalidated) {
    SceneObject& parent = Create("parent");
    SceneObject& child = Create("child", &parent);
    child.GetTransform().SetLocalPosition({0, 0, 2});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    parent.GetTransform().SetLocalRotation(Yaw(90)); // left-handed: +z turns to +x
    parent.GetTransform().SetLocalPosition({1, 0, 0});
    // Scale turns (0, 0, 2) into (0, 0, 4), the yaw turns that into (4, 0, 0), and the parent's
    // position makes it (5, 0, 0). Reading here also lets a cached pose form, which the next move
    // must invalidate.
    ExpectNear(child.GetTransform().Position(), {5, 0, 0});
    ExpectNear(child.GetTransform().Forward(), {1, 0, 0});

    parent.GetTransform().SetLocalPosition({0, 3, 0});
    ExpectNear(child.GetTransform().Position(), {4, 3, 0});
}

// Setting both at once must land exactly where the two setters in a row land,
// under a parent that is moved, turned and scaled and under none; the version
// moves on too, or the physics mirror would miss the move.
TEST_F(TransformTest, SetPositionAndRotationLandsExactlyWhereTheTwoSettersDo) {
    SceneObject& parent = Create("parent");
    parent.GetTransform().SetLocalPosition({1, 2, 3});
    parent.GetTransform().SetLocalRotation(Yaw(37));
    parent.GetTransform().SetLocalScale({2, 0.5f, 3});
    SceneObject* parents[] = {&parent, nullptr};
    for (SceneObject* above : parents) {
        SceneObject& both = Create("both", above);
        SceneObject& apart = Create("apart", above);
        const glm::vec3 position{4, -1, 7};
        const glm::quat rotation = glm::normalize(glm::quat(0.9f, 0.1f, 0.3f, -0.2f));
        const std::uint32_t before = both.GetTransform().Version();
        both.GetTransform().SetPositionAndRotation(position, rotation);
        apart.GetTransform().SetPosition(position);
        apart.GetTransform().SetRotation(rotation);
        EXPECT_EQ(both.GetTransform().LocalPosition(), apart.GetTransform().LocalPosition());
        EXPECT_EQ(both.GetTransform().LocalRotation(), apart.GetTransform().LocalRotation());
        EXPECT_NE(both.GetTransform().Version(), before);
        ExpectNear(both.GetTransform().Position(), position);
    }
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalPose) {
    SceneObject& parent = Create("parent");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalRotation(Yaw(90));
    SceneObject& a = Create("a");
    SceneObject& b = Create("b");
    a.GetTransform().SetLocalPosition({1, 2, 3});
    b.GetTransform().SetLocalPosition({1, 2, 3});

    a.SetParent(&parent, true);
    b.SetParent(&parent, false);
    ExpectNear(a.GetTransform().Position(), {1, 2, 3});
    ExpectNear(b.GetTransform().LocalPosition(), {1, 2, 3});
    // The yaw turns (1, 2, 3) into (3, 2, -1), so b ends up at (13, 2, -1) in the world while a
    // has not moved.
    ExpectNear(b.GetTransform().Position(), parent.GetTransform().TransformPoint({1, 2, 3}));
    EXPECT_EQ(parent.ChildCount(), 2);
    EXPECT_EQ(&parent.GetTransform().GetChild(1), &b.GetTransform());
}

// Content can ask for a cycle (a hero placed inside the coin that is then snapped
// onto the hero's stack); it once reached an assertion and aborted the game.
TEST_F(TransformTest, ReparentingThatWouldMakeACycleIsRefusedWithOneErrorLine) {
    SceneObject& coin = Create("coin");
    SceneObject& hero = Create("hero", &coin);
    SceneObject& stack = Create("stack", &hero);
    stack.GetTransform().SetLocalPosition({0, 1, 0});
    for (SceneObject* newParent : {&stack, &hero, &coin}) {
        SCOPED_TRACE(newParent->Name());
        coin.GetTransform().SetParent(&newParent->GetTransform(), false);
        EXPECT_EQ(coin.Parent(), nullptr);
        EXPECT_EQ(hero.Parent(), &coin);
        EXPECT_EQ(stack.Parent(), &hero);
        ExpectNear(stack.GetTransform().Position(), {0, 1, 0});
        std::vector<std::string> errors = TakeErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("'coin' stays where it was"), std::string::npos) << errors[0];
    }
}

TEST_F(TransformTest, VersionChangesWhenAnAncestorMoves) {
    SceneObject& parent = Create("parent");
    SceneObject& child = Create("child", &parent);
    const auto before = child.GetTransform().Version();
    parent.GetTransform().SetLocalPosition({1, 0, 0});
    // The child's own local pose is untouched; only the parent's move can have changed the number.
    EXPECT_NE(child.GetTransform().Version(), before);
}

// An invalidation stops at a transform that is stale already: what is below it
// must still follow every change, and a number read in between must move again.
TEST_F(TransformTest, ChangesBelowAStaleTransformStillReachItsChildren) {
    SceneObject& parent = Create("parent");
    SceneObject& child = Create("child", &parent);
    SceneObject& grandchild = Create("grandchild", &child);
    grandchild.GetTransform().SetLocalPosition({0, 0, 1});
    ExpectNear(grandchild.GetTransform().Position(), {0, 0, 1});

    parent.GetTransform().SetLocalPosition({1, 0, 0});
    child.GetTransform().SetLocalPosition({0, 2, 0}); // child is stale already
    parent.GetTransform().SetLocalRotation(Yaw(90));
    ExpectNear(grandchild.GetTransform().Position(), {2, 2, 0});

    // Read while nothing is stale, then twice more with a write in between.
    for (Transform* moved : {&parent.GetTransform(), &child.GetTransform(), &grandchild.GetTransform()}) {
        SCOPED_TRACE(moved->Owner().Name());
        const auto first = grandchild.GetTransform().Version();
        moved->SetLocalPosition(moved->LocalPosition() + glm::vec3(0, 1, 0));
        const auto second = grandchild.GetTransform().Version();
        EXPECT_NE(second, first);
        moved->SetLocalPosition(moved->LocalPosition() + glm::vec3(0, 1, 0));
        EXPECT_NE(grandchild.GetTransform().Version(), second);
    }
    ExpectNear(grandchild.GetTransform().Position(), {2, 8, 0});
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDisablesTheObject) {
    SceneObject& sleeping = Create("sleeping");
    sleeping.SetActive(false);
    SceneObject& object = Create("object");
    object.SetParent(&sleeping);
    // The object's own flag survives reparenting, which is why waking the parent is enough to
    // bring it back.
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_FALSE(object.ActiveInTree());
    sleeping.SetActive(true);
    EXPECT_TRUE(object.ActiveInTree());
}

} // namespace
} // namespace engine::testing
