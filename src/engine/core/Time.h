#pragma once

#include <cstdint>

namespace engine {

struct FrameClock;

// The frame clock of one engine. `SinceStart()` is scaled seconds since start at
// the beginning of this frame (it advances in step 10); inside OnPhysicsStep the
// delta is the fixed step.
class Time {
public:
    explicit Time(FrameClock& clock) : _clock(clock) {}

    float DeltaTime() const;
    float UnscaledDeltaTime() const;
    double SinceStart() const;
    double UnscaledSinceStart() const;
    float PhysicsStep() const;
    float TimeScale() const;
    void SetTimeScale(float scale);
    std::int64_t FrameCount() const;

private:
    FrameClock& _clock;
};

} // namespace engine
