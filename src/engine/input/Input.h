#pragma once

#include "engine/input/Key.h"
#include "engine/math/Vector2.h"

#include <string_view>

namespace engine {

class InputState;

// What game code asks about input. Edges (down, up) are true for the whole frame
// in which they happened, in every step, and false in the next one. The primary
// pointer is mouse button 0 or the first touch; its position is in logical
// screen pixels from the lower left.
class Input {
public:
    // Held, pressed this frame, released this frame. An unknown key name reads
    // false and logs one error line, so a typo shows at once.
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);

    static bool PointerDown();
    static bool PointerHeld();
    static bool PointerUp();
    static Vector2 PointerPosition();

    // "Horizontal" and "Vertical": the virtual axis while it is not zero (the
    // on-screen stick), else the arrows and WASD (-1, 0 or 1). Other names read
    // their virtual axis only.
    static float GetAxis(std::string_view name);
    static void SetVirtualAxis(std::string_view name, float value);

    static void SetVirtualButton(std::string_view name, bool down);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    // The layer input sources write into.
    static InputState& State();
    // Nothing held, no edges, no virtual values (between engines and tests).
    static void Reset();
};

} // namespace engine
