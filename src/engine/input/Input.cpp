/*
 * Answers input queries from one shared InputState, the same object State() hands out for sources
 * to write into. Key names are translated to a Key before the lookup, while axis and button names
 * are passed on as they are. GetAxis alone combines two origins, the virtual axis and the
 * keyboard.
 */
#include "engine/input/Input.h"

#include "engine/base/Log.h"
#include "engine/input/InputState.h"

#include <optional>
#include <string>

namespace engine {

namespace {

InputState& SharedState() {
    // Built on first use, so a caller that runs during static initialisation still finds it
    // constructed.
    static InputState state;
    return state;
}

std::optional<Key> NamedKey(std::string_view name) {
    std::optional<Key> key = KeyFromName(name);
    if (!key) {
        // Logged on each lookup, so a wrong name polled every frame reports every frame.
        Log::EngineError("Input: no key is named '" + std::string(name) + "'");
    }
    return key;
}

// Two keys for one direction count once, and opposite directions cancel: RIGHT with D gives 1,
// RIGHT with A gives 1 - 1 = 0.
float KeyboardAxis(Key positive, Key positiveAlternative, Key negative, Key negativeAlternative) {
    const InputState& state = SharedState();
    const bool plus = state.KeyHeld(positive) || state.KeyHeld(positiveAlternative);
    const bool minus = state.KeyHeld(negative) || state.KeyHeld(negativeAlternative);
    return (plus ? 1.0f : 0.0f) - (minus ? 1.0f : 0.0f);
}

} // namespace

InputState& Input::State() {
    return SharedState();
}

void Input::Reset() {
    // Assigns into the existing object, so references obtained from State() stay valid.
    SharedState() = InputState{};
}

bool Input::GetKey(Key key) {
    return SharedState().KeyHeld(key);
}
bool Input::GetKeyDown(Key key) {
    return SharedState().KeyDown(key);
}
bool Input::GetKeyUp(Key key) {
    return SharedState().KeyUp(key);
}

bool Input::GetKey(std::string_view name) {
    const std::optional<Key> key = NamedKey(name);
    // The && stops before an empty optional would be dereferenced.
    return key && GetKey(*key);
}

bool Input::GetKeyDown(std::string_view name) {
    const std::optional<Key> key = NamedKey(name);
    return key && GetKeyDown(*key);
}

bool Input::GetKeyUp(std::string_view name) {
    const std::optional<Key> key = NamedKey(name);
    return key && GetKeyUp(*key);
}

bool Input::PointerDown() {
    return SharedState().PointerDown();
}
bool Input::PointerHeld() {
    return SharedState().PointerHeld();
}
bool Input::PointerUp() {
    return SharedState().PointerUp();
}
Vector2 Input::PointerPosition() {
    return SharedState().PointerPosition();
}

float Input::GetAxis(std::string_view name) {
    const float virtualValue = SharedState().VirtualAxis(name);
    // The virtual value replaces the keyboard and is not added to it: a stick at 0.3 with D held
    // reads 0.3.
    if (virtualValue != 0.0f) {
        return virtualValue;
    }
    if (name == "Horizontal") {
        return KeyboardAxis(Key::RIGHT, Key::D, Key::LEFT, Key::A);
    }
    if (name == "Vertical") {
        return KeyboardAxis(Key::UP, Key::W, Key::DOWN, Key::S);
    }
    return 0.0f;
}

void Input::SetVirtualAxis(std::string_view name, float value) {
    SharedState().SetVirtualAxis(name, value);
}

void Input::SetVirtualButton(std::string_view name, bool down) {
    SharedState().SetVirtualButton(name, down);
}
bool Input::GetButton(std::string_view name) {
    return SharedState().ButtonHeld(name);
}
bool Input::GetButtonDown(std::string_view name) {
    return SharedState().ButtonDown(name);
}
bool Input::GetButtonUp(std::string_view name) {
    return SharedState().ButtonUp(name);
}

} // namespace engine
