#include "engine/base/Random.h"

#include <algorithm>
#include <random>

namespace engine {

namespace {

// Unit() picks one of 2^24 + 1 evenly spaced floats: every one of them is exact,
// 0 and 1 included, and 24 bits is all the precision a float in [0.5, 1] has.
constexpr uint64_t UnitSteps = uint64_t{1} << 24;

std::mt19937_64& Generator() {
    // Unseeded runs differ from each other, as a player's do; tests and
    // reproducible runs call Seed first.
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

// Uniform in [0, count) for count >= 1, without the bias of a bare modulo: draws
// below 2^64 mod count would make the low results more likely and are redrawn.
uint64_t Below(uint64_t count) {
    uint64_t threshold = (0 - count) % count;
    uint64_t draw = Generator()();
    while (draw < threshold) {
        draw = Generator()();
    }
    return draw % count;
}

} // namespace

void Random::Seed(uint64_t seed) {
    Generator().seed(seed);
}

float Random::Between(float a, float b) {
    float low = std::min(a, b);
    float high = std::max(a, b);
    float t = Unit();
    // t == 1 must give high exactly; low + (high - low) * 1 can round past it.
    if (t == 1.0f) {
        return high;
    }
    double value = static_cast<double>(low) + (static_cast<double>(high) - static_cast<double>(low)) * t;
    return std::clamp(static_cast<float>(value), low, high);
}

int Random::Between(int a, int b) {
    if (b <= a) {
        return a;
    }
    // In 64 bits the span of the widest int range still fits.
    auto span = static_cast<uint64_t>(static_cast<int64_t>(b) - static_cast<int64_t>(a));
    return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(Below(span)));
}

float Random::Unit() {
    return static_cast<float>(Below(UnitSteps + 1)) / static_cast<float>(UnitSteps);
}

} // namespace engine
