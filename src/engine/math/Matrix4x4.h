#pragma once

#include <glm/mat4x4.hpp>

namespace engine {

using Matrix4x4 = glm::mat4;

// The camera projection for the left-handed world: points in front of the camera
// have positive view z and land between depth -1 (near) and +1 (far), +x stays on
// the right of the screen. The field of view is vertical, in degrees.
Matrix4x4 Perspective(float verticalFovDegrees, float aspect, float nearPlane, float farPlane);

} // namespace engine
