/*
 * Plays scripted input by queueing commands and replaying them into the InputState at each Pump.
 * Timeline actions call the same public methods as direct callers, so Pump runs the due ones
 * before it replays the queue, and their commands land in the same frame, after those queued
 * directly. AfterFrames and Drag both schedule through At.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/core/FrameClock.h"
#include "engine/input/InputState.h"

namespace engine {

void ScriptedInput::PressPointer(float x, float y) {
    // Key::COUNT only fills the key field; Pump does not read it for pointer commands.
    _pending.push_back({Command::Kind::PRESS_POINTER, Vector2{x, y}, Key::COUNT});
}

void ScriptedInput::MovePointer(float x, float y) {
    _pending.push_back({Command::Kind::MOVE_POINTER, Vector2{x, y}, Key::COUNT});
}

void ScriptedInput::ReleasePointer() {
    _pending.push_back({Command::Kind::RELEASE_POINTER, Vector2{}, Key::COUNT});
}

void ScriptedInput::PressKey(Key key) {
    _pending.push_back({Command::Kind::PRESS_KEY, Vector2{}, key});
}

void ScriptedInput::ReleaseKey(Key key) {
    _pending.push_back({Command::Kind::RELEASE_KEY, Vector2{}, key});
}

void ScriptedInput::At(std::int64_t frame, Action action) {
    // A multimap places equal keys after the existing ones, which keeps one frame's actions in
    // queueing order.
    _timeline.emplace(frame, std::move(action));
}

std::int64_t ScriptedInput::ComingFrame() const {
    // Between frames the engine's count already names the coming frame; the
    // source may also be driven without an engine (then it counts its own pumps).
    if (_clock != nullptr) {
        return _clock->frame;
    }
    // Before the first Pump _lastPumped is -1, so the coming frame is 0.
    return _lastPumped + 1;
}

void ScriptedInput::AfterFrames(int frames, Action action) {
    At(ComingFrame() + frames, std::move(action));
}

void ScriptedInput::Drag(Vector2 from, Vector2 to, std::int64_t startFrame, int steps, bool release) {
    At(startFrame, [from](ScriptedInput& input) { input.PressPointer(from.x, from.y); });
    for (int step = 1; step <= steps; ++step) {
        // Each point is computed from the endpoints, so rounding does not build up. From x 0 to
        // 100 in 4 steps starting at frame 10: press on 10, moves to 25, 50, 75 and 100 on 11 to
        // 14, release on 15. With 0 steps the loop and its division are skipped.
        const Vector2 point = from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps));
        At(startFrame + step, [point](ScriptedInput& input) { input.MovePointer(point.x, point.y); });
    }
    if (release) {
        At(startFrame + steps + 1, [](ScriptedInput& input) { input.ReleasePointer(); });
    }
}

void ScriptedInput::RunDueActions(std::int64_t frame) {
    // An action may schedule more for this same frame (a Drag starting now), so
    // keep going until nothing due is left.
    while (!_timeline.empty() && _timeline.begin()->first <= frame) {
        // Moved out and erased before the call, because the action may schedule an entry that
        // sorts ahead of this one, and begin() would then name the wrong one.
        Action action = std::move(_timeline.begin()->second);
        _timeline.erase(_timeline.begin());
        action(*this);
    }
}

void ScriptedInput::Pump(InputState& state, std::int64_t frame) {
    _lastPumped = frame;
    RunDueActions(frame);
    for (const Command& command : _pending) {
        switch (command.kind) {
        case Command::Kind::PRESS_POINTER:
            state.PressPointer(command.position);
            break;
        case Command::Kind::MOVE_POINTER:
            state.MovePointer(command.position);
            break;
        case Command::Kind::RELEASE_POINTER:
            state.ReleasePointer();
            break;
        case Command::Kind::PRESS_KEY:
            state.SetKey(command.key, true);
            break;
        case Command::Kind::RELEASE_KEY:
            state.SetKey(command.key, false);
            break;
        }
    }
    _pending.clear();
}

} // namespace engine
