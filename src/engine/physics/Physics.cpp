/*
 * Static entry points that look up the engine's PhysicsWorld on each call and forward the query to
 * it, so callers need not hold the world themselves.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(Engine& engine, const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, std::uint32_t layerMask) {
    PhysicsWorld* world = engine.FindSystem<PhysicsWorld>();
    // A missing world gives the same empty result as a ray that hits nothing.
    return world ? world->Raycast(origin, direction, maxDistance, layerMask) : std::nullopt;
}

std::vector<Collider*> Physics::SphereOverlap(Engine& engine, const glm::vec3& center, float radius,
                                              std::uint32_t layerMask) {
    PhysicsWorld* world = engine.FindSystem<PhysicsWorld>();
    return world ? world->SphereOverlap(center, radius, layerMask) : std::vector<Collider*>{};
}

} // namespace engine
