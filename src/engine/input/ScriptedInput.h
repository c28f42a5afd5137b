#pragma once

#include "engine/input/InputSource.h"
#include "engine/input/Key.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace engine {

struct FrameClock;

// Input played from code, for tests and autoplay: it drives the pointer as a
// thumb does and goes through the same layer as the window. Direct calls act
// when the next frame begins, as a touch landing between two frames would; a
// timeline runs actions at the start of a chosen frame.
class ScriptedInput : public InputSource {
public:
    using Action = std::function<void(ScriptedInput&)>;

    // With the engine's clock, frames are the engine's frame count; without one
    // the source counts its own pumps.
    explicit ScriptedInput(const FrameClock* clock = nullptr) : _clock(clock) {}

    void PressPointer(float x, float y);
    void MovePointer(float x, float y);
    void ReleasePointer();
    void PressKey(Key key);
    void ReleaseKey(Key key);

    // At the start of frame `frame` (the engine's frame count), before its edges
    // are taken; a frame already past runs at the next one. Actions of one frame
    // run in the order they were queued.
    void At(std::int64_t frame, Action action);
    // `frames` frames after the coming one: AfterFrames(0, ...) acts when the next
    // frame begins. Inside a timeline action the coming frame is the one starting.
    void AfterFrames(int frames, Action action);
    // A thumb's drag: down at `from` on `startFrame`, then `steps` equal moves, one
    // per frame, ending on `to`; lifted the frame after when `release` is set.
    void Drag(Vector2 from, Vector2 to, std::int64_t startFrame, int steps, bool release = true);

    // Nothing queued, nothing scheduled.
    bool Idle() const { return _pending.empty() && _timeline.empty(); }

    void Pump(InputState& state, std::int64_t frame) override;

private:
    struct Command {
        enum class Kind { PRESS_POINTER, MOVE_POINTER, RELEASE_POINTER, PRESS_KEY, RELEASE_KEY };
        Kind kind;
        Vector2 position{};
        Key key = Key::COUNT;
    };

    void RunDueActions(std::int64_t frame);
    std::int64_t ComingFrame() const;

    const FrameClock* _clock;
    std::vector<Command> _pending;
    std::multimap<std::int64_t, Action> _timeline;
    std::int64_t _lastPumped = -1;
};

} // namespace engine
