#pragma once

#include "engine/base/Result.h"
#include "engine/core/EngineSystem.h"
#include "engine/math/Color.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/DevSceneBrowser.h"
#include "engine/render/RenderTimings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class FrameTarget;
class ImGuiLayer;
class MeshPass;
class RenderSurface;
class UiPainter;
class WorldDrawList;

// Step 9 of the frame: the world through the rendering camera (shapes with
// their primitive meshes, ground sprites, particles, all under one sun), then
// the UI over it (canvases in draw order, the held joystick, in dev mode the
// scene browser), all into a framebuffer of the logical screen's size. The window
// gets a scaled copy of that on Present; screenshots are read from it, so a
// window and an offscreen run give the same picture.
//
// It also takes the screenshots: a capture asked for during a frame is written
// once that frame is drawn. Offscreen runs may draw only the frames that take a
// picture: drawing is stateless, so such a frame looks as it would in a window.
class Renderer final : public EngineSystem, public ScreenshotTaker {
public:
    enum class Schedule { EVERY_FRAME, FRAMES_WITH_CAPTURES };

    // Needs `surface`'s context current; fails with the reason when the GL objects
    // cannot be made. The surface outlives the renderer.
    static Result<std::unique_ptr<Renderer>, std::string> Create(RenderSurface& surface, Schedule schedule);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void Render() override;
    // A scaled copy of the last frame into the window, then the window's swap;
    // nothing offscreen or while the window has no size.
    void Present();
    void RequestCapture(std::string path) override;

    ImGuiLayer& Gui() { return *_gui; }
    DevSceneBrowser& Browser() { return _browser; }
    const RenderTimings& LastTimings() const { return _timings; }
    std::int64_t FramesDrawn() const { return _framesDrawn; }
    // The last frame drawn: RGBA, bottom row first, at the logical screen's size.
    void ReadFrame(std::vector<std::uint8_t>& pixels) const;

    // What shows where no shape is.
    static constexpr Color Sky{0.55f, 0.78f, 0.93f, 1.0f};

private:
    Renderer(RenderSurface& surface, Schedule schedule);
    Result<void, std::string> Initialise();
    void DrawWorld();
    void DrawUi();
    void TakeCaptures();

    RenderSurface& _surface;
    Schedule _schedule;
    std::unique_ptr<FrameTarget> _target;
    std::unique_ptr<MeshPass> _meshes;
    std::unique_ptr<WorldDrawList> _world;
    std::unique_ptr<ImGuiLayer> _gui;
    std::unique_ptr<UiPainter> _ui;
    DevSceneBrowser _browser;
    std::vector<std::string> _captures;
    std::vector<std::uint8_t> _pixels;
    RenderTimings _timings;
    std::int64_t _framesDrawn = 0;
};

} // namespace engine
