#include "engine/math/Vector3.h"

#include "MathAssertions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace engine {
namespace {

using checks::HalfRoot2;
using checks::VectorNear;

TEST(Vector3Test, ApproximatelyComparesTheSquaredLengthOfTheDifference) {
    const Vector3 origin{0.0f, 0.0f, 0.0f};
    EXPECT_TRUE(Approximately(origin, origin));
    // 1e-5f squared is exactly 9.9999994e-11f, the float just under 1e-10: the
    // limit itself is not close enough, one float step shorter is.
    EXPECT_FALSE(Approximately(origin, Vector3{1e-5f, 0.0f, 0.0f}));
    EXPECT_TRUE(Approximately(origin, Vector3{std::nextafter(1e-5f, 0.0f), 0.0f, 0.0f}));
    EXPECT_TRUE(Approximately(origin, Vector3{0.9e-5f, 0.0f, 0.0f}));
    EXPECT_FALSE(Approximately(origin, Vector3{1.1e-5f, 0.0f, 0.0f}));
    // Each component is within the distance alone, but together they are not.
    EXPECT_FALSE(Approximately(origin, Vector3{0.8e-5f, 0.8e-5f, 0.8e-5f}));
    EXPECT_TRUE(Approximately(Vector3{1000.0f, 0.0f, 0.0f}, Vector3{1000.0f, 0.0f, 0.0f}));
}

TEST(Vector3Test, NormalizeGivesZeroForAVectorWithNoDirection) {
    EXPECT_TRUE(VectorNear(Normalize(Vector3{0.0f, 3.0f, 4.0f}), Vector3{0.0f, 0.6f, 0.8f}));
    EXPECT_TRUE(VectorNear(Normalize(Vector3{0.0f, 0.0f, 0.0f}), Vector3{0.0f, 0.0f, 0.0f}, 0.0f));
    EXPECT_TRUE(VectorNear(Normalize(Vector3{1e-7f, 0.0f, 0.0f}), Vector3{0.0f, 0.0f, 0.0f}, 0.0f));
}

TEST(Vector3Test, MoveTowardsTravelsInAStraightLineAndStopsOnTheTarget) {
    const Vector3 start{0.0f, 0.0f, 0.0f};
    const Vector3 target{3.0f, 4.0f, 0.0f};
    EXPECT_TRUE(VectorNear(MoveTowards(start, target, 1.0f), Vector3{0.6f, 0.8f, 0.0f}));
    EXPECT_EQ(MoveTowards(start, target, 5.0f), target);
    EXPECT_EQ(MoveTowards(start, target, 50.0f), target);
    EXPECT_TRUE(VectorNear(MoveTowards(start, target, -1.0f), Vector3{-0.6f, -0.8f, 0.0f}));
    EXPECT_EQ(MoveTowards(target, target, -1.0f), target);

    // Driven every frame it arrives exactly, in as many steps as the distance needs.
    Vector3 position{1.0f, 1.0f, 1.0f};
    const Vector3 goal{1.7f, -2.3f, 0.1f};
    int frames = 0;
    while (position != goal && frames < 1000) {
        position = MoveTowards(position, goal, 0.05f);
        ++frames;
    }
    EXPECT_EQ(position, goal);
    EXPECT_EQ(frames, static_cast<int>(std::ceil(Distance(Vector3{1.0f, 1.0f, 1.0f}, goal) / 0.05f)));
}

TEST(Vector3Test, LerpIsClampedAndLerpUnclampedExtrapolates) {
    const Vector3 a{0.0f, 2.0f, -4.0f};
    const Vector3 b{4.0f, 2.0f, 4.0f};
    EXPECT_TRUE(VectorNear(Lerp(a, b, 0.25f), Vector3{1.0f, 2.0f, -2.0f}));
    EXPECT_EQ(Lerp(a, b, 1.5f), b);
    EXPECT_EQ(Lerp(a, b, -0.5f), a);
    EXPECT_TRUE(VectorNear(LerpUnclamped(a, b, 1.5f), Vector3{6.0f, 2.0f, 8.0f}));
    EXPECT_TRUE(VectorNear(LerpUnclamped(a, b, -0.5f), Vector3{-2.0f, 2.0f, -8.0f}));
}

TEST(Vector3Test, SlerpSwingsTheDirectionAndBlendsTheLength) {
    struct Case {
        const char* name;
        Vector3 a, b;
        float t;
        Vector3 expected;
    };
    const Vector3 x = Axis::Right;
    const Vector3 y = Axis::Up;
    const Vector3 z = Axis::Forward;
    const Case cases[] = {
        // Halfway between a unit arm on +x and an arm of 3 on +z: 45 degrees, length 2.
        {"lengths 1 and 3", x, 3.0f * z, 0.5f, Vector3{2.0f * HalfRoot2, 0.0f, 2.0f * HalfRoot2}},
        {"a third of a right angle", 2.0f * x, 2.0f * y, 1.0f / 3.0f, Vector3{std::sqrt(3.0f), 1.0f, 0.0f}},
        {"same direction", x, 4.0f * x, 0.5f, 2.5f * x},
        // A level half turn swings round +y (to the right of +z), not over the top.
        {"opposite level", z, -z, 0.5f, x},
        {"opposite vertical", y, -y, 0.5f, z},
        {"from zero", Vector3{0.0f, 0.0f, 0.0f}, 2.0f * z, 0.5f, z},
        {"clamped above", x, 3.0f * z, 2.0f, 3.0f * z},
        {"clamped below", x, 3.0f * z, -1.0f, x},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(VectorNear(Slerp(c.a, c.b, c.t), c.expected)) << c.name;
    }
    // Lerp cuts the corner: same ends, shorter in between.
    EXPECT_TRUE(VectorNear(Lerp(x, 3.0f * z, 0.5f), Vector3{0.5f, 0.0f, 1.5f}));
}

TEST(Vector3Test, SlerpLandsExactlyOnItsEndsAndUnclampedKeepsTurning) {
    const Vector3 a{0.3f, -1.2f, 2.0f};
    const Vector3 b{-1.1f, 0.4f, 0.7f};
    EXPECT_EQ(Slerp(a, b, 0.0f), a);
    EXPECT_EQ(Slerp(a, b, 1.0f), b);
    // A right angle driven to t = 2 is a half turn; t = -1 turns the other way.
    EXPECT_TRUE(VectorNear(SlerpUnclamped(Axis::Right, Axis::Forward, 2.0f), -Axis::Right));
    EXPECT_TRUE(VectorNear(SlerpUnclamped(Axis::Right, Axis::Forward, -1.0f), -Axis::Forward));
    EXPECT_TRUE(VectorNear(SlerpUnclamped(Axis::Right, 2.0f * Axis::Forward, 2.0f), -3.0f * Axis::Right));
}

TEST(Vector3Test, AngleIsUnsignedDegreesAndPreciseForTinyAngles) {
    struct Case {
        Vector3 a, b;
        float expected;
    };
    const Case cases[] = {
        {Axis::Right, Axis::Forward, 90.0f},
        {Axis::Forward, Axis::Right, 90.0f},
        {Axis::Right, -Axis::Right, 180.0f},
        {Axis::Right, Vector3{5.0f, 5.0f, 0.0f}, 45.0f},
        {Axis::Up, 3.0f * Axis::Up, 0.0f},
        {Vector3{0.0f, 0.0f, 0.0f}, Axis::Up, 0.0f},
        // acos of a dot product rounds this to 0 or to about 0.02 degrees.
        {Axis::Right, Vector3{1.0f, 1e-4f, 0.0f}, 0.0057296f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Angle(c.a, c.b), c.expected, 1e-5f) << checks::Precise(c.a) << " " << checks::Precise(c.b);
    }
}

TEST(Vector3Test, ToStringPrintsTwoFixedDecimalsAndOneZero) {
    struct Case {
        Vector3 v;
        const char* expected;
    };
    const Case cases[] = {
        {{1.0f, 0.0f, 2.5f}, "(1.00, 0.00, 2.50)"},
        {{-0.0f, -0.004f, -1.25f}, "(0.00, 0.00, -1.25)"},
        {{0.006f, 12345.678f, -0.996f}, "(0.01, 12345.68, -1.00)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToString(c.v), c.expected);
    }
}

} // namespace
} // namespace engine
