/*
 * Turns presses written at any moment into held, down and up values that queries read per frame.
 * Writers change the raw side of a Signal, BeginFrame publishes it, and EndFrame clears the
 * published edges. Virtual axes bypass this and read back immediately.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace engine {

void InputState::Signal::Set(bool pressed) {
    // Only a change of raw makes an edge, so a repeated press adds none. A press and release
    // between two frames sets both edges, so the next frame reads down and up with held false and
    // the tap is not lost.
    if (pressed && !raw) {
        wentDown = true;
    } else if (!pressed && raw) {
        wentUp = true;
    }
    raw = pressed;
}

void InputState::Signal::Take() {
    held = raw;
    down = wentDown;
    up = wentUp;
    // Each collected edge is published once; later changes wait for the next Take.
    wentDown = false;
    wentUp = false;
}

void InputState::Signal::ClearEdges() {
    down = false;
    up = false;
}

void InputState::SetKey(Key key, bool down) {
    if (key != Key::COUNT) {
        _keys[static_cast<std::size_t>(key)].Set(down);
    }
}

void InputState::PressPointer(Vector2 position) {
    _rawPointerPosition = position;
    _pointer.Set(true);
}

void InputState::MovePointer(Vector2 position) {
    _rawPointerPosition = position;
}

void InputState::ReleasePointer() {
    _pointer.Set(false);
}

void InputState::SetVirtualButton(std::string_view name, bool down) {
    auto it = _buttons.find(name);
    if (it == _buttons.end()) {
        // A new button starts released, so a first write of false makes no edge.
        it = _buttons.emplace(std::string(name), Signal{}).first;
    }
    it->second.Set(down);
}

void InputState::SetVirtualAxis(std::string_view name, float value) {
    // Keeps the axis within the keyboard's range: 2.5 is stored as 1.
    value = std::clamp(value, -1.0f, 1.0f);
    if (auto it = _axes.find(name); it != _axes.end()) {
        it->second = value;
    } else {
        _axes.emplace(std::string(name), value);
    }
}

void InputState::BeginFrame() {
    for (Signal& key : _keys) {
        key.Take();
    }
    _pointer.Take();
    // Published together with the pointer's edges, so moves during a frame stay hidden until the
    // next.
    _pointerPosition = _rawPointerPosition;
    for (auto& [name, button] : _buttons) {
        button.Take();
    }
}

void InputState::EndFrame() {
    // Held values stay, as do edges collected since BeginFrame.
    for (Signal& key : _keys) {
        key.ClearEdges();
    }
    _pointer.ClearEdges();
    for (auto& [name, button] : _buttons) {
        button.ClearEdges();
    }
}

const InputState::Signal* InputState::FindButton(std::string_view name) const {
    auto it = _buttons.find(name);
    return it == _buttons.end() ? nullptr : &it->second;
}

bool InputState::ButtonHeld(std::string_view name) const {
    const Signal* button = FindButton(name);
    return button != nullptr && button->held;
}

bool InputState::ButtonDown(std::string_view name) const {
    const Signal* button = FindButton(name);
    return button != nullptr && button->down;
}

bool InputState::ButtonUp(std::string_view name) const {
    const Signal* button = FindButton(name);
    return button != nullptr && button->up;
}

float InputState::VirtualAxis(std::string_view name) const {
    auto it = _axes.find(name);
    return it == _axes.end() ? 0.0f : it->second;
}

} // namespace engine
