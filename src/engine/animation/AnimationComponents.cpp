/*
 * Ties the animation component types to their names in a registry the caller supplies; nothing is
 * registered until the function is called.
 */
#include "engine/animation/AnimationComponents.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorPose.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/data/ComponentRegistry.h"

namespace engine {

void RegisterAnimationComponents(ComponentRegistry& registry) {
    registry.Register<Animator>("Animator");
    registry.Register<AnimatorPose>("AnimatorPose");
    registry.Register<ParticleEffect>("ParticleEffect");
}

} // namespace engine
