/*
 * Reads the virtual controls from the engine's input state at each call; nothing is cached between
 * frames.
 */
#include "services/InputService.h"

#include "engine/input/Input.h"
#include "engine/input/InputState.h"

namespace nestwild::services {

bool InputService::IsAttackButtonUp() const {
    return engine::Input::GetButtonUp(FireButton);
}

engine::Vector2 InputService::StickAxis() {
    const engine::InputState& state = engine::Input::State();
    return {state.VirtualAxis(Horizontal), state.VirtualAxis(Vertical)};
}

} // namespace nestwild::services
