#include "engine/math/Quaternion.h"

#include "MathAssertions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace engine {
namespace {

using checks::HalfRoot2;
using checks::SameRotation;
using checks::VectorNear;

const Vector3 X = Axis::Right;
const Vector3 Y = Axis::Up;
const Vector3 Z = Axis::Forward;

// What a rotation does to one direction, worked out by hand for the left-handed
// world: a positive yaw turns to the right, a positive pitch looks down.
struct TurnCase {
    std::string name;
    Quaternion rotation;
    Vector3 input;
    Vector3 expected;
};

TEST(QuaternionTest, RotationsTurnDirectionsAsWorkedOutByHand) {
    const TurnCase cases[] = {
        {"identity", IdentityRotation, Vector3{1.0f, 2.0f, 3.0f}, Vector3{1.0f, 2.0f, 3.0f}},
        {"yaw 90 about +y turns forward to the right", AngleAxis(90.0f, Y), Z, X},
        {"yaw 90 turns right to back", AngleAxis(90.0f, Y), X, -Z},
        {"pitch 90 about +x turns forward down", AngleAxis(90.0f, X), Z, -Y},
        {"roll 90 about +z turns right to up", AngleAxis(90.0f, Z), X, Y},
        {"axis of any length", AngleAxis(90.0f, Vector3{0.0f, 5.0f, 0.0f}), Z, X},
        {"zero axis is no turn", AngleAxis(90.0f, Vector3{0.0f, 0.0f, 0.0f}), Z, Z},
        {"euler (0, 90, 0) turns forward to the right", EulerDegrees({0.0f, 90.0f, 0.0f}), Z, X},
        {"euler (90, 0, 0) pitches forward down", EulerDegrees({90.0f, 0.0f, 0.0f}), Z, -Y},
        {"euler (0, 0, 90) rolls right to up", EulerDegrees({0.0f, 0.0f, 90.0f}), X, Y},
        {"euler (0, -90, 0) turns forward to the left", EulerDegrees({0.0f, -90.0f, 0.0f}), Z, -X},
        // Order matters: x before y takes up to forward, then to the right
        // (y first would leave up alone and then pitch it to forward).
        {"euler x before y", EulerDegrees({90.0f, 90.0f, 0.0f}), Y, X},
        // z before x takes right to up, then to forward (x first: right stays,
        // then rolls to up).
        {"euler z before x", EulerDegrees({90.0f, 0.0f, 90.0f}), X, Z},
        {"euler z, x, y", EulerDegrees({90.0f, 90.0f, 90.0f}), X, X},
        {"euler z, x, y on forward", EulerDegrees({90.0f, 90.0f, 90.0f}), Z, -Y},
        {"look along +z is the identity", LookRotation(Z, Y), Vector3{1.0f, 2.0f, 3.0f}, Vector3{1.0f, 2.0f, 3.0f}},
        {"look along +x turns forward to +x", LookRotation(X), Z, X},
        {"look along +x keeps up", LookRotation(X), Y, Y},
        {"look along -z", LookRotation(-Z), Z, -Z},
        {"look along -z keeps up", LookRotation(-Z), Y, Y},
        {"look along -z puts right on -x", LookRotation(-Z), X, -X},
        {"look with an unnormalised forward", LookRotation({3.0f, 0.0f, 3.0f}), Z, Vector3{HalfRoot2, 0.0f, HalfRoot2}},
        {"look with a slanted up keeps its upright part", LookRotation(Z, {0.0f, 1.0f, 1.0f}), Y, Y},
        {"look with a rolled up", LookRotation(Z, X), Y, X},
        {"look straight up", LookRotation(Y), Z, Y},
        {"look straight down", LookRotation(-Y), Z, -Y},
        {"look nearly straight up still faces it", LookRotation({0.0f, 1.0f, 1e-4f}), Z, Vector3{0.0f, 1.0f, 1e-4f}},
        {"look at nothing is the identity", LookRotation({0.0f, 0.0f, 0.0f}), Z, Z},
        {"from +z to +x", FromToRotation(Z, X), Z, X},
        {"from +x to +y, any lengths", FromToRotation(2.0f * X, 3.0f * Y), X, Y},
        {"from +z to -z is a turn on the spot", FromToRotation(Z, -Z), X, -X},
        {"from +y to -y turns over +x", FromToRotation(Y, -Y), Z, -Z},
    };
    for (const TurnCase& c : cases) {
        EXPECT_TRUE(VectorNear(c.rotation * c.input, c.expected, 1e-4f)) << c.name;
        EXPECT_NEAR(glm::length(c.rotation), 1.0f, 1e-5f) << c.name;
    }
}

TEST(QuaternionTest, LookRotationAlongForwardIsTheIdentityItself) {
    const Quaternion look = LookRotation(Z, Y);
    EXPECT_NEAR(look.w, 1.0f, 1e-6f);
    EXPECT_NEAR(look.x, 0.0f, 1e-6f);
    EXPECT_NEAR(look.y, 0.0f, 1e-6f);
    EXPECT_NEAR(look.z, 0.0f, 1e-6f);
    EXPECT_TRUE(SameRotation(LookRotation(X), AngleAxis(90.0f, Y)));
    EXPECT_TRUE(SameRotation(LookRotation(-X), AngleAxis(-90.0f, Y)));
    // Looking along a diagonal: yaw 45 to the right, then pitch 45 down.
    EXPECT_TRUE(SameRotation(LookRotation({1.0f, -std::sqrt(2.0f), 1.0f}), EulerDegrees({45.0f, 45.0f, 0.0f})));
}

TEST(QuaternionTest, ApproximatelyTreatsBothSignsAsOneRotation) {
    const Quaternion turn = AngleAxis(40.0f, Vector3{1.0f, 2.0f, 3.0f});
    EXPECT_TRUE(Approximately(turn, turn));
    EXPECT_TRUE(Approximately(turn, -turn));
    // The dot product of two rotations is the cosine of half the angle between them.
    EXPECT_TRUE(Approximately(IdentityRotation, AngleAxis(0.1f, Y)));
    EXPECT_FALSE(Approximately(IdentityRotation, AngleAxis(0.2f, Y)));
    EXPECT_FALSE(Approximately(turn, AngleAxis(-40.0f, Vector3{1.0f, 2.0f, 3.0f})));
}

TEST(QuaternionTest, AngleIsTheShortTurnBetweenTwoRotations) {
    struct Case {
        Quaternion a, b;
        float expected;
    };
    const Case cases[] = {
        {IdentityRotation, AngleAxis(90.0f, Y), 90.0f},     {AngleAxis(90.0f, Y), IdentityRotation, 90.0f},
        {IdentityRotation, AngleAxis(270.0f, Y), 90.0f},    {IdentityRotation, AngleAxis(180.0f, X), 180.0f},
        {AngleAxis(30.0f, Y), AngleAxis(-30.0f, Y), 60.0f}, {AngleAxis(90.0f, X), AngleAxis(90.0f, Y), 120.0f},
        {AngleAxis(25.0f, Z), -AngleAxis(25.0f, Z), 0.0f},  {IdentityRotation, AngleAxis(0.01f, Z), 0.01f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Angle(c.a, c.b), c.expected, 1e-3f) << checks::Precise(c.a) << " " << checks::Precise(c.b);
    }
}

TEST(QuaternionTest, EulerAnglesComeBackAsAuthored) {
    struct Case {
        Vector3 authored;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {{30.0f, 45.0f, 60.0f}, {30.0f, 45.0f, 60.0f}},
        {{10.0f, 200.0f, 300.0f}, {10.0f, 200.0f, 300.0f}},
        {{-30.0f, -45.0f, -60.0f}, {330.0f, 315.0f, 300.0f}},
        {{0.0f, 450.0f, 0.0f}, {0.0f, 90.0f, 0.0f}},
        {{80.0f, 10.0f, 20.0f}, {80.0f, 10.0f, 20.0f}},
        // Pitch comes back within a quarter turn: tipping over the top by 120
        // is pitching 60 while facing back and upside down.
        {{120.0f, 0.0f, 0.0f}, {60.0f, 180.0f, 180.0f}},
    };
    for (const Case& c : cases) {
        const Vector3 back = ToEulerDegrees(EulerDegrees(c.authored));
        EXPECT_TRUE(VectorNear(back, c.expected, 1e-3f)) << checks::Precise(c.authored);
        EXPECT_TRUE(SameRotation(EulerDegrees(back), EulerDegrees(c.authored))) << checks::Precise(c.authored);
    }
}

TEST(QuaternionTest, EulerAnglesAreWrappedAndSignFree) {
    const Vector3 none = ToEulerDegrees(IdentityRotation);
    EXPECT_FALSE(std::signbit(none.x) || std::signbit(none.y) || std::signbit(none.z));
    EXPECT_EQ(ToString(none), "(0.00, 0.00, 0.00)");
    const Quaternion turn = EulerDegrees({20.0f, 250.0f, 340.0f});
    EXPECT_TRUE(VectorNear(ToEulerDegrees(-turn), ToEulerDegrees(turn), 1e-3f));
    // A tiny negative yaw wraps to just under 360, never to 360 itself.
    const Vector3 nearlyFull = ToEulerDegrees(AngleAxis(-1e-4f, Y));
    EXPECT_GE(nearlyFull.y, 359.0f);
    EXPECT_LT(nearlyFull.y, 360.0f);
}

TEST(QuaternionTest, EulerAnglesLookingStraightUpOrDownPutTheWholeTurnInYaw) {
    for (const float pitch : {90.0f, -90.0f}) {
        const Quaternion authored = EulerDegrees({pitch, 30.0f, 20.0f});
        const Vector3 back = ToEulerDegrees(authored);
        EXPECT_NEAR(back.x, pitch > 0.0f ? 90.0f : 270.0f, 1e-2f);
        EXPECT_TRUE(SameRotation(EulerDegrees(back), authored, 1e-4f)) << pitch;
    }
}

TEST(QuaternionTest, SlerpTakesTheShortArcAtAConstantRate) {
    const Quaternion quarter = AngleAxis(90.0f, Y);
    EXPECT_TRUE(SameRotation(Slerp(IdentityRotation, quarter, 0.5f), AngleAxis(45.0f, Y)));
    EXPECT_TRUE(SameRotation(Slerp(IdentityRotation, quarter, 0.25f), AngleAxis(22.5f, Y)));
    // -quarter is the same rotation; the long way round would pass 225 degrees.
    EXPECT_TRUE(SameRotation(Slerp(IdentityRotation, -quarter, 0.5f), AngleAxis(45.0f, Y)));
    // 270 to the right is 90 to the left.
    EXPECT_TRUE(SameRotation(Slerp(IdentityRotation, AngleAxis(270.0f, Y), 0.5f), AngleAxis(-45.0f, Y)));
    EXPECT_TRUE(SameRotation(Slerp(IdentityRotation, quarter, 3.0f), quarter));
    EXPECT_TRUE(SameRotation(Slerp(IdentityRotation, quarter, -1.0f), IdentityRotation));
    EXPECT_TRUE(SameRotation(SlerpUnclamped(IdentityRotation, quarter, 2.0f), AngleAxis(180.0f, Y)));
    // Rotations too close for the sine formula still interpolate.
    EXPECT_TRUE(SameRotation(Slerp(IdentityRotation, AngleAxis(0.02f, Y), 0.5f), AngleAxis(0.01f, Y), 1e-6f));
    EXPECT_NEAR(glm::length(Slerp(AngleAxis(10.0f, X), AngleAxis(170.0f, Z), 0.3f)), 1.0f, 1e-6f);
}

TEST(QuaternionTest, LerpIsNormalisedOnTheShortArcButNotUniform) {
    const Quaternion quarter = AngleAxis(90.0f, Y);
    EXPECT_TRUE(SameRotation(Lerp(IdentityRotation, quarter, 0.5f), AngleAxis(45.0f, Y)));
    EXPECT_TRUE(SameRotation(Lerp(IdentityRotation, -quarter, 0.5f), AngleAxis(45.0f, Y)));
    EXPECT_TRUE(SameRotation(Lerp(IdentityRotation, quarter, 2.0f), quarter));
    const Quaternion quarterOfTheWay = Lerp(IdentityRotation, AngleAxis(160.0f, Y), 0.25f);
    EXPECT_NEAR(glm::length(quarterOfTheWay), 1.0f, 1e-6f);
    // The chord is walked evenly, not the arc: a quarter of the way along it is
    // short of a quarter of the angle. tan(h) = 0.25 sin 80 / (0.75 + 0.25 cos 80).
    const float halfAngle =
        std::atan2(0.25f * std::sin(glm::radians(80.0f)), 0.75f + 0.25f * std::cos(glm::radians(80.0f)));
    EXPECT_NEAR(Angle(IdentityRotation, quarterOfTheWay), glm::degrees(2.0f * halfAngle), 1e-3f);
    EXPECT_LT(Angle(IdentityRotation, quarterOfTheWay), 39.0f);
}

TEST(QuaternionTest, RotateTowardsTurnsByAtMostTheStepAndLandsExactly) {
    const Quaternion target = AngleAxis(90.0f, Y);
    EXPECT_TRUE(SameRotation(RotateTowards(IdentityRotation, target, 30.0f), AngleAxis(30.0f, Y)));
    EXPECT_NEAR(Angle(IdentityRotation, RotateTowards(IdentityRotation, target, 30.0f)), 30.0f, 1e-3f);
    EXPECT_EQ(RotateTowards(IdentityRotation, target, 90.0f), target);
    EXPECT_EQ(RotateTowards(IdentityRotation, target, 500.0f), target);
    EXPECT_EQ(RotateTowards(target, target, 5.0f), target);
    EXPECT_TRUE(SameRotation(RotateTowards(IdentityRotation, target, -30.0f), AngleAxis(-30.0f, Y)));
    EXPECT_TRUE(SameRotation(RotateTowards(IdentityRotation, target, 0.0f), IdentityRotation));

    // Turning every frame reaches the goal in as many frames as the angle needs.
    Quaternion facing = EulerDegrees({10.0f, 20.0f, 30.0f});
    const Quaternion goal = EulerDegrees({-40.0f, 170.0f, 5.0f});
    const float angle = Angle(facing, goal);
    int frames = 0;
    while (facing != goal && frames < 1000) {
        facing = RotateTowards(facing, goal, 7.0f);
        ++frames;
    }
    EXPECT_EQ(facing, goal);
    EXPECT_EQ(frames, static_cast<int>(std::ceil(angle / 7.0f)));
}

} // namespace
} // namespace engine
