#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/input/InputSource.h"

#include <memory>
#include <utility>
#include <vector>

namespace engine {

struct FrameClock;

// Feeds Input once per frame: every source writes what happened since the last
// frame, then the frame's edges are taken before step 1, so OnStart, the pointer
// routing of step 3 and OnUpdate all read the same presses. The edges are cleared
// in step 10. Each engine starts with nothing held.
class InputSystem : public EngineSystem {
public:
    // Sources are pumped with the frame count of `clock`, the engine's.
    explicit InputSystem(const FrameClock& clock);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    template <class Source, class... Args> Source& AddSource(Args&&... args) {
        auto source = std::make_unique<Source>(std::forward<Args>(args)...);
        Source& added = *source;
        _sources.push_back(std::move(source));
        return added;
    }

    void BeginFrame() override;
    void EndFrame() override;

private:
    const FrameClock& _clock;
    std::vector<std::unique_ptr<InputSource>> _sources;
};

} // namespace engine
