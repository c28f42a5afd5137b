#pragma once

#include <glm/vec3.hpp>

#include <array>

namespace engine {

class Transform;

// A box in world space: a box of `size` centred on a transform's origin, carried
// by that transform's position, rotation and scale. Both navmesh markers author
// their volume this way.
class NavBox {
public:
    static NavBox FromTransform(const Transform& transform, const glm::vec3& size);

    // Corner i has x, y and z on the high side where bits 0, 1 and 2 of i are set.
    const std::array<glm::vec3, 8>& Corners() const { return _corners; }
    glm::vec3 Min() const;
    glm::vec3 Max() const;
    glm::vec3 Center() const;

private:
    std::array<glm::vec3, 8> _corners{};
};

} // namespace engine
