/*
 * Checks the engine's random source in two ways: by the limits and spread of many draws, and by
 * exact replay from a seed. Random is called without an instance, so its state carries over from
 * one test to the next. The tests therefore seed it before drawing, which makes each outcome
 * independent of test order. Sequence gathers a mixed run of draws for the replay test, and the
 * last test fixes the numbers for one seed.
 */
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace engine {
namespace {

constexpr int Draws = 20000;

TEST(RandomTest, IntRangeIncludesFirstExcludesLastAndReachesBothEnds) {
    constexpr int Min = std::numeric_limits<int>::min();
    constexpr int Max = std::numeric_limits<int>::max();
    struct Case {
        int a;
        int b;
    };
    // The last two cases sit at the limits of int, where computing a bound carelessly would
    // overflow. {-3, 4} has the most values, seven from -3 to 3, so each is expected about 2857
    // times in 20000 draws.
    const Case cases[] = {{0, 1}, {0, 2}, {-3, 4}, {10, 16}, {Min, Min + 3}, {Max - 3, Max}};
    Random::Seed(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.a << ", " << c.b << ")");
        std::map<int, int> seen;
        for (int i = 0; i < Draws; ++i) {
            int value = Random::Between(c.a, c.b);
            // ASSERT stops at the first value out of range, where EXPECT could print thousands of
            // failures.
            ASSERT_GE(value, c.a);
            ASSERT_LT(value, c.b);
            ++seen[value];
        }
        // Indexing the map inserts a zero for a value that was never drawn, so a missing end fails
        // here as 0.
        EXPECT_GT(seen[c.a], 0);
        EXPECT_GT(seen[c.b - 1], 0);
    }
}

TEST(RandomTest, IntRangeCoversTheWholeIntSpan) {
    // The span overflows an int; a wrong cast would fold it into a narrow range.
    Random::Seed(2);
    int negative = 0;
    int positive = 0;
    for (int i = 0; i < 1000; ++i) {
        int value = Random::Between(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        EXPECT_NE(value, std::numeric_limits<int>::max());
        (value < 0 ? negative : positive)++;
    }
    // About 500 of each sign are expected, with a standard deviation near 16, so 400 leaves ample
    // room for chance.
    EXPECT_GT(negative, 400);
    EXPECT_GT(positive, 400);
}

TEST(RandomTest, EmptyOrReversedIntRangeGivesTheFirst) {
    Random::Seed(3);
    EXPECT_EQ(Random::Between(5, 5), 5);
    EXPECT_EQ(Random::Between(5, 2), 5);
    // Taken as unsigned, the width from -1 down to the minimum is 2147483649, which looks like a
    // valid range unless the ends are compared first.
    EXPECT_EQ(Random::Between(-1, std::numeric_limits<int>::min()), -1);
}

TEST(RandomTest, IntValuesAreEvenlySpread) {
    Random::Seed(4);
    std::vector<int> counts(6, 0);
    constexpr int Total = 60000;
    for (int i = 0; i < Total; ++i) {
        // Between(0, 6) yields 0 to 5, matching the six slots; the index itself is unchecked.
        ++counts[static_cast<size_t>(Random::Between(0, 6))];
    }
    for (int count : counts) {
        // Within 10 % of an even share; the seed makes this exact, not flaky.
        constexpr double Share = Total / 6.0;
        EXPECT_NEAR(count, Share, Share * 0.1);
    }
}

TEST(RandomTest, FloatRangeStaysWithinBothEnds) {
    struct Case {
        float a;
        float b;
    };
    // Near 1000 floats lie about 0.00006 apart, so the fourth case has only some 17 possible
    // values. The last is reversed, which for floats still draws between the two ends.
    const Case cases[] = {{0.0f, 1.0f}, {-2.5f, 2.5f}, {0.5f, 1.5f}, {1000.0f, 1000.001f}, {3.0f, -1.0f}};
    Random::Seed(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
        float low = std::min(c.a, c.b);
        float high = std::max(c.a, c.b);
        float smallest = high;
        float largest = low;
        for (int i = 0; i < Draws; ++i) {
            float value = Random::Between(c.a, c.b);
            ASSERT_GE(value, low);
            ASSERT_LE(value, high);
            smallest = std::min(smallest, value);
            largest = std::max(largest, value);
        }
        // Spread over the range, not stuck near one end.
        double margin = (static_cast<double>(high) - low) * 0.01;
        // For {-2.5, 2.5} the margin is 0.05, so some draw must be -2.45 or lower.
        EXPECT_LE(smallest, low + margin);
        EXPECT_GE(largest, high - margin);
    }
    EXPECT_EQ(Random::Between(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, FloatRangeReachesBothEnds) {
    // Between two neighbouring floats only the ends exist, so both must come up.
    const float low = 1.0f;
    const float high = std::nextafter(1.0f, 2.0f);
    Random::Seed(7);
    int lows = 0;
    int highs = 0;
    for (int i = 0; i < 1000; ++i) {
        float value = Random::Between(low, high);
        ASSERT_TRUE(value == low || value == high) << value;
        (value == low ? lows : highs)++;
    }
    EXPECT_GT(lows, 0);
    EXPECT_GT(highs, 0);
}

TEST(RandomTest, UnitStaysWithinZeroAndOne) {
    Random::Seed(6);
    double sum = 0.0;
    for (int i = 0; i < Draws; ++i) {
        float value = Random::Unit();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        sum += value;
    }
    // The mean of 20000 even draws strays by about 0.002, a fifth of this tolerance.
    EXPECT_NEAR(sum / Draws, 0.5, 0.01);
}

// Mixes the three kinds of draw so that a difference in one of them shows. A double holds each int
// and float exactly, so whole sequences can be compared with ==.
std::vector<double> Sequence() {
    std::vector<double> values;
    for (int i = 0; i < 50; ++i) {
        values.push_back(Random::Between(0, 1000));
        values.push_back(Random::Between(-1.0f, 1.0f));
        values.push_back(Random::Unit());
    }
    return values;
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    Random::Seed(42);
    std::vector<double> first = Sequence();
    Random::Seed(42);
    EXPECT_EQ(Sequence(), first);
    Random::Seed(43);
    EXPECT_NE(Sequence(), first);
}

TEST(RandomTest, SeededSequenceIsPinned) {
    // Recorded runs replay from their seed: a change to the generator or to the
    // mapping of ranges would silently change every one of them. The values were
    // checked against a separate implementation of the standard generator.
    Random::Seed(2024);
    std::vector<int> values;
    values.reserve(6);
    for (int i = 0; i < 6; ++i) {
        values.push_back(Random::Between(0, 1000));
    }
    EXPECT_EQ(values, (std::vector<int>{974, 969, 181, 714, 12, 877}));
}

} // namespace
} // namespace engine
