#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class ViewportFit;

// The framebuffer every frame is drawn into: colour and depth at the logical
// screen's size, whatever shows it. The window gets a scaled copy (a blit), and
// screenshots read this, never the window: the default framebuffer differs
// from an offscreen one in a few pixels under the software rasteriser, while
// every framebuffer object gives the same picture on every kind of context.
class FrameTarget {
public:
    FrameTarget(int width, int height);
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    bool Complete() const { return _complete; }
    int Width() const { return _width; }
    int Height() const { return _height; }

    // Draws go here from now on, over the whole target.
    void Bind() const;
    // A scaled copy into the window's framebuffer at `fit`, with black bars around.
    void BlitToWindow(const ViewportFit& fit, int windowWidth, int windowHeight) const;
    // RGBA bytes, bottom row first.
    void Read(std::vector<std::uint8_t>& pixels) const;

private:
    int _width;
    int _height;
    unsigned _framebuffer = 0;
    unsigned _colour = 0;
    unsigned _depth = 0;
    bool _complete = false;
};

} // namespace engine
