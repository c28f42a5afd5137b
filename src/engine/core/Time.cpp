#include "engine/core/Time.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {

float Time::DeltaTime() {
    const FrameClock& clock = Engine::Current().Clock();
    return clock.inPhysicsStep ? clock.physicsStep : clock.deltaTime;
}

float Time::UnscaledDeltaTime() {
    return Engine::Current().Clock().unscaledDeltaTime;
}
double Time::SinceStart() {
    return Engine::Current().Clock().time;
}
double Time::UnscaledSinceStart() {
    return Engine::Current().Clock().unscaledTime;
}
float Time::PhysicsStep() {
    return Engine::Current().Clock().physicsStep;
}
float Time::TimeScale() {
    return Engine::Current().Clock().timeScale;
}
void Time::SetTimeScale(float scale) {
    Engine::Current().MutableClock().timeScale = std::max(0.0f, scale);
}
std::int64_t Time::FrameCount() {
    return Engine::Current().Clock().frame;
}

} // namespace engine
