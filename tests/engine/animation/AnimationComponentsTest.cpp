/*
 * Checks that registering the animation components lets the registry build each of them from its
 * string name, as the matching C++ type.
 */
#include "engine/animation/AnimationComponents.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorPose.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/data/ComponentRegistry.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AnimationComponentsTest, RegistersEachTypeUnderItsName) {
    ComponentRegistry registry;
    RegisterAnimationComponents(registry);
    EXPECT_NE(dynamic_cast<Animator*>(registry.Create("Animator").get()), nullptr);
    EXPECT_NE(dynamic_cast<AnimatorPose*>(registry.Create("AnimatorPose").get()), nullptr);
    EXPECT_NE(dynamic_cast<ParticleEffect*>(registry.Create("ParticleEffect").get()), nullptr);
    // Catches an extra registration, which the three casts above would not notice.
    EXPECT_EQ(registry.Count(), 3u);
}

} // namespace
} // namespace engine
