/*
 * Computes a burst's particles at a given age from the arguments alone, with no state kept between
 * calls. Sample finds which particle numbers can be in flight, and Velocity hashes the seed with
 * each number, so a particle follows the same path from call to call. Results are appended; the
 * caller clears the vector if needed.
 */
#include "engine/render/ParticleBurst.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float Gravity = 9.0f;
constexpr float Spread = 1.5f;
constexpr float MinRise = 2.5f;
constexpr float ExtraRise = 2.0f;

// A well-mixed 64-bit hash (splitmix64's finaliser): neighbouring particle
// numbers get unrelated directions.
std::uint64_t Mix(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

// The top 24 bits fit a float exactly, so the result stays below 1.
float Unit(std::uint64_t bits) {
    return static_cast<float>(bits >> 40) / static_cast<float>(1u << 24);
}

glm::vec3 Velocity(std::uint64_t seed, std::int64_t index) {
    const std::uint64_t hash = Mix(seed ^ Mix(static_cast<std::uint64_t>(index)));
    const float angle = glm::two_pi<float>() * Unit(hash);
    // The square root spreads particles evenly over the disc: 0.25 gives half of Spread, 0.75.
    const float out = Spread * std::sqrt(Unit(Mix(hash)));
    const float rise = MinRise + ExtraRise * Unit(Mix(hash + 1));
    return {std::cos(angle) * out, rise, std::sin(angle) * out};
}

} // namespace

void ParticleBurst::Sample(float age, float rate, bool loop, float duration, std::uint64_t seed,
                           std::vector<Particle>& particles) {
    // Written as negations so that NaN is turned away too.
    if (!(rate > 0.0f) || !(age >= 0.0f)) {
        return;
    }
    // Particle i leaves at i / rate; the last one out is the newest emitted by now.
    float emitUntil = age;
    if (!loop) {
        emitUntil = std::min(age, duration);
    }
    const auto newest = static_cast<std::int64_t>(std::floor(emitUntil * rate));
    // At rate 10, age 2 and a Lifetime of 0.5 this is 15 + 1 = 16: particle 15 left at 1.5 and has
    // just expired.
    const auto oldestAlive = static_cast<std::int64_t>(std::floor((age - Lifetime) * rate)) + 1;
    const std::int64_t first = std::max({std::int64_t{0}, oldestAlive, newest - MaxParticles + 1});
    for (std::int64_t index = first; index <= newest; ++index) {
        const float emittedAt = static_cast<float>(index) / rate;
        // Nothing leaves at the very end of a one-shot.
        if (!loop && emittedAt >= duration) {
            break;
        }
        const float flight = age - emittedAt;
        if (flight < 0.0f || flight >= Lifetime) {
            continue;
        }
        const float life = 1.0f - flight / Lifetime;
        const glm::vec3 offset =
            Velocity(seed, index) * flight + glm::vec3(0.0f, -0.5f * Gravity * flight * flight, 0.0f);
        particles.push_back({offset, StartSize * life, life});
    }
}

} // namespace engine
