#pragma once

#include <cstdint>

namespace engine {

// The frame clock of the running engine. `Time()` is scaled seconds since start at
// the beginning of this frame (it advances in step 10); inside OnPhysicsStep the
// delta is the fixed step.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static double SinceStart();
    static double UnscaledSinceStart();
    static float PhysicsStep();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static std::int64_t FrameCount();
};

} // namespace engine
