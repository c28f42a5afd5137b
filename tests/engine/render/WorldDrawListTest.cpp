/*
 * Loads small scenes, collects them into a draw list and checks which instances come out and where
 * their matrices put chosen points of the unit mesh. Collecting takes a snapshot: after a change
 * to the scene, the tests collect again before they look at the list. No renderer is created here,
 * so placement, visibility and particle counts are checked as plain data.
 */
#include "engine/render/WorldDrawList.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/core/Objects.h"
#include "engine/testing/RuntimeFixture.h"

#include <glm/vec4.hpp>
#include <gtest/gtest.h>

namespace engine::testing {
namespace {

// The w of 1 makes the matrix's translation count; with 0 only rotation and scale would act on the
// point.
glm::vec3 Apply(const glm::mat4& model, glm::vec3 point) {
    return glm::vec3(model * glm::vec4(point, 1.0f));
}

// Rotations leave small rounding errors, so each axis is compared on its own with a tolerance.
void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class WorldDrawListTest : public RuntimeFixture {
protected:
    WorldDrawList list;
};

// The unit mesh is stretched by `size`, moved by `offset` in the object's own
// space (so the object's scale stretches the offset too), then placed by the
// transform, parents included.
TEST_F(WorldDrawListTest, AShapeIsPlacedByItsTransformOffsetAndSize) {
    Load(R"({"objects": [{"name": "Base", "position": [10, 0, 0], "rotation": [0, 90, 0], "children": [
        {"name": "Crate", "position": [0, 1, 0], "scale": [2, 2, 2], "components": [
            {"type": "Shape", "primitive": "BOX", "size": [1, 0.5, 1], "offset": [0, 0.25, 0],
             "color": [1, 0, 0, 1]}]}]}]})");
    list.Collect();
    const auto& boxes = list.Opaque(ShapePrimitive::BOX);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].color, (Color{1, 0, 0, 1}));
    // The box's top face sits at local 0.25 + 0.25, scaled by 2, over the crate at y 1.
    ExpectNear(Apply(boxes[0].model, {0.0f, 0.5f, 0.0f}), {10.0f, 2.0f, 0.0f});
    // Turned 90 degrees about y, local +x points along world -z.
    ExpectNear(Apply(boxes[0].model, {0.5f, 0.0f, 0.0f}), {10.0f, 1.5f, -1.0f});
    // The parent has no shape of its own, so it places the crate without adding an instance.
    EXPECT_EQ(list.InstanceCount(), 1u);
}

TEST_F(WorldDrawListTest, OnlyShapesThatShowAreDrawn) {
    auto roots = Load(R"({"objects": [
        {"name": "Shown", "components": [{"type": "Shape"}]},
        {"name": "Inactive", "active": false, "components": [{"type": "Shape"}]},
        {"name": "Clear", "components": [{"type": "Shape", "color": [1, 1, 1, 0]}]},
        {"name": "Glass", "components": [{"type": "Shape", "primitive": "SPHERE", "color": [1, 1, 1, 0.5]}]},
        {"name": "Switched off", "components": [{"type": "Shape"}]}
    ]})");
    ASSERT_EQ(roots.size(), 5u);
    // This switches off the component alone; its object stays active, unlike the one loaded as
    // inactive.
    roots[4]->Get<Shape>()->SetEnabled(false);
    list.Collect();
    EXPECT_EQ(list.Opaque(ShapePrimitive::BOX).size(), 1u);
    EXPECT_EQ(list.Blended(ShapePrimitive::SPHERE).size(), 1u) << "see-through shapes come after opaque ones";
    Destroy(*roots[0]);
    list.Collect();
    // No frame has run since the destroy, so collecting itself has to leave the shape out.
    EXPECT_TRUE(list.Opaque(ShapePrimitive::BOX).empty()) << "a destroyed shape is gone at once";
    RunFrames(1);
    roots[1]->SetActive(true);
    list.Collect();
    // The one box is now the object just activated; the clear and the switched-off shapes still
    // stay out.
    EXPECT_EQ(list.Opaque(ShapePrimitive::BOX).size(), 1u);
}

// A capsule keeps round caps whatever its height: two spheres as wide as its
// narrower side and a cylinder for the rest.
TEST_F(WorldDrawListTest, ACapsuleIsTwoCapsAndABody) {
    Load(R"({"objects": [{"name": "Visitor", "components": [
        {"type": "Shape", "primitive": "CAPSULE", "size": [0.6, 1.8, 0.6]}]}]})");
    list.Collect();
    const auto& caps = list.Opaque(ShapePrimitive::SPHERE);
    const auto& body = list.Opaque(ShapePrimitive::CYLINDER);
    ASSERT_EQ(caps.size(), 2u);
    ASSERT_EQ(body.size(), 1u);
    EXPECT_TRUE(list.Opaque(ShapePrimitive::CAPSULE).empty());
    // A cap is 0.6 across and centred 0.6 from the middle, so its far end lies at 0.6 + 0.3 = 0.9,
    // half the full height.
    ExpectNear(Apply(caps[0].model, {0.0f, 0.5f, 0.0f}), {0.0f, 0.9f, 0.0f});
    ExpectNear(Apply(caps[1].model, {0.0f, -0.5f, 0.0f}), {0.0f, -0.9f, 0.0f});
    // The body is 1.8 - 0.6 = 1.2 tall, so it ends at 0.6, level with the cap's centre.
    ExpectNear(Apply(body[0].model, {0.5f, 0.5f, 0.0f}), {0.3f, 0.6f, 0.0f});
}

TEST_F(WorldDrawListTest, GroundSpritesAndPlayingEffectsAreDrawnToo) {
    auto roots = Load(R"({"objects": [
        {"name": "Zone", "position": [1, 0, 2], "components": [{"type": "WorldSprite", "size": [3, 4]}]},
        {"name": "Coins", "position": [0, 1, 0], "components": [{"type": "ParticleEffect", "rate": 10, "loop": true}]}
    ]})");
    list.Collect();
    ASSERT_EQ(list.Sprites().size(), 1u);
    // The sprite lies flat, its size running along x and z: the corner is at 1 + 1.5 and 2 + 2.
    ExpectNear(Apply(list.Sprites()[0].model, {0.5f, 0.0f, 0.5f}), {2.5f, 0.0f, 4.0f});
    EXPECT_TRUE(list.Particles().empty()) << "not played yet";
    roots[1]->Get<ParticleEffect>()->Play();
    // At 60 frames a second this stops midway between the emissions due at 0.4 s and 0.5 s, so
    // rounding of the time cannot change the count.
    RunFrames(27);
    list.Collect();
    EXPECT_EQ(list.Particles().size(), 5u) << "0.45 s at ten a second, plus the one at play";
    roots[1]->Get<ParticleEffect>()->Stop();
    list.Collect();
    // Stopping takes the live particles away at once, with no frame in between.
    EXPECT_TRUE(list.Particles().empty());
}

} // namespace
} // namespace engine::testing
