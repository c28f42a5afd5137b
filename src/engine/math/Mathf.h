#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine {

// Scalar helpers shared by the vector and rotation code and by game logic.
// Free functions, so that the float, vector and rotation overloads of Lerp or
// MoveTowards read the same at the call site.

// An inverted range is a caller's bug: validate builds stop on it, and other
// builds give `min` whatever the value, so the result is at least one of the
// bounds the caller named and never a value outside both.
[[noreturn]] inline void FailInvertedClampRange() {
    std::fputs("Clamp called with an inverted range (max < min)\n", stderr);
    std::abort();
}

template <class T> constexpr T Clamp(T value, T min, T max) {
    if (max < min) {
#ifdef NESTWILD_VALIDATE
        FailInvertedClampRange();
#endif
        return min;
    }
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

// std::lerp is exact at both ends, so Lerp(a, b, 1) lands on b even when a and
// b differ by many orders of magnitude; a + (b - a) * t does not.
inline float LerpUnclamped(float a, float b, float t) {
    return std::lerp(a, b, t);
}
inline float Lerp(float a, float b, float t) {
    return std::lerp(a, b, Clamp01(t));
}

// Steps towards the target by at most maxDelta and never overshoots it, so a
// counter driven by it every frame settles exactly on its goal. A negative
// maxDelta steps away (from a current already on the target there is no "away").
inline float MoveTowards(float current, float target, float maxDelta) {
    const float difference = target - current;
    if (difference == 0.0f || std::abs(difference) <= maxDelta) {
        return target;
    }
    return current + (difference > 0.0f ? maxDelta : -maxDelta);
}

// Relative tolerance for large values, a few float steps near zero, so that
// values accumulated over many frames still compare equal to their target.
inline bool Approximately(float a, float b) {
    const float scale = std::max(std::abs(a), std::abs(b));
    return std::abs(b - a) < std::max(1e-6f * scale, 8.0f * std::numeric_limits<float>::epsilon());
}

} // namespace engine
