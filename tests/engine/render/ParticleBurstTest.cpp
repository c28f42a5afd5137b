/*
 * Checks that the particles of a burst follow from its age, rate, loop flag, duration and seed
 * alone, with no state carried from frame to frame. One test compares whole samples, and the
 * parameterised one counts the live particles at chosen ages.
 */
#include "engine/render/ParticleBurst.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace engine {
namespace {

std::vector<ParticleBurst::Particle> Sample(float age, float rate, bool loop, float duration, std::uint64_t seed = 7) {
    std::vector<ParticleBurst::Particle> particles;
    ParticleBurst::Sample(age, rate, loop, duration, seed, particles);
    return particles;
}

// Drawing a frame alone (a screenshot) must show what a window shows: the same
// age gives the same particles, and another effect's seed scatters them otherwise.
TEST(ParticleBurstTest, TheSameAgeGivesTheSameParticles) {
    const auto first = Sample(0.52f, 20.0f, true, 1.0f);
    const auto again = Sample(0.52f, 20.0f, true, 1.0f);
    const auto other = Sample(0.52f, 20.0f, true, 1.0f, 8);
    // 0.52 seconds at twenty a second is 10.4, so ten particles have followed the first and none
    // has died yet.
    ASSERT_EQ(first.size(), 11u) << "one at play, then twenty a second";
    // The sizes must match before the loop, which indexes all three samples with one counter.
    ASSERT_EQ(again.size(), first.size());
    ASSERT_EQ(other.size(), first.size());
    int moved = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].offset, again[i].offset);
        moved += first[i].offset != other[i].offset ? 1 : 0;
        EXPECT_GT(first[i].fade, 0.0f);
        EXPECT_LE(first[i].fade, 1.0f);
    }
    // Each particle has to move with the seed, not just some of them.
    EXPECT_EQ(moved, static_cast<int>(first.size()));
}

struct BurstCase {
    const char* what;
    float age;
    float rate;
    bool loop;
    float duration;
    std::size_t expected;
};

void PrintTo(const BurstCase& burst, std::ostream* out) {
    *out << burst.what;
}

class ParticleBurstCounts : public ::testing::TestWithParam<BurstCase> {};

TEST_P(ParticleBurstCounts, LiveParticles) {
    const BurstCase& burst = GetParam();
    EXPECT_EQ(Sample(burst.age, burst.rate, burst.loop, burst.duration).size(), burst.expected) << burst.what;
}

INSTANTIATE_TEST_SUITE_P(
    Bursts, ParticleBurstCounts,
    ::testing::Values(BurstCase{"the first particle leaves at play", 0.0f, 10.0f, false, 1.0f, 1},
                      BurstCase{"a steady loop keeps a lifetime's worth", 30.0f, 10.0f, true, 1.0f, 8},
                      BurstCase{"a one-shot stops leaving at its duration", 0.95f, 10.0f, false, 0.5f, 3},
                      BurstCase{"and is empty a lifetime later", 1.31f, 10.0f, false, 0.5f, 0},
                      BurstCase{"a dense effect draws its newest only", 30.0f, 10000.0f, true, 1.0f,
                                ParticleBurst::MaxParticles},
                      BurstCase{"no rate, no particles", 1.0f, 0.0f, true, 1.0f, 0}));

} // namespace
} // namespace engine
