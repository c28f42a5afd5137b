#pragma once

#include "engine/input/InputSource.h"
#include "engine/platform/ViewportFit.h"
#include "engine/platform/WindowEvent.h"

#include <vector>

namespace engine {

// The window's events as input: the primary pointer (left mouse button or first
// finger) and the keys, written into the same layer scripted play writes into,
// so the game cannot tell a player from a script. Pointer positions are mapped
// from the window onto the logical screen through the window's letterbox.
class WindowInput : public InputSource {
public:
    // How the logical screen sits in the window now; events pushed after this use it.
    void SetViewport(const ViewportFit& fit) { _fit = fit; }
    // Text and wheel events are the dev tools' business and are ignored here.
    void Push(const WindowEvent& event);

    void Pump(InputState& state, std::int64_t frame) override;

private:
    struct Pending {
        WindowEvent::Kind kind;
        PicturePoint point;
        std::string key;
    };

    ViewportFit _fit{1, 1, 1, 1};
    std::vector<Pending> _pending;
};

} // namespace engine
