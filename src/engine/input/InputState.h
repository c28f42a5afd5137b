#pragma once

#include "engine/input/Key.h"
#include "engine/math/Vector2.h"

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// The one layer every input source writes into (the window, scripted play) and
// that Input reads, so game code cannot tell where a press came from. Sources
// write the raw state whenever they learn of a change; BeginFrame takes the
// frame's view of it (held, down this frame, up this frame), which stays the same
// through every step of the frame, and EndFrame clears the edges. A press and a
// release that both land between two frames still show as one down and one up.
class InputState {
public:
    // Writing side (input sources, virtual controls).
    void SetKey(Key key, bool down);
    void PressPointer(Vector2 position);
    void MovePointer(Vector2 position);
    void ReleasePointer();
    void SetVirtualButton(std::string_view name, bool down);
    void SetVirtualAxis(std::string_view name, float value);

    // Frame boundaries (the input system calls these).
    void BeginFrame();
    void EndFrame();

    // Reading side: the frame's view.
    bool KeyHeld(Key key) const { return KeySignal(key).held; }
    bool KeyDown(Key key) const { return KeySignal(key).down; }
    bool KeyUp(Key key) const { return KeySignal(key).up; }
    bool PointerHeld() const { return _pointer.held; }
    bool PointerDown() const { return _pointer.down; }
    bool PointerUp() const { return _pointer.up; }
    Vector2 PointerPosition() const { return _pointerPosition; }
    bool ButtonHeld(std::string_view name) const;
    bool ButtonDown(std::string_view name) const;
    bool ButtonUp(std::string_view name) const;
    // 0 for an axis nothing has set.
    float VirtualAxis(std::string_view name) const;

private:
    // One on/off input: its raw state now, the transitions since the frame began,
    // and the frame's view taken from them.
    struct Signal {
        bool raw = false;
        bool wentDown = false;
        bool wentUp = false;
        bool held = false;
        bool down = false;
        bool up = false;

        void Set(bool pressed);
        void Take();
        void ClearEdges();
    };

    const Signal& KeySignal(Key key) const { return _keys[static_cast<std::size_t>(key)]; }
    const Signal* FindButton(std::string_view name) const;

    std::array<Signal, KeyCount> _keys{};
    Signal _pointer;
    Vector2 _rawPointerPosition{};
    Vector2 _pointerPosition{};
    std::map<std::string, Signal, std::less<>> _buttons;
    std::map<std::string, float, std::less<>> _axes;
};

} // namespace engine
