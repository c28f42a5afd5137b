#pragma once

namespace engine {

class ComponentRegistry;

// Animator, AnimatorPose and ParticleEffect, under those names.
void RegisterAnimationComponents(ComponentRegistry& registry);

} // namespace engine
