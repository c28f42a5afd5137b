#pragma once

#include "engine/base/Result.h"
#include "engine/platform/WindowEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// What a window asks for. A size of 0 × 0 means the logical portrait screen
// scaled to fit the desktop.
struct WindowRequest {
    int width = 0;
    int height = 0;
    std::string title = "Nestwild";
    bool vsync = true;
};

// A current OpenGL 3.3 core context and the place its frames go: a window on the
// desktop, or nowhere at all (offscreen, so that screenshots work with no display).
// The renderer draws into a framebuffer of its own either way; only Present differs.
class RenderSurface {
public:
    virtual ~RenderSurface() = default;

    // A resizable window, or an error naming what was asked for and why it failed.
    static Result<std::unique_ptr<RenderSurface>, std::string> OpenWindow(const WindowRequest& request);
    // No window: the window library's offscreen driver with a hidden window, or,
    // when that gives no context, an EGL surfaceless context. The error names both
    // attempts.
    static Result<std::unique_ptr<RenderSurface>, std::string> OpenOffscreen();

    // Makes this surface's context the one GL calls go to (a process may hold
    // more than one, as tests do).
    virtual void MakeCurrent() = 0;
    // The size Present shows, in pixels; 0 × 0 offscreen or while minimised.
    virtual int DrawableWidth() const = 0;
    virtual int DrawableHeight() const = 0;
    // Shows the default framebuffer (waits for vsync where it is on); nothing offscreen.
    virtual void Present() = 0;
    // Appends what happened to the window since the last call; nothing offscreen.
    virtual void PollEvents(std::vector<WindowEvent>& events) = 0;
    virtual bool IsOffscreen() const = 0;
    // How the context was made and what runs it, for the start-up line.
    virtual std::string Description() const = 0;
};

} // namespace engine
