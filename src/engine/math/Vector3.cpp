/*
 * Works out vector steps, swings, angles and log text that are too long to inline. SlerpUnclamped
 * splits each vector into length and direction, turns the direction through a quaternion and
 * blends the length apart from it. Inputs without a usable direction are caught before the
 * divisions by length.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Quaternion.h"

#include <glm/trigonometric.hpp>

#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace engine {

namespace {

// atan2 of the sine and cosine stays precise for tiny angles, where acos of a
// dot product near 1 loses most of its digits.
float RadiansBetweenUnit(const Vector3& a, const Vector3& b) {
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b));
}

void AppendComponent(std::string& text, float value) {
    std::array<char, 64> buffer{};
    const int written = std::snprintf(buffer.data(), buffer.size(), "%.2f", static_cast<double>(value));
    std::string_view formatted(buffer.data(), written > 0 ? static_cast<std::size_t>(written) : 0);
    // The sign is judged after rounding: -0.004 prints as "0.00", while -0.006 stays "-0.01".
    if (formatted == "-0.00") {
        formatted.remove_prefix(1);
    }
    text += formatted;
}

} // namespace

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    const Vector3 difference = target - current;
    const float distance = glm::length(difference);
    // The zero test keeps the division below valid even for a negative maxDelta, which moves away
    // from the target. With distance 10 and maxDelta 3, the step is 0.3 of the difference.
    if (distance == 0.0f || distance <= maxDelta) {
        return target;
    }
    return current + difference * (maxDelta / distance);
}

Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    // The ends are returned as given, so a swing driven to t = 1 lands exactly.
    if (t == 0.0f) {
        return a;
    }
    if (t == 1.0f) {
        return b;
    }
    const float lengthA = glm::length(a);
    const float lengthB = glm::length(b);
    if (lengthA * lengthA <= VectorEpsilonSquared || lengthB * lengthB <= VectorEpsilonSquared) {
        return LerpUnclamped(a, b, t);
    }
    const Vector3 directionA = a / lengthA;
    const Quaternion fullTurn = FromToRotation(directionA, b / lengthB);
    // For lengths 2 and 4 at 90 degrees, t = 0.5 gives a 45 degree turn and length 3.
    const Vector3 direction = SlerpUnclamped(IdentityRotation, fullTurn, t) * directionA;
    return direction * std::lerp(lengthA, lengthB, t);
}

float Angle(const Vector3& a, const Vector3& b) {
    const float lengthA = glm::length(a);
    const float lengthB = glm::length(b);
    // Only an exact zero is refused, so vectors that Normalize would flatten to zero still have an
    // angle.
    if (lengthA == 0.0f || lengthB == 0.0f) {
        return 0.0f;
    }
    return glm::degrees(RadiansBetweenUnit(a / lengthA, b / lengthB));
}

std::string ToString(const Vector3& v) {
    std::string text = "(";
    AppendComponent(text, v.x);
    text += ", ";
    AppendComponent(text, v.y);
    text += ", ";
    AppendComponent(text, v.z);
    text += ")";
    return text;
}

} // namespace engine
