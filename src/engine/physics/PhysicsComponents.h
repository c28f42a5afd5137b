#pragma once

namespace engine {

class ComponentRegistry;

// BoxCollider, SphereCollider, CapsuleCollider and Body, under those names.
void RegisterPhysicsComponents(ComponentRegistry& registry);

} // namespace engine
