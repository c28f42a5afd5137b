/*
 * Gives access to one engine's FrameClock, held by reference: nothing here advances it, and
 * SetTimeScale is the only call that writes to it.
 */
#include "engine/core/Time.h"

#include "engine/core/FrameClock.h"

#include <algorithm>

namespace engine {

float Time::DeltaTime() const {
    return _clock.inPhysicsStep ? _clock.physicsStep : _clock.deltaTime;
}

float Time::UnscaledDeltaTime() const {
    return _clock.unscaledDeltaTime;
}
double Time::SinceStart() const {
    return _clock.time;
}
double Time::UnscaledSinceStart() const {
    return _clock.unscaledTime;
}
float Time::PhysicsStep() const {
    return _clock.physicsStep;
}
float Time::TimeScale() const {
    return _clock.timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale is stored as 0; there is no upper limit.
    _clock.timeScale = std::max(0.0f, scale);
}
std::int64_t Time::FrameCount() const {
    return _clock.frame;
}

} // namespace engine
