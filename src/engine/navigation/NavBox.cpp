/*
 * Turns a sized box and a transform into eight world corners, from which the bounds and centre are
 * derived. The corners are fixed when the box is built, so later changes to the transform do not
 * reach it.
 */
#include "engine/navigation/NavBox.h"

#include "engine/core/Transform.h"

#include <glm/common.hpp>

namespace engine {

NavBox NavBox::FromTransform(const Transform& transform, const glm::vec3& size) {
    NavBox box;
    const glm::vec3 half = size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        // Corner 5 is binary 101: size (2, 4, 6) gives (1, -2, 3).
        const glm::vec3 local{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z};
        box._corners[static_cast<std::size_t>(i)] = transform.TransformPoint(local);
    }
    return box;
}

glm::vec3 NavBox::Min() const {
    glm::vec3 result = _corners[0];
    for (const glm::vec3& corner : _corners) {
        result = glm::min(result, corner);
    }
    return result;
}

glm::vec3 NavBox::Max() const {
    glm::vec3 result = _corners[0];
    for (const glm::vec3& corner : _corners) {
        result = glm::max(result, corner);
    }
    return result;
}

glm::vec3 NavBox::Center() const {
    // Corners 0 and 7 are diagonal opposites, so their midpoint is the centre under rotation too.
    return (_corners[0] + _corners[7]) * 0.5f;
}

} // namespace engine
