#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace engine {

// Where the particles of a playing effect are, worked out afresh from its age
// alone: nothing is simulated or stored between frames, so a frame drawn on its
// own (a screenshot in a headless run) shows exactly what a window would, and a
// paused game shows still particles. Particles leave the effect's origin at
// `rate` per second, fly up and out along a direction drawn from the effect's own
// seed (never the game's random generator, which drawing must not disturb), fall
// back under gravity and shrink away over their lifetime.
class ParticleBurst {
public:
    struct Particle {
        glm::vec3 offset; // from the effect's origin, world axes
        float size;       // edge length
        float fade;       // 1 when new, towards 0 at the end of its life
    };

    static constexpr float Lifetime = 0.8f;
    static constexpr float StartSize = 0.15f;
    // The newest particles beyond this many are all that is drawn of a dense effect.
    static constexpr int MaxParticles = 256;

    // Appends the live particles of an effect `age` seconds after Play. A one-shot
    // emits only during its `duration`; a looping effect keeps emitting.
    static void Sample(float age, float rate, bool loop, float duration, std::uint64_t seed,
                       std::vector<Particle>& particles);
};

} // namespace engine
