#include "engine/math/Quaternion.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Below this squared sine two unit directions count as parallel: there is no
// plane to turn in, and a cross product that short is mostly rounding.
constexpr float ParallelSineSquared = VectorEpsilonSquared;

// Opposite directions can be turned about any perpendicular axis. Taking the one
// closest to +y makes a half turn of a level direction a turn on the spot, which
// is what a walking character does.
Vector3 HalfTurnAxis(const Vector3& from) {
    Vector3 axis = Axis::Up - from * glm::dot(from, Axis::Up);
    if (glm::dot(axis, axis) <= ParallelSineSquared) {
        axis = Axis::Right - from * glm::dot(from, Axis::Right);
    }
    return glm::normalize(axis);
}

// Degrees folded into [0, 360), with -0 turned into +0 so that callers that
// print or compare them see one zero.
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) {
        wrapped += 360.0;
    }
    const auto result = static_cast<float>(wrapped);
    return result >= 360.0f ? 0.0f : result + 0.0f;
}

} // namespace

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = Normalize(axis);
    if (unit == Vector3{0.0f, 0.0f, 0.0f}) {
        return IdentityRotation;
    }
    return glm::angleAxis(glm::radians(degrees), unit);
}

Quaternion EulerDegrees(const Vector3& degrees) {
    // Written right to left: the rightmost factor is applied first.
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vector3 ToEulerDegrees(const Quaternion& rotation) {
    // Worked in double: near the poles the angles come from small matrix entries
    // whose float rounding would show up as whole degrees.
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The matrix of Ry(y) * Rx(x) * Rz(z), indexed m[column][row]:
    // row 1 is (cos x sin z, cos x cos z, -sin x), column 2 is (sin y cos x, -sin x, cos y cos x).
    const double sinX = std::clamp(-m[2][1], -1.0, 1.0);
    const double x = std::asin(sinX);
    double y = 0.0;
    double z = 0.0;
    if (std::abs(sinX) < 1.0 - 1e-12) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down only y - z (or y + z) is defined; column 0
        // is then (cos(y -/+ z), 0, -sin(y -/+ z)), so with z = 0 it gives y.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    constexpr double ToDegrees = 180.0 / std::numbers::pi;
    return {WrapDegrees(x * ToDegrees), WrapDegrees(y * ToDegrees), WrapDegrees(z * ToDegrees)};
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 start = Normalize(from);
    const Vector3 end = Normalize(to);
    const Vector3 zero{0.0f, 0.0f, 0.0f};
    if (start == zero || end == zero) {
        return IdentityRotation;
    }
    const float cosine = glm::dot(start, end);
    const Vector3 cross = glm::cross(start, end);
    if (cosine < 0.0f && glm::dot(cross, cross) <= ParallelSineSquared) {
        // Built directly: cos(pi / 2) in float is slightly negative, which would
        // make every short-arc interpolation from the identity turn the other way.
        const Vector3 axis = HalfTurnAxis(start);
        return Quaternion(0.0f, axis.x, axis.y, axis.z);
    }
    // The quaternion halfway between the identity and the full turn: its scalar
    // part is 1 + cos, its vector part the (sine-long) axis, then normalised.
    return glm::normalize(Quaternion(1.0f + cosine, cross.x, cross.y, cross.z));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 unitForward = Normalize(forward);
    if (unitForward == Vector3{0.0f, 0.0f, 0.0f}) {
        return IdentityRotation;
    }
    const Vector3 right = glm::cross(Normalize(up), unitForward);
    if (glm::dot(right, right) <= ParallelSineSquared) {
        return FromToRotation(Axis::Forward, unitForward);
    }
    // Hand quatLookAtLH an up that is already square to forward: it clamps short
    // cross products to a fixed floor, which would skew a nearly vertical look.
    const Vector3 squareUp = glm::cross(unitForward, glm::normalize(right));
    return glm::normalize(glm::quatLookAtLH(unitForward, squareUp));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const Quaternion relative = glm::conjugate(glm::normalize(a)) * glm::normalize(b);
    const float sine = glm::length(Vector3{relative.x, relative.y, relative.z});
    return glm::degrees(2.0f * std::atan2(sine, std::abs(relative.w)));
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float cosine = glm::dot(a, b);
    Quaternion end = b;
    if (cosine < 0.0f) {
        end = -b;
        cosine = -cosine;
    }
    if (cosine > 1.0f - RotationEpsilon) {
        // Too close for sin(theta) to be a safe divisor; the chord is the arc here.
        return glm::normalize(a * (1.0f - t) + end * t);
    }
    const float theta = std::acos(cosine);
    const float sine = std::sin(theta);
    const float weightA = std::sin((1.0f - t) * theta) / sine;
    const float weightB = std::sin(t * theta) / sine;
    return glm::normalize(a * weightA + end * weightB);
}

Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const Quaternion end = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(a * (1.0f - t) + end * t);
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f || maxDegrees >= angle) {
        return to;
    }
    return SlerpUnclamped(from, to, maxDegrees / angle);
}

} // namespace engine
