#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// A collider's volume in world space, with the object's pose and scale already
// applied. The physics world builds its own shapes from this, so no header needs
// to know the collision library.
struct ColliderShape {
    enum class Kind { BOX, SPHERE, CAPSULE };

    Kind kind = Kind::SPHERE;
    glm::vec3 center{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 halfExtents{0.0f}; // box
    float radius = 0.0f;         // sphere and capsule
    float halfLength = 0.0f;     // capsule: half the distance between the centres of its caps
    int axis = 1;                // capsule: 0, 1, 2 = x, y, z
    // A zero radius or a zero scale component: such a collider stays out of the world.
    bool degenerate = false;

    // Strictly inside: a ray starting here does not hit this volume.
    bool Contains(const glm::vec3& point) const;
    // Same kind and size, so the built shape can be kept and only moved.
    bool SameSize(const ColliderShape& other) const;
};

} // namespace engine
