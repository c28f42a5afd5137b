/*
 * Chooses which kind of surface the caller gets. OpenWindow has one way to succeed; OpenOffscreen
 * tries a hidden SDL window first and turns to EGL only when that fails.
 */
#include "engine/platform/RenderSurface.h"

#include "engine/platform/EglSurface.h"
#include "engine/platform/SdlWindow.h"

namespace engine {

Result<std::unique_ptr<RenderSurface>, std::string> RenderSurface::OpenWindow(const WindowRequest& request) {
    auto window = SdlWindow::Open(request, nullptr, false);
    if (!window) {
        return Failure(std::move(window).Error());
    }
    return std::move(window).Value();
}

Result<std::unique_ptr<RenderSurface>, std::string> RenderSurface::OpenOffscreen() {
    auto window = SdlWindow::Open(WindowRequest{}, "offscreen", true);
    if (window) {
        return std::move(window).Value();
    }
    auto surface = EglSurface::Open();
    if (surface) {
        return std::move(surface).Value();
    }
    // Both results still hold their errors here, since only a success is moved from.
    return Failure("no offscreen context: " + window.Error() + "; " + surface.Error());
}

} // namespace engine
