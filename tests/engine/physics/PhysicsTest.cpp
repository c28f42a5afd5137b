/*
 * Tests the scene queries Physics::Raycast and Physics::SphereOverlap against colliders placed by
 * hand. Most tests query without running a frame, so they also show that colliders are found as
 * soon as they are created and that changes to them count at once. Layer masks, disabled or
 * destroyed colliders, starts inside a shape and an engine without a physics world are covered as
 * well.
 */
#include "engine/physics/Physics.h"

#include "PhysicsFixture.h"

#include "engine/core/Objects.h"
#include "engine/physics/CapsuleCollider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float NearEnough = 1e-3f;

void ExpectVec(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, NearEnough);
    EXPECT_NEAR(actual.y, expected.y, NearEnough);
    EXPECT_NEAR(actual.z, expected.z, NearEnough);
}

// Adds a solid box without a Body. It takes the engine as an argument so that it works outside the
// fixture's own methods.
BoxCollider& Box(Engine& engine, const std::string& name, const glm::vec3& position,
                 const glm::vec3& size = glm::vec3(2.0f)) {
    SceneObject& object = CreateObject(engine, name);
    object.GetTransform().SetPosition(position);
    auto& box = object.Add<BoxCollider>();
    box.SetSize(size);
    return box;
}

// Two 2 m boxes on the +x axis: the near one spans x 4..6, the far one 9..11.
class RaycastTest : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        nearBox = &Box(GetEngine(), "near", {5, 0, 0});
        farBox = &Box(GetEngine(), "far", {10, 0, 0});
    }

    // Casts along +x. From the origin the near box is met at distance 4, and the far one at 9 once
    // the near one is out of the way.
    std::optional<RaycastHit> Cast(const glm::vec3& origin, float maxDistance = 100.0f,
                                   std::uint32_t mask = Layers::All) {
        return Physics::Raycast(GetEngine(), origin, {1, 0, 0}, maxDistance, mask);
    }

    BoxCollider* nearBox = nullptr;
    BoxCollider* farBox = nullptr;
};

TEST_F(RaycastTest, ReturnsTheClosestHitWithPointNormalAndDistance) {
    // The direction has length 3, yet the expected distance is 4: distances are in world units,
    // not in multiples of the direction passed in.
    const auto hit = Physics::Raycast(GetEngine(), {0, 0, 0}, {3, 0, 0}, 100.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider.Get(), nearBox);
    ExpectVec(hit->point, {4, 0, 0});
    ExpectVec(hit->normal, {-1, 0, 0});
    EXPECT_NEAR(hit->distance, 4.0f, NearEnough);
}

TEST_F(RaycastTest, HitsTriggersAndRoundShapes) {
    nearBox->SetIsTrigger(true);
    EXPECT_EQ(Cast({0, 0, 0})->collider.Get(), nearBox);

    SceneObject& ball = Create("ball");
    ball.GetTransform().SetPosition({0, 0, 10});
    ball.Add<SphereCollider>().SetRadius(1.0f);
    const auto sphereHit = Physics::Raycast(GetEngine(), {0, 0, 0}, {0, 0, 1}, 100.0f);
    ASSERT_TRUE(sphereHit.has_value());
    ExpectVec(sphereHit->point, {0, 0, 9});
    ExpectVec(sphereHit->normal, {0, 0, -1});

    // An upright capsule, 2 m tall with 0.5 m caps, seen from above.
    SceneObject& post = Create("post");
    post.GetTransform().SetPosition({0, 0, -10});
    post.Add<CapsuleCollider>();
    const auto capsuleHit = Physics::Raycast(GetEngine(), {0, 5, -10}, {0, -1, 0}, 100.0f);
    ASSERT_TRUE(capsuleHit.has_value());
    // Half of the 2 m lies above the center, so the top is at y = 1 and a ray from y = 5 travels
    // 4.
    EXPECT_NEAR(capsuleHit->distance, 4.0f, NearEnough);
}

TEST_F(RaycastTest, StopsAtMaxDistanceAndIgnoresZeroDirection) {
    // The near face is at x = 4, so 3.9 falls just short of it and 4.1 just reaches it.
    EXPECT_FALSE(Cast({0, 0, 0}, 3.9f).has_value());
    EXPECT_TRUE(Cast({0, 0, 0}, 4.1f).has_value());
    EXPECT_FALSE(Physics::Raycast(GetEngine(), {0, 0, 0}, {0, 0, 0}, 100.0f).has_value());
}

TEST_F(RaycastTest, StartingInsideAColliderDoesNotHitIt) {
    const auto hit = Cast({5, 0, 0});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider.Get(), farBox);
    // The ray starts at the center of the near box and does not report its way out through the
    // face at x = 6 either. The next face is at 9, which is 9 - 5 = 4 away.
    EXPECT_NEAR(hit->distance, 4.0f, NearEnough);
}

TEST_F(RaycastTest, LayerMaskSelectsWhatIsHitIncludingTheTopLayer) {
    nearBox->Owner().SetLayer(31);
    farBox->Owner().SetLayer(2);
    struct MaskCase {
        std::uint32_t mask;
        Collider* expected;
    };
    // A mask has one bit per layer. Leaving out bit 31 lets the ray pass through the near box to
    // the far one; layer 0 holds neither box, so that mask finds nothing. Layer 31 uses the
    // highest bit, hence the unsigned shifts.
    const MaskCase cases[] = {
        {Layers::All, nearBox}, {1u << 31, nearBox}, {~(1u << 31), farBox},
        {1u << 2, farBox},      {1u << 0, nullptr},  {0u, nullptr},
    };
    for (const MaskCase& maskCase : cases) {
        const auto hit = Cast({0, 0, 0}, 100.0f, maskCase.mask);
        EXPECT_EQ(hit ? hit->collider.Get() : nullptr, maskCase.expected) << std::hex << maskCase.mask;
    }
}

TEST_F(RaycastTest, SkipsDisabledInactiveAndDestroyedColliders) {
    const std::function<void(BoxCollider&)> hide[] = {
        [](BoxCollider& box) { box.SetEnabled(false); },
        [](BoxCollider& box) { box.Owner().SetActive(false); },
        [](BoxCollider& box) { Destroy(box.Owner()); },
    };
    // Each round puts a new blocker in front of the near box. The blockers hidden in earlier
    // rounds stay where they were, so a wrongly kept one would be hit instead. No frame runs
    // between hiding and casting, so even destruction has to count at once.
    for (const auto& action : hide) {
        BoxCollider& blocker = Box(GetEngine(), "blocker", {2, 0, 0});
        EXPECT_EQ(Cast({0, 0, 0})->collider.Get(), &blocker);
        action(blocker);
        EXPECT_EQ(Cast({0, 0, 0})->collider.Get(), nearBox);
    }
}

TEST_F(RaycastTest, SeesAMoveMadeSinceTheLastStep) {
    // The step gives the collision world a pose for the near box first. The move after it is made
    // without another step, so the cast has to pick up the new transform itself.
    RunFrames(1);
    nearBox->GetTransform().SetPosition({5, 50, 0});
    EXPECT_EQ(Cast({0, 0, 0})->collider.Get(), farBox);
}

class SphereOverlapTest : public PhysicsFixture {};

TEST_F(SphereOverlapTest, ReturnsEachColliderOnceInCreationOrder) {
    BoxCollider& floor = Box(GetEngine(), "floor", {0, -1, 0}, {20, 1, 20});
    SceneObject& mover = Create("mover");
    mover.GetTransform().SetPosition({1, 0, 0});
    mover.Add<Body>();
    auto& body = mover.Add<CapsuleCollider>();
    auto& head = mover.Add<SphereCollider>();
    BoxCollider& crate = Box(GetEngine(), "crate", {-1, 0, 0}, glm::vec3(1.0f));
    Box(GetEngine(), "far", {10, 0, 0});
    // Re-entering the world does not move a collider to the back.
    floor.SetEnabled(false);
    floor.SetEnabled(true);

    // The result lists colliders, not objects: the mover appears twice, through its capsule and
    // its sphere. The floor's top at y = -0.5 is within reach, and the box at x = 10 is not.
    EXPECT_THAT(Physics::SphereOverlap(GetEngine(), {0, 0, 0}, 1.0f), ElementsAre(&floor, &body, &head, &crate));
}

TEST_F(SphereOverlapTest, SkipsDisabledAndMaskedOutColliders) {
    BoxCollider& a = Box(GetEngine(), "a", {0, 0, 0});
    BoxCollider& b = Box(GetEngine(), "b", {1, 0, 0});
    BoxCollider& c = Box(GetEngine(), "c", {-1, 0, 0});
    c.Owner().SetLayer(31);
    // The boxes span -1 to 1, 0 to 2 and -2 to 0 on x, so a sphere of radius 0.5 at the origin
    // reaches all three.
    EXPECT_THAT(Physics::SphereOverlap(GetEngine(), {0, 0, 0}, 0.5f), ElementsAre(&a, &b, &c));

    b.SetEnabled(false);
    EXPECT_THAT(Physics::SphereOverlap(GetEngine(), {0, 0, 0}, 0.5f), ElementsAre(&a, &c));
    EXPECT_THAT(Physics::SphereOverlap(GetEngine(), {0, 0, 0}, 0.5f, ~(1u << 31)), ElementsAre(&a));
    EXPECT_THAT(Physics::SphereOverlap(GetEngine(), {0, 0, 0}, 0.5f, 1u << 31), ElementsAre(&c));
    a.Owner().SetActive(false);
    EXPECT_THAT(Physics::SphereOverlap(GetEngine(), {0, 0, 0}, 0.5f), ElementsAre(&c));
}

TEST_F(SphereOverlapTest, CountsTouchingNotTheContactMargin) {
    BoxCollider& box = Box(GetEngine(), "box", {0, 0, 0}); // faces at +-1
    // The sphere's nearest point is at 1.49 - 0.5 = 0.99, inside the face at 1. At 1.51 it is
    // 1.01, a gap small enough to show whether a contact margin is being counted.
    EXPECT_THAT(Physics::SphereOverlap(GetEngine(), {1.49f, 0, 0}, 0.5f), ElementsAre(&box));
    EXPECT_THAT(Physics::SphereOverlap(GetEngine(), {1.51f, 0, 0}, 0.5f), IsEmpty());
    // Deep inside, far from every face.
    EXPECT_THAT(Physics::SphereOverlap(GetEngine(), {0, 0, 0}, 0.1f), ElementsAre(&box));
    // A negative radius finds nothing, even with its center inside the box.
    EXPECT_THAT(Physics::SphereOverlap(GetEngine(), {0, 0, 0}, -1.0f), IsEmpty());
}

TEST(PhysicsWithoutWorldTest, QueriesFindNothing) {
    // No PhysicsWorld system is added here, so the queries have to answer with an empty result
    // instead of relying on one.
    Engine bare;
    EXPECT_FALSE(Physics::Raycast(bare, {0, 0, 0}, {1, 0, 0}, 10.0f).has_value());
    EXPECT_TRUE(Physics::SphereOverlap(bare, {0, 0, 0}, 1.0f).empty());
}

} // namespace
} // namespace engine::testing
