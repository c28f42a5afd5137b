#pragma once

#include "engine/core/Component.h"
#include "engine/data/EnumNames.h"
#include "engine/math/Vector2.h"

#include <array>
#include <string_view>
#include <vector>

namespace engine {

// Which axes read only -1, 0 or +1: HORIZONTAL the horizontal one, VERTICAL the
// vertical one, BOTH turns the stick into eight directions.
enum class JoystickSnap { NONE, HORIZONTAL, VERTICAL, BOTH };

template <> struct EnumNames<JoystickSnap> {
    static constexpr std::array<std::string_view, 4> names{"NONE", "HORIZONTAL", "VERTICAL", "BOTH"};
};

// The floating on-screen stick: it appears where the thumb goes down on the world
// (not on a UI element), and the drag from there, relative to the handle range,
// gives the two axes in -1..1 (together no longer than 1 unless snapped). It feeds the
// virtual axes "Horizontal" and "Vertical" that Input::GetAxis answers; lifting
// the thumb or deactivating the stick sets them back to 0.
class Joystick : public Component {
public:
    void Reflect(FieldVisitor& visitor) override;

    float Horizontal() const { return _value.x; }
    float Vertical() const { return _value.y; }
    bool IsHeld() const { return _held; }
    // Where the thumb went down, and where the handle is drawn (the thumb,
    // kept within the handle range of the origin); screen pixels.
    Vector2 Origin() const { return _origin; }
    Vector2 Handle() const { return _handle; }

    float HandleRange() const { return _handleRange; }
    void SetHandleRange(float pixels) { _handleRange = pixels; }
    JoystickSnap Snap() const { return _snap; }
    void SetSnap(JoystickSnap snap) { _snap = snap; }

    // The pointer router drives the stick: a press on the world, each held
    // frame, and the release.
    void Begin(Vector2 point);
    void DragTo(Vector2 point);
    void End();

    // Enabled sticks, in the order they were enabled.
    static const std::vector<Joystick*>& Enabled();

    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<Joystick*>& EnabledList();
    void Publish() const;

    float _handleRange = 150.0f;
    JoystickSnap _snap = JoystickSnap::NONE;
    bool _held = false;
    Vector2 _origin{};
    Vector2 _handle{};
    Vector2 _value{};
};

} // namespace engine
