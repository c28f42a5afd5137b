#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

#include <glm/vec3.hpp>

namespace engine {

// Where a ray met a collider: the point on its surface, the surface normal there,
// the collider, and the distance from the ray's origin.
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    Ref<Collider> collider;
    float distance = 0.0f;
};

} // namespace engine
