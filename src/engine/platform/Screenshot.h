#pragma once

#include <string>

namespace engine {

// Who takes the pictures: the renderer, once the current frame is drawn.
class ScreenshotTaker {
public:
    virtual ~ScreenshotTaker() = default;
    virtual void RequestCapture(std::string path) = 0;
};

// Developer screenshots. Capture asks for a PNG of the current frame; the
// picture is taken once this frame has been drawn, so everything the frame's
// updates changed is on it. The path is relative to the working directory and
// missing folders are created. A picture that cannot be written costs one error
// line and nothing else: the game goes on.
class Screenshot {
public:
    static void Capture(const std::string& path);

    // The renderer installs itself while it exists; null when nothing draws.
    static void SetTaker(ScreenshotTaker* taker);
    static ScreenshotTaker* Taker();
};

} // namespace engine
