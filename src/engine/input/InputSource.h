#pragma once

#include <cstdint>

namespace engine {

class InputState;

// Where input comes from: the window's events, or a script in tests and autoplay.
// Both write the same InputState, so nothing downstream can tell them apart.
class InputSource {
public:
    virtual ~InputSource() = default;

    // At the start of frame `frame`, before the frame's edges are taken: write
    // everything that happened since the previous call.
    virtual void Pump(InputState& state, std::int64_t frame) = 0;
};

} // namespace engine
