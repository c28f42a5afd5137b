#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
PhysicsWorld* World() {
    return Engine::HasCurrent() ? Engine::Current().FindSystem<PhysicsWorld>() : nullptr;
}
} // namespace

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                           std::uint32_t layerMask) {
    PhysicsWorld* world = World();
    return world ? world->Raycast(origin, direction, maxDistance, layerMask) : std::nullopt;
}

std::vector<Collider*> Physics::SphereOverlap(const glm::vec3& center, float radius, std::uint32_t layerMask) {
    PhysicsWorld* world = World();
    return world ? world->SphereOverlap(center, radius, layerMask) : std::vector<Collider*>{};
}

} // namespace engine
