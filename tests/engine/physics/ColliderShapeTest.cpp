/*
 * Checks how a collider's own settings and its object's transform combine into the world-space
 * shape that WorldShape() returns, and which points such a shape contains. The fixture tests place
 * a collider on an object, change its scale, pose or size, and then read back radius, extents,
 * center and the degenerate flag. The last test fills in ColliderShape by hand, so it runs without
 * an engine.
 */
#include "engine/physics/ColliderShape.h"

#include "PhysicsFixture.h"

#include "engine/physics/CapsuleCollider.h"

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

namespace engine::testing {
namespace {

constexpr float Near = 1e-5f;

class ColliderShapeTest : public PhysicsFixture {
protected:
    SceneObject& Scaled(const glm::vec3& scale) {
        SceneObject& object = Create("object");
        object.GetTransform().SetLocalScale(scale);
        return object;
    }
};

TEST_F(ColliderShapeTest, SphereTakesTheLargestScaleComponent) {
    struct Case {
        glm::vec3 scale;
        float radius;
    };
    // An untouched sphere has radius 0.5, multiplied by the largest scale magnitude: {-4, 1, 1}
    // gives 4 * 0.5 = 2, so a mirrored axis still counts by its size.
    const Case cases[] = {{{1, 3, 2}, 1.5f}, {{-4, 1, 1}, 2.0f}, {{0.5f, 0.5f, 0.5f}, 0.25f}};
    for (const Case& c : cases) {
        const ColliderShape shape = Scaled(c.scale).Add<SphereCollider>().WorldShape();
        EXPECT_NEAR(shape.radius, c.radius, Near);
        EXPECT_FALSE(shape.degenerate);
    }
}

TEST_F(ColliderShapeTest, BoxAndCapsuleScalePerAxis) {
    auto& box = Scaled({2, 1, -1}).Add<BoxCollider>();
    box.SetSize({1, 2, 3});
    // Half the size times the scale magnitude on each axis: 1 * 2 / 2, 2 * 1 / 2 and 3 * 1 / 2.
    // The -1 must not produce a negative extent.
    EXPECT_EQ(box.WorldShape().halfExtents, glm::vec3(1.0f, 1.0f, 1.5f));

    struct Case {
        int direction;
        glm::vec3 scale;
        float radius;
        float halfLength;
    };
    // With height 3 and radius 0.5, the half length is half the scaled height minus the scaled
    // radius, stopped at zero. The second row gives 3 * 2 / 2 - 1.5 = 1.5; the third gives 0.3 -
    // 0.5, so 0.
    const Case cases[] = {
        {1, {1, 1, 1}, 0.5f, 1.0f},    // upright, 0.5 m caps
        {0, {2, 1, 3}, 1.5f, 1.5f},    // radius from the larger cross axis, length from its own
        {2, {1, 1, 0.2f}, 0.5f, 0.0f}, // shorter than its caps: a sphere
    };
    for (const Case& c : cases) {
        auto& capsule = Scaled(c.scale).Add<CapsuleCollider>();
        capsule.SetHeight(3.0f);
        capsule.SetDirection(c.direction);
        const ColliderShape shape = capsule.WorldShape();
        EXPECT_EQ(shape.axis, c.direction);
        EXPECT_NEAR(shape.radius, c.radius, Near) << c.direction;
        EXPECT_NEAR(shape.halfLength, c.halfLength, Near) << c.direction;
    }
}

TEST_F(ColliderShapeTest, CenterFollowsThePoseAndScale) {
    SceneObject& object = Create("object");
    object.GetTransform().SetPosition({5, 0, 0});
    object.GetTransform().SetLocalScale(glm::vec3(2.0f));
    object.GetTransform().SetRotation(glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 0, 1)));
    auto& sphere = object.Add<SphereCollider>();
    sphere.SetCenter({0, 1, 0});
    // The offset is scaled, then turned, then moved: (0, 1, 0) becomes (0, 2, 0), a quarter turn
    // about z makes it (-2, 0, 0), and the position 5 brings x to 3.
    const glm::vec3 center = sphere.WorldShape().center;
    EXPECT_NEAR(center.x, 3.0f, Near);
    EXPECT_NEAR(center.y, 0.0f, Near);
}

TEST_F(ColliderShapeTest, ZeroRadiusOrZeroScaleIsDegenerate) {
    auto& sphere = Scaled({1, 1, 1}).Add<SphereCollider>();
    sphere.SetRadius(0.0f);
    EXPECT_TRUE(sphere.WorldShape().degenerate);
    EXPECT_TRUE(Scaled({1, 0, 1}).Add<BoxCollider>().WorldShape().degenerate);
    // The largest scale component here is still 1, so the scaled radius alone would look usable;
    // one zero component is enough to make the shape degenerate.
    EXPECT_TRUE(Scaled({1, 1, 0}).Add<SphereCollider>().WorldShape().degenerate);
    auto& capsule = Scaled({1, 1, 1}).Add<CapsuleCollider>();
    capsule.SetRadius(0.0f);
    EXPECT_TRUE(capsule.WorldShape().degenerate);
    // A flat box is a plate, not nothing.
    auto& plate = Scaled({1, 1, 1}).Add<BoxCollider>();
    plate.SetSize({4, 0, 4});
    EXPECT_FALSE(plate.WorldShape().degenerate);
}

TEST(ColliderShapeContainsTest, StrictlyInsideOnly) {
    ColliderShape capsule;
    capsule.kind = ColliderShape::Kind::CAPSULE;
    capsule.center = {1, 0, 0};
    capsule.radius = 0.5f;
    capsule.halfLength = 1.0f;
    capsule.axis = 0; // segment from x = 0 to x = 2
    EXPECT_TRUE(capsule.Contains({-0.4f, 0, 0}));
    EXPECT_TRUE(capsule.Contains({2, 0.4f, 0}));
    // Exactly 0.5 from the segment is on the surface, and the surface counts as outside.
    EXPECT_FALSE(capsule.Contains({1, 0.5f, 0}));
    EXPECT_FALSE(capsule.Contains({-0.6f, 0, 0}));

    ColliderShape box;
    box.kind = ColliderShape::Kind::BOX;
    box.halfExtents = {1, 2, 3};
    box.rotation = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0)); // local z along world x
    // The turn also lays local x, with half extent 1, along world z. So 2.9 on x is within 3,
    // while 1.1 on z is beyond 1.
    EXPECT_TRUE(box.Contains({2.9f, 0, 0}));
    EXPECT_FALSE(box.Contains({0, 0, 1.1f}));
}

} // namespace
} // namespace engine::testing
