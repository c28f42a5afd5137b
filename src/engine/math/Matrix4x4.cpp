#include "engine/math/Matrix4x4.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

Matrix4x4 Perspective(float verticalFovDegrees, float aspect, float nearPlane, float farPlane) {
    // The right-handed default looks down -z; ours looks down +z.
    return glm::perspectiveLH_NO(glm::radians(verticalFovDegrees), aspect, nearPlane, farPlane);
}

} // namespace engine
