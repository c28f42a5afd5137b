/*
 * Answers point and size questions about a world-space volume without the collision library.
 */
#include "engine/physics/ColliderShape.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

bool ColliderShape::Contains(const glm::vec3& point) const {
    // Undoing the rotation lets each case test along the shape's own axes.
    const glm::vec3 local = glm::inverse(rotation) * (point - center);
    switch (kind) {
    case Kind::BOX:
        return std::abs(local.x) < halfExtents.x && std::abs(local.y) < halfExtents.y &&
               std::abs(local.z) < halfExtents.z;
    case Kind::SPHERE:
        return glm::dot(local, local) < radius * radius;
    case Kind::CAPSULE: {
        glm::vec3 onAxis(0.0f);
        // Nearest point on the segment between the cap centres: with halfLength 0.5, a local 0.8
        // clamps to 0.5, leaving 0.3 to compare with the radius.
        onAxis[axis] = std::clamp(local[axis], -halfLength, halfLength);
        const glm::vec3 offset = local - onAxis;
        return glm::dot(offset, offset) < radius * radius;
    }
    }
    return false;
}

bool ColliderShape::SameSize(const ColliderShape& other) const {
    return kind == other.kind && halfExtents == other.halfExtents && radius == other.radius &&
           halfLength == other.halfLength && axis == other.axis;
}

} // namespace engine
