/*
 * Chooses the kind of surface behind the common interface. A visible window has a single route,
 * while offscreen tries a hidden SDL window before EGL.
 */
#include "engine/platform/RenderSurface.h"

#include "engine/platform/EglSurface.h"
#include "engine/platform/SdlWindow.h"

namespace engine {

std::unique_ptr<RenderSurface> RenderSurface::OpenWindow(const WindowRequest& request, std::string& error) {
    return SdlWindow::Open(request, nullptr, false, error);
}

std::unique_ptr<RenderSurface> RenderSurface::OpenOffscreen(std::string& error) {
    std::string windowError;
    if (auto window = SdlWindow::Open(WindowRequest{}, "offscreen", true, windowError)) {
        return window;
    }
    // The first reason is kept apart, so error is written only when both attempts fail.
    std::string eglError;
    if (auto surface = EglSurface::Open(eglError)) {
        return surface;
    }
    error = "no offscreen context: " + windowError + "; " + eglError;
    return nullptr;
}

} // namespace engine
