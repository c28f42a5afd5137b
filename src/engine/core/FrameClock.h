#pragma once

#include <cstdint>

namespace engine {

// What the engine's clock holds; Time reads it.
struct FrameClock {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    float physicsStep = 0.02f;
    float timeScale = 1.0f;
    std::int64_t frame = 0;
    bool inPhysicsStep = false;
    // Scaled time is accumulated into physics steps at most this much per frame.
    float maxPhysicsCatchUp = 0.333f;
    double physicsAccumulator = 0.0;
};

} // namespace engine
