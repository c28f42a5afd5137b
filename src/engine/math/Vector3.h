#pragma once

#include "engine/math/Mathf.h"

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include <cmath>
#include <string>

namespace engine {

// Positions, directions and scales. The world is left-handed: +x right, +y up,
// +z forward. `Vector3 v;` is uninitialised (glm keeps the type trivial so it
// can be copied as plain memory); authored fields write `Vector3 _offset{}`.
using Vector3 = glm::vec3;

namespace Axis {
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
} // namespace Axis

// Below this squared length a difference is noise from accumulated float
// steps, not a real offset. It is the float just under 1e-10 (the literal
// 1e-10f rounds up, to 1.00000001e-10).
inline constexpr float VectorEpsilonSquared = 9.9999994e-11f;

inline bool Approximately(const Vector3& a, const Vector3& b) {
    const Vector3 difference = a - b;
    return glm::dot(difference, difference) < VectorEpsilonSquared;
}

inline float Length(const Vector3& v) {
    return glm::length(v);
}
inline float Distance(const Vector3& a, const Vector3& b) {
    return glm::distance(a, b);
}

// glm::normalize of a zero vector is NaN, which then spreads through every
// position it touches; a direction too short to have one is zero instead.
inline Vector3 Normalize(const Vector3& v) {
    const float squared = glm::dot(v, v);
    return squared > VectorEpsilonSquared ? v / std::sqrt(squared) : Vector3{0.0f, 0.0f, 0.0f};
}

inline Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t), std::lerp(a.z, b.z, t)};
}
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

// Moves in a straight line by at most maxDelta, landing exactly on the target.
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);

// Swings like a rotating arm: the direction turns on the great circle from a to
// b while the length goes linearly from |a| to |b|. Opposite directions turn as
// FromToRotation does (about +y); a zero vector falls back to Lerp.
Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
inline Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

// Unsigned angle in degrees, 0 to 180; 0 when either vector is zero.
float Angle(const Vector3& a, const Vector3& b);

// "(1.00, 0.00, 2.50)" for log lines. A component that rounds to zero prints
// "0.00" even when negative, so a log does not flicker between signs of zero.
std::string ToString(const Vector3& v);

} // namespace engine
