/*
 * Buffers window events as they arrive and writes them into an InputState at the next Pump, in
 * arrival order. Pointer events are stored already mapped to picture coordinates, key events by
 * name, and other kinds are dropped on Push.
 */
#include "engine/input/WindowInput.h"

#include "engine/input/InputState.h"
#include "engine/input/Key.h"

namespace engine {

void WindowInput::Push(const WindowEvent& event) {
    switch (event.kind) {
    case WindowEvent::Kind::POINTER_DOWN:
    case WindowEvent::Kind::POINTER_MOVE:
    case WindowEvent::Kind::POINTER_UP:
        // Mapped now rather than in Pump, so a viewport change between the two leaves points
        // already queued where they were.
        _pending.push_back({event.kind, _fit.ToPicture(event.x, event.y), {}});
        break;
    case WindowEvent::Kind::KEY_DOWN:
    case WindowEvent::Kind::KEY_UP:
        _pending.push_back({event.kind, {}, event.key});
        break;
    default:
        break;
    }
}

void WindowInput::Pump(InputState& state, std::int64_t /*frame*/) {
    for (const Pending& pending : _pending) {
        const Vector2 point{pending.point.x, pending.point.y};
        switch (pending.kind) {
        case WindowEvent::Kind::POINTER_DOWN:
            state.PressPointer(point);
            break;
        case WindowEvent::Kind::POINTER_MOVE:
            state.MovePointer(point);
            break;
        case WindowEvent::Kind::POINTER_UP:
            // Where the thumb left the glass is where the release lands.
            state.MovePointer(point);
            state.ReleasePointer();
            break;
        case WindowEvent::Kind::KEY_DOWN:
        case WindowEvent::Kind::KEY_UP:
            // Keys the game has no name for (media keys, say) are nobody's business.
            if (const auto key = KeyFromName(pending.key)) {
                // The two key cases share this branch, so the event kind decides between press and
                // release.
                state.SetKey(*key, pending.kind == WindowEvent::Kind::KEY_DOWN);
            }
            break;
        default:
            break;
        }
    }
    // Without this the next Pump would replay the same events.
    _pending.clear();
}

} // namespace engine
