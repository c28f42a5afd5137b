#include "engine/ui/UiQuad.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Below this many square pixels a quad is a line or a point, not a target.
constexpr float MinArea = 1e-6f;

} // namespace

bool UiQuad::Contains(Vector2 point) const {
    if (!visible) {
        return false;
    }
    // Twice the signed area: its sign is the winding, which a mirroring scale flips.
    float doubleArea = 0.0f;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        doubleArea += Cross(corners[i], corners[(i + 1) % corners.size()]);
    }
    if (std::abs(doubleArea) * 0.5f < MinArea) {
        return false;
    }
    const float winding = doubleArea > 0.0f ? 1.0f : -1.0f;
    // The quad is convex (a rectangle, turned, scaled or seen in perspective), so
    // the point is inside when it lies on the inner side of every edge.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector2 from = corners[i];
        const Vector2 to = corners[(i + 1) % corners.size()];
        if (Cross(to - from, point - from) * winding < 0.0f) {
            return false;
        }
    }
    return true;
}

Vector2 UiQuad::Min() const {
    Vector2 low = corners[0];
    for (const Vector2& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
    }
    return low;
}

Vector2 UiQuad::Max() const {
    Vector2 high = corners[0];
    for (const Vector2& corner : corners) {
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return high;
}

} // namespace engine
