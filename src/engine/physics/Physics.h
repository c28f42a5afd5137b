#pragma once

#include "engine/core/Layers.h"
#include "engine/physics/RaycastHit.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Collider;
class Engine;

// Queries on an engine's physics world. They see every enabled collider on an
// active object where it stands now, and find nothing when no world is installed.
class Physics {
public:
    static std::optional<RaycastHit> Raycast(Engine& engine, const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance, std::uint32_t layerMask = Layers::All);
    static std::vector<Collider*> SphereOverlap(Engine& engine, const glm::vec3& center, float radius,
                                                std::uint32_t layerMask = Layers::All);
};

} // namespace engine
