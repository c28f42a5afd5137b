#pragma once

#include "engine/base/Result.h"
#include "engine/platform/RenderSurface.h"

#include <memory>
#include <string>

namespace engine {

// An OpenGL 3.3 core context on Mesa's surfaceless EGL platform: no display, no
// window, no surface; everything is drawn into framebuffer objects.
class EglSurface final : public RenderSurface {
public:
    static Result<std::unique_ptr<EglSurface>, std::string> Open();
    ~EglSurface() override;
    EglSurface(const EglSurface&) = delete;
    EglSurface& operator=(const EglSurface&) = delete;

    void MakeCurrent() override;
    int DrawableWidth() const override { return 0; }
    int DrawableHeight() const override { return 0; }
    void Present() override {}
    void PollEvents(std::vector<WindowEvent>& /*events*/) override {}
    bool IsOffscreen() const override { return true; }
    std::string Description() const override;

private:
    EglSurface(void* display, void* context) : _display(display), _context(context) {}

    void* _display;
    void* _context;
};

} // namespace engine
