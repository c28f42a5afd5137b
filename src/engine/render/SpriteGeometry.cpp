/*
 * Turns a sprite name, a rectangle and a fill into points for the painter. A partial radial fill
 * goes through Sweep, which gives a fan around the centre; everything else starts as the full
 * Outline, which ClipBelow cuts for a partial horizontal or vertical fill. The topology tells the
 * reader of the points which of the two layouts it got. Coordinates have y up, and the point list
 * is cleared and reused on each call.
 */
#include "engine/render/SpriteGeometry.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int CircleSegments = 64;

// Both shapes run from +x towards +y and do not repeat their first point at the end, so a reader
// has to close the loop itself.
void Outline(bool circle, Vector2 low, Vector2 high, std::vector<Vector2>& points) {
    if (!circle) {
        points.insert(points.end(), {low, {high.x, low.y}, high, {low.x, high.y}});
        return;
    }
    const Vector2 centre = (low + high) * 0.5f;
    const Vector2 half = (high - low) * 0.5f;
    for (int i = 0; i < CircleSegments; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(CircleSegments);
        points.push_back(centre + Vector2{std::cos(angle) * half.x, std::sin(angle) * half.y});
    }
}

// Keeps the part of a convex outline where `along` (x or y) is at most `limit`.
void ClipBelow(std::vector<Vector2>& points, int along, float limit) {
    std::vector<Vector2> kept;
    kept.reserve(points.size() + 2);
    // Walks the edges, including the closing one from last to first. A start point inside is kept,
    // and an edge that changes sides adds its crossing point, so the order around the outline is
    // preserved.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2 from = points[i];
        const Vector2 to = points[(i + 1) % points.size()];
        const bool fromInside = from[along] <= limit;
        const bool toInside = to[along] <= limit;
        if (fromInside) {
            kept.push_back(from);
        }
        if (fromInside != toInside) {
            // The ends lie on different sides of the limit, so the divisor cannot be 0. From 0 to
            // 10 with limit 4, t is 0.4.
            const float t = (limit - from[along]) / (to[along] - from[along]);
            kept.push_back(from + (to - from) * t);
        }
    }
    points = std::move(kept);
}

// The point of the outline straight out from the centre, `angle` clockwise from the top.
Vector2 EdgeAt(bool circle, Vector2 centre, Vector2 half, float angle) {
    const Vector2 direction{std::sin(angle), std::cos(angle)};
    if (circle) {
        // Multiplied per component, so the unit direction lands on the ellipse: half extents (2,
        // 1) at 45 degrees give about (1.41, 0.71) from the centre.
        return centre + direction * half;
    }
    // Distances along the ray to the upright and the level sides; the nearer one is hit first. A
    // ray parallel to a side never meets it and gets infinity instead of a division by almost 0.
    const float toSide = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : INFINITY;
    const float toTopOrBottom = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : INFINITY;
    return centre + direction * std::min(toSide, toTopOrBottom);
}

void Sweep(bool circle, Vector2 low, Vector2 high, float fillAmount, std::vector<Vector2>& points) {
    const Vector2 centre = (low + high) * 0.5f;
    const Vector2 half = (high - low) * 0.5f;
    const float end = glm::two_pi<float>() * fillAmount;
    std::vector<float> angles;
    if (circle) {
        // Steps shrink with the fill to keep the facets about equally fine: a quarter gives 16
        // steps and 17 edge points.
        const int steps = std::max(1, static_cast<int>(std::ceil(CircleSegments * fillAmount)));
        for (int i = 0; i <= steps; ++i) {
            angles.push_back(end * static_cast<float>(i) / static_cast<float>(steps));
        }
    } else {
        // The outline only bends at the corners, so the corners and the ends are all it needs.
        const float corner = std::atan2(half.x, half.y);
        angles.push_back(0.0f);
        // A square has its corners at 45, 135, 225 and 315 degrees, so a fill of 0.5 yields 0, 45,
        // 135 and 180. The strict comparison keeps a corner that coincides with the end from being
        // added twice.
        for (float at : {corner, glm::pi<float>() - corner, glm::pi<float>() + corner, glm::two_pi<float>() - corner}) {
            if (at < end) {
                angles.push_back(at);
            }
        }
        angles.push_back(end);
    }
    points.push_back(centre);
    for (float angle : angles) {
        points.push_back(EdgeAt(circle, centre, half, angle));
    }
}

} // namespace

void SpriteGeometry::Build(std::string_view sprite, Vector2 low, Vector2 high, ImageFillMethod method, float fillAmount,
                           SpriteGeometry& geometry) {
    geometry.points.clear();
    geometry.topology = Topology::NOTHING;
    fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
    // Without a fill method the amount is ignored, even an amount of 0.
    if (method == ImageFillMethod::NONE) {
        fillAmount = 1.0f;
    }
    if (fillAmount <= 0.0f) {
        return;
    }
    const bool circle = sprite == CircleSprite;
    // A full radial fill falls through to the plain outline and so counts as convex.
    if (method == ImageFillMethod::RADIAL && fillAmount < 1.0f) {
        Sweep(circle, low, high, fillAmount, geometry.points);
        geometry.topology = Topology::FAN;
        return;
    }
    Outline(circle, low, high, geometry.points);
    if (method == ImageFillMethod::HORIZONTAL && fillAmount < 1.0f) {
        ClipBelow(geometry.points, 0, low.x + (high.x - low.x) * fillAmount);
    } else if (method == ImageFillMethod::VERTICAL && fillAmount < 1.0f) {
        ClipBelow(geometry.points, 1, low.y + (high.y - low.y) * fillAmount);
    }
    geometry.topology = geometry.points.size() >= 3 ? Topology::CONVEX : Topology::NOTHING;
}

} // namespace engine
