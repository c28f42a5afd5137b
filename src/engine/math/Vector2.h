#pragma once

#include <glm/vec2.hpp>

namespace engine {

// Screen points and UI sizes, in pixels with the origin at the lower left.
// Like Vector3, `Vector2 v;` is uninitialised; write `Vector2 v{}` for zero.
using Vector2 = glm::vec2;

} // namespace engine
