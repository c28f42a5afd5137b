#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace engine::checks {

// cos 45°, the components of a unit vector halfway between two axes.
inline const float HalfRoot2 = std::sqrt(0.5f);

// Failure messages print six decimals: ToString's two would hide the very
// rounding these tests are about.
inline std::string Precise(const Vector3& v) {
    std::ostringstream out;
    out.precision(6);
    out << std::fixed << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return out.str();
}

inline std::string Precise(const Quaternion& q) {
    std::ostringstream out;
    out.precision(6);
    out << std::fixed << "(w " << q.w << ", x " << q.x << ", y " << q.y << ", z " << q.z << ")";
    return out.str();
}

inline ::testing::AssertionResult VectorNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    const Vector3 difference = actual - expected;
    const bool finite = std::isfinite(actual.x) && std::isfinite(actual.y) && std::isfinite(actual.z);
    if (finite && std::abs(difference.x) <= tolerance && std::abs(difference.y) <= tolerance &&
        std::abs(difference.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << Precise(actual) << " is not within " << tolerance << " of "
                                         << Precise(expected);
}

// Same rotation: q and -q alike, checked on what the rotations do to the three
// axes so that a failure shows which axis went wrong.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float tolerance = 1e-5f) {
    for (const Vector3& axis : {Axis::Right, Axis::Up, Axis::Forward}) {
        const Vector3 got = actual * axis;
        const Vector3 want = expected * axis;
        if (!VectorNear(got, want, tolerance)) {
            return ::testing::AssertionFailure()
                   << Precise(actual) << " is not the rotation " << Precise(expected) << ": it turns " << Precise(axis)
                   << " to " << Precise(got) << " instead of " << Precise(want);
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace engine::checks
