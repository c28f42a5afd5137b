/*
 * Turns a thumb drag into two axis values and hands them to Input. Begin fixes the origin, DragTo
 * measures from it and End returns to zero; each of them finishes with Publish, so the virtual
 * axes follow _value. Enabled sticks share one static list, through which callers reach them.
 */
#include "engine/ui/Joystick.h"

#include "engine/data/FieldVisitor.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A snapped axis reads its sign while the drag points within 67.5 degrees of it,
// so the eight directions of BOTH get equal 45-degree sectors.
constexpr float SnapSlope = 2.41421356f; // tan 67.5 degrees, 1 + sqrt 2

float SnapAxis(float along, float across) {
    // With both arguments zero the test below would pass, and copysign would turn the zero into 1.
    if (along == 0.0f) {
        return 0.0f;
    }
    // A drag of (0.3, 0.8) reads x as 0, since 0.8 is over 0.3 * 2.414 = 0.724, and y as 1. A drag
    // of (0.5, 0.8) reads 1 on both.
    return std::abs(across) <= std::abs(along) * SnapSlope ? std::copysign(1.0f, along) : 0.0f;
}

} // namespace

std::vector<Joystick*>& Joystick::EnabledList() {
    static std::vector<Joystick*> sticks;
    return sticks;
}

const std::vector<Joystick*>& Joystick::Enabled() {
    return EnabledList();
}

void Joystick::Reflect(FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("handleRange", _handleRange);
    visitor.Field("snap", _snap);
}

void Joystick::OnEnable() {
    EnabledList().push_back(this);
}

void Joystick::OnDisable() {
    std::erase(EnabledList(), this);
    // A stick switched off mid-drag must not leave the hero walking.
    End();
}

void Joystick::Begin(Vector2 point) {
    _held = true;
    _origin = point;
    _handle = point;
    _value = Vector2{};
    Publish();
}

void Joystick::DragTo(Vector2 point) {
    if (!_held) {
        return;
    }
    const Vector2 offset = point - _origin;
    const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    // Also keeps the divisions below from a zero divisor; a range of zero or less leaves the stick
    // centred.
    if (_handleRange <= 0.0f || length == 0.0f) {
        _handle = _origin;
        _value = Vector2{};
        Publish();
        return;
    }
    // With a range of 150, a drag of (300, 0) is cut to (150, 0) and reads 1; (90, 120) is exactly
    // 150 long and reads (0.6, 0.8).
    const Vector2 reach = length > _handleRange ? offset * (_handleRange / length) : offset;
    _handle = _origin + reach;
    const Vector2 raw = reach / _handleRange;
    const bool snapX = _snap == JoystickSnap::HORIZONTAL || _snap == JoystickSnap::BOTH;
    const bool snapY = _snap == JoystickSnap::VERTICAL || _snap == JoystickSnap::BOTH;
    _value = Vector2{snapX ? SnapAxis(raw.x, raw.y) : raw.x, snapY ? SnapAxis(raw.y, raw.x) : raw.y};
    Publish();
}

void Joystick::End() {
    _held = false;
    _handle = _origin;
    _value = Vector2{};
    Publish();
}

void Joystick::Publish() const {
    Input::SetVirtualAxis("Horizontal", _value.x);
    Input::SetVirtualAxis("Vertical", _value.y);
}

} // namespace engine
