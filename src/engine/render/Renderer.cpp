/*
 * Draws each frame as the world first and the UI over it, both into one framebuffer, so that
 * captures and the window copy come from the same pixels. Create builds and initialises the
 * renderer, and Render then runs the passes in a fixed order and writes queued captures last, once
 * the UI is in the picture. The passes share the framebuffer and the timings, which split each
 * pass into the renderer's own work and GL submission. Present is a separate step that copies
 * whatever was drawn last.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Log.h"
#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/PngFile.h"
#include "engine/platform/RenderSurface.h"
#include "engine/platform/ViewportFit.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/ElementSpace.h"
#include "engine/render/FrameTarget.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/render/MeshPass.h"
#include "engine/render/UiPainter.h"
#include "engine/render/WorldDrawList.h"
#include "engine/ui/Camera.h"

#include <epoxy/gl.h>
#include <glm/geometric.hpp>

#include <chrono>

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    // The double-based duration keeps fractions, so 1500 microseconds come out as 1.5.
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The sun of a scene that has none: from above, a little from the left and behind.
Lighting DefaultLighting() {
    Lighting lighting;
    // Lighting expects a unit vector and this one is about 1.007 long, hence the normalize. Colour
    // and ambient keep the struct's defaults, white and 0.45.
    lighting.direction = glm::normalize(Vector3{0.3f, -0.85f, 0.45f});
    return lighting;
}

Lighting SceneLighting() {
    const DirectionalLight* light = DirectionalLight::Active();
    if (light == nullptr) {
        return DefaultLighting();
    }
    Lighting lighting;
    lighting.direction = light->Direction();
    const Color colour = light->GetColor();
    // Intensity is folded into the colour, so channels may exceed 1: (1, 0.5, 0) at intensity 2
    // becomes (2, 1, 0). Alpha is dropped.
    lighting.colour = Vector3{colour.r, colour.g, colour.b} * light->Intensity();
    lighting.ambient = light->Ambient();
    return lighting;
}

} // namespace

Result<std::unique_ptr<Renderer>, std::string> Renderer::Create(RenderSurface& surface, Schedule schedule) {
    // The constructor only stores its arguments; everything that can fail happens in Initialise,
    // and on failure the unique_ptr destroys the partly built renderer.
    std::unique_ptr<Renderer> renderer(new Renderer(surface, schedule));
    if (Result<void, std::string> initialised = renderer->Initialise(); !initialised) {
        return Failure(std::move(initialised).Error());
    }
    return renderer;
}

Renderer::Renderer(RenderSurface& surface, Schedule schedule) : _surface(surface), _schedule(schedule) {}

Result<void, std::string> Renderer::Initialise() {
    _surface.MakeCurrent();
    // epoxy packs the version as major * 10 + minor, so 33 is 3.3, and a 2.1 context (21) is
    // reported by the division and remainder as "2.1".
    if (epoxy_gl_version() < 33) {
        return Failure("the renderer needs OpenGL 3.3, the context offers " + std::to_string(epoxy_gl_version() / 10) +
                       "." + std::to_string(epoxy_gl_version() % 10));
    }
    _target = std::make_unique<FrameTarget>(Screen::Width(), Screen::Height());
    if (!_target->Complete()) {
        return Failure("cannot make a " + std::to_string(Screen::Width()) + " x " + std::to_string(Screen::Height()) +
                       " framebuffer to draw into");
    }
    _meshes = std::make_unique<MeshPass>();
    if (Result<void, std::string> created = _meshes->Create(); !created) {
        return created;
    }
    _world = std::make_unique<WorldDrawList>();
    _gui = std::make_unique<ImGuiLayer>(NESTWILD_FONT_FILE, true);
    // The painter keeps a reference to the layer's font library, so `_gui` must be made first and
    // outlive `_ui`; the member order in the class destroys them the right way round.
    _ui = std::make_unique<UiPainter>(_gui->Fonts());
    // Registered last, so a failed Initialise never leaves a dying renderer as the taker.
    Screenshot::SetTaker(this);
    return {};
}

Renderer::~Renderer() {
    // Another taker may have been set since; only this renderer's own registration is withdrawn.
    if (Screenshot::Taker() == this) {
        Screenshot::SetTaker(nullptr);
    }
}

void Renderer::RequestCapture(std::string path) {
    _captures.push_back(std::move(path));
}

void Renderer::Render() {
    // A skipped frame leaves the timings, the frame count and the last picture untouched.
    if (_schedule == Schedule::FRAMES_WITH_CAPTURES && _captures.empty()) {
        return;
    }
    if (App::IsDevMode() && Input::GetKeyDown(DevSceneBrowser::ToggleKey)) {
        _browser.Toggle();
    }
    // The passes add to these fields, so they must start from zero.
    _timings = RenderTimings{};
    DrawWorld();
    DrawUi();
    ++_framesDrawn;
    TakeCaptures();
}

void Renderer::DrawWorld() {
    const auto gatherStart = Clock::now();
    _world->Collect();
    // Counts what was gathered, even when no camera is there to draw it.
    _timings.instances = static_cast<int>(_world->InstanceCount());
    const Camera* camera = Camera::Rendering();
    Matrix4x4 viewProjection{1.0f};
    if (camera != nullptr) {
        viewProjection = camera->ProjectionMatrix() * camera->ViewMatrix();
    }
    const Lighting lighting = SceneLighting();
    _timings.ownMs += MillisecondsSince(gatherStart);

    const auto submitStart = Clock::now();
    _target->Bind();
    // glClear obeys the scissor box and the depth mask, so leftover state from earlier drawing
    // could keep parts of the old colour or depth.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(Sky.r, Sky.g, Sky.b, Sky.a);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without a camera the world is just the sky colour, and the UI is still drawn over it.
    if (camera != nullptr) {
        _meshes->Draw(*_world, viewProjection, lighting);
    }
    _timings.submitMs += MillisecondsSince(submitStart);
}

void Renderer::DrawUi() {
    const auto layoutStart = Clock::now();
    _ui->Collect();
    for (int size : _ui->FontSizes()) {
        _gui->RequireFontSize(size);
    }
    _gui->BeginFrame(IsAttached() ? GetEngine().Time().UnscaledDeltaTime() : 0.0f);
    const Camera* camera = Camera::Rendering();
    CameraView view;
    if (camera != nullptr) {
        view = CameraView::Of(*camera);
    }
    _ui->Paint(_gui->Background(), camera != nullptr ? &view : nullptr);
    _ui->PaintJoysticks(_gui->Background());
    if (App::IsDevMode() && IsAttached()) {
        _browser.Draw(GetEngine());
    }
    _timings.ownMs += MillisecondsSince(layoutStart);

    const auto submitStart = Clock::now();
    _target->Bind();
    _gui->EndFrame();
    _timings.submitMs += MillisecondsSince(submitStart);
}

void Renderer::TakeCaptures() {
    if (_captures.empty()) {
        return;
    }
    const auto start = Clock::now();
    // One read serves every queued path. A failed write is logged and the rest go on; the queue is
    // then emptied, so failures are not retried.
    _target->Read(_pixels);
    for (const std::string& path : _captures) {
        if (auto failure = WritePng(path, _target->Width(), _target->Height(), _pixels)) {
            Log::EngineError("Screenshot: '" + path + "' not written: " + *failure);
        } else {
            Log::EngineInfo("Screenshot: " + path);
        }
    }
    _captures.clear();
    _timings.captureMs = MillisecondsSince(start);
}

void Renderer::ReadFrame(std::vector<std::uint8_t>& pixels) const {
    _target->Read(pixels);
}

void Renderer::Present() {
    const int width = _surface.DrawableWidth();
    const int height = _surface.DrawableHeight();
    if (_surface.IsOffscreen() || width <= 0 || height <= 0) {
        return;
    }
    _target->BlitToWindow(ViewportFit(Screen::Width(), Screen::Height(), width, height), width, height);
    _surface.Present();
}

} // namespace engine
