#include "engine/input/InputSystem.h"

#include "engine/core/FrameClock.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"

namespace engine {

InputSystem::InputSystem(const FrameClock& clock) : _clock(clock) {
    Input::Reset();
}

// A stick held when the engine stops must not steer the next one.
InputSystem::~InputSystem() {
    Input::Reset();
}

void InputSystem::BeginFrame() {
    InputState& state = Input::State();
    const std::int64_t frame = _clock.frame;
    for (auto& source : _sources) {
        source->Pump(state, frame);
    }
    state.BeginFrame();
}

void InputSystem::EndFrame() {
    Input::State().EndFrame();
}

} // namespace engine
