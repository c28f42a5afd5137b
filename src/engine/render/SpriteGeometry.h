#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"

#include <string_view>
#include <vector>

namespace engine {

// The outline of an image in its element's own space: what part of its rectangle
// is covered, given its sprite and its fill. There are no sprite pictures; a
// sprite named "circle" is the ellipse that fits the rectangle, any other sprite
// is the rectangle itself. A horizontal fill covers from the left, a vertical one
// from the bottom, a radial one sweeps clockwise from the top.
struct SpriteGeometry {
    enum class Topology {
        NOTHING, // a fill of 0
        CONVEX,  // `points` go once around a convex outline
        FAN,     // `points[0]` is the centre, the rest run along the swept edge
    };

    Topology topology = Topology::NOTHING;
    std::vector<Vector2> points;

    static constexpr std::string_view CircleSprite = "circle";

    // `low` and `high` are opposite corners of the element's rectangle.
    static void Build(std::string_view sprite, Vector2 low, Vector2 high, ImageFillMethod method, float fillAmount,
                      SpriteGeometry& geometry);
};

} // namespace engine
