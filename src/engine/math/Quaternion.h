#pragma once

#include "engine/math/Vector3.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace engine {

// Rotations. `rotation * v` turns v; `a * b` turns by b first, then by a. A
// positive angle about +y turns +z towards +x (to the right, seen from above),
// about +x it turns +z towards -y (pitching down). `Quaternion q;` is
// uninitialised and `Quaternion q{}` is all zeros, which is no rotation at all:
// start from IdentityRotation.
using Quaternion = glm::quat;

inline constexpr Quaternion IdentityRotation{1.0f, 0.0f, 0.0f, 0.0f};

// q and -q are the same rotation, so the sign of the dot product is ignored.
inline constexpr float RotationEpsilon = 1e-6f;
inline bool Approximately(const Quaternion& a, const Quaternion& b) {
    return std::abs(glm::dot(a, b)) > 1.0f - RotationEpsilon;
}

// A turn of `degrees` about `axis` (any length but zero; zero gives the identity).
Quaternion AngleAxis(float degrees, const Vector3& axis);

// Euler angles as authored in files: degrees about z, then x, then y.
Quaternion EulerDegrees(const Vector3& degrees);
// The angles that EulerDegrees turns back into the same rotation, each in
// [0, 360). Looking straight up or down, the yaw and roll are one turn: the
// whole of it is reported as yaw and the roll is 0.
Vector3 ToEulerDegrees(const Quaternion& rotation);

// The shortest turn that carries the direction `from` onto `to`; opposite
// directions turn about +y (about +x when they lie along y).
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

// The rotation that turns +z onto `forward` and keeps +y as close to `up` as it
// can. A zero forward gives the identity; a forward along `up` has no roll to
// keep, so it is the shortest turn from +z.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Axis::Up);

// Unsigned angle in degrees, 0 to 180, of the turn from a to b.
float Angle(const Quaternion& a, const Quaternion& b);

// Both interpolations take the short way round (they compare q and -q) and
// return a unit quaternion. Slerp turns at a constant rate; Lerp is cheaper but
// walks the chord, so its rate is not uniform in between (fine for smoothing).
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
inline Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}
Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
inline Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

// Turns from `from` towards `to` by at most maxDegrees, landing exactly on `to`;
// a negative step turns away.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

} // namespace engine
