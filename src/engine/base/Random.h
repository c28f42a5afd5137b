#pragma once

#include <cstdint>

namespace engine {

// The one random sequence of the process. A seeded run replays exactly: the
// generator's output is fixed by the standard and the ranges are mapped here,
// not by the standard library's distributions, which differ between vendors.
class Random {
public:
    static void Seed(uint64_t seed);

    // Both ends included; the order of a and b does not matter.
    static float Between(float a, float b);
    // a included, b excluded; a when b <= a.
    static int Between(int a, int b);
    // [0, 1], both ends included.
    static float Unit();
};

} // namespace engine
