#pragma once

#include "engine/math/Vector2.h"

#include <array>

namespace engine {

// Where a UI element lies on the screen, in pixels from the lower left: its four
// corners (lower left, lower right, upper right, upper left of the element, after
// the hierarchy's rotation and scale, so the quad may be turned or mirrored).
// Not visible when the element has no canvas, or its world-space canvas has no
// main camera or lies partly behind it.
struct UiQuad {
    std::array<Vector2, 4> corners{};
    bool visible = false;

    // Edges count as inside; a quad squashed to no area (a scale of 0) holds nothing.
    bool Contains(Vector2 point) const;
    Vector2 Min() const;
    Vector2 Max() const;
};

} // namespace engine
