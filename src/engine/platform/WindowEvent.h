#pragma once

#include <string>

namespace engine {

// Something the player did to the window, in words of our own rather than the
// window library's, so input and the HUD never see that library.
struct WindowEvent {
    enum class Kind {
        QUIT,         // the window was closed
        POINTER_DOWN, // the primary button or the first finger went down
        POINTER_MOVE,
        POINTER_UP,
        KEY_DOWN, // `key` holds the key's lower-case name ("a", "left shift", "up")
        KEY_UP,
        TEXT,  // `text` holds typed UTF-8 (for text fields of the dev tools)
        WHEEL, // `y` holds the scroll steps, up positive
    };

    Kind kind = Kind::QUIT;
    // Pointer position as a fraction of the window, from its upper left corner:
    // the same for mouse and touch, whatever the window's pixel density.
    float x = 0.0f;
    float y = 0.0f;
    std::string key;
    std::string text;
};

} // namespace engine
