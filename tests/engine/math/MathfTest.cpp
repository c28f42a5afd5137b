/*
 * Pins down the scalar helpers at their edges: range ends, overshoot, inverted bounds and float
 * rounding. Results that must land on a bound or target are compared exactly, not within a
 * tolerance. NESTWILD_VALIDATE decides which of the two inverted-range tests is built.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(MathfTest, ClampKeepsToTheRange) {
    EXPECT_EQ(Clamp(5, 0, 3), 3);
    EXPECT_EQ(Clamp(-5, 0, 3), 0);
    EXPECT_EQ(Clamp(2, 0, 3), 2);
    EXPECT_EQ(Clamp(3, 3, 3), 3);
    EXPECT_EQ(Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(Clamp01(0.25f), 0.25f);
}

#ifdef NESTWILD_VALIDATE
TEST(MathfDeathTest, ClampWithAnInvertedRangeStopsAValidateBuild) {
    // The death test matches the message as well, so dying for another reason does not pass.
    EXPECT_DEATH(Clamp(2.0f, 3.0f, 1.0f), "inverted range");
}
#else
TEST(MathfTest, ClampWithAnInvertedRangeGivesItsMinimumForEveryValue) {
    // Values above both bounds once came back as `max`, below the minimum.
    for (float value : {-10.0f, 2.0f, 10.0f}) {
        // The three values lie below, between and above the swapped bounds.
        EXPECT_EQ(Clamp(value, 3.0f, 1.0f), 3.0f) << value;
    }
}
#endif

TEST(MathfTest, LerpClampsAndLandsExactlyOnItsEnds) {
    EXPECT_EQ(Lerp(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_EQ(Lerp(2.0f, 4.0f, 2.0f), 4.0f);
    EXPECT_EQ(Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
    EXPECT_EQ(LerpUnclamped(2.0f, 4.0f, -1.0f), 0.0f);
    // a + (b - a) * t gives 0 here: 1 - 1e8 rounds to -1e8 in float.
    EXPECT_EQ(Lerp(1e8f, 1.0f, 1.0f), 1.0f);
}

TEST(MathfTest, MoveTowardsStepsWithoutOvershooting) {
    struct Case {
        float current, target, maxDelta, expected;
    };
    // A negative step moves away from the target, so 0 towards 10 by -2 gives -2, but a value
    // already on its target stays there.
    const Case cases[] = {
        {0.0f, 10.0f, 3.0f, 3.0f},   {0.0f, 10.0f, 20.0f, 10.0f}, {10.0f, 0.0f, 3.0f, 7.0f},
        {0.0f, -10.0f, 3.0f, -3.0f}, {0.0f, 10.0f, 10.0f, 10.0f}, {0.0f, 10.0f, -2.0f, -2.0f},
        {5.0f, 5.0f, -1.0f, 5.0f},   {0.0f, 10.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MoveTowards(c.current, c.target, c.maxDelta), c.expected)
            << c.current << " -> " << c.target << " by " << c.maxDelta;
    }
}

TEST(MathfTest, MoveTowardsSettlesExactlyOnATargetThatIsNoMultipleOfTheStep) {
    float value = 0.0f;
    int steps = 0;
    // The step limit ends the loop if the value never equals the target exactly.
    while (value != 1.0f && steps < 100) {
        value = MoveTowards(value, 1.0f, 0.1f);
        ++steps;
    }
    EXPECT_EQ(value, 1.0f);
    // 0.1f is not exactly a tenth, so rounding may cost one step beyond the ideal ten.
    EXPECT_LE(steps, 11);
}

TEST(MathfTest, ApproximatelyIsRelativeForLargeValuesAndAbsoluteNearZero) {
    EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
    // The tolerance grows with the values: at a million a gap of 0.5 passes and 2 does not, while
    // near zero even 1e-5 is too much.
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Approximately(1e6f, 1e6f + 2.0f));
    EXPECT_TRUE(Approximately(0.0f, 1e-7f));
    EXPECT_FALSE(Approximately(0.0f, 1e-5f));
    EXPECT_FALSE(Approximately(1.0f, 1.001f));
}

} // namespace
} // namespace engine
