// Runs the render test scene for 60 frames in a window (under a virtual X
// server) or offscreen, presses its button with scripted input on the way and
// writes the last frame as a PNG. The window tests start it as a process of its
// own, because a window needs a display the test runner itself does not have.
//
//     render_probe window|offscreen ASSETS_DIR OUT.png
//
// Prints "clicks N" and "drawn N"; exits 0 once the picture is written.

#include "../ResidentGlDrivers.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/RenderSurface.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/ui/Button.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Frames = 60;
constexpr int PressFrame = 30;
// The button's centre in the test scene, in logical pixels.
constexpr float ButtonX = 540.0f;
constexpr float ButtonY = 300.0f;

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() != 3 || (arguments[0] != "window" && arguments[0] != "offscreen")) {
        std::cerr << "usage: render_probe window|offscreen ASSETS_DIR OUT.png\n";
        return 2;
    }
    const bool window = arguments[0] == "window";
    engine::testing::KeepGlDriversResident();
    engine::WindowRequest request;
    request.width = 540;
    request.height = 960;
    request.vsync = false;
    auto opened = window ? engine::RenderSurface::OpenWindow(request) : engine::RenderSurface::OpenOffscreen();
    if (!opened) {
        std::cerr << "render_probe: " << opened.Error() << "\n";
        return 1;
    }
    std::unique_ptr<engine::RenderSurface> surface = std::move(opened).Value();
    std::cout << "surface " << surface->Description() << "\n";

    int clicks = 0;
    std::int64_t drawn = 0;
    {
        engine::Engine engine;
        engine::EngineRuntime runtime(engine, arguments[1]);
        if (auto settings = runtime.LoadProjectSettings(); !settings) {
            std::cerr << settings.Error().Text() << "\n";
            return 1;
        }
        auto renderer = engine::Renderer::Create(*surface, engine::Renderer::Schedule::EVERY_FRAME);
        if (!renderer) {
            std::cerr << "render_probe: " << renderer.Error() << "\n";
            return 1;
        }
        engine::Renderer& drawing = **renderer;
        engine.AddSystem(std::move(renderer).Value());
        if (auto loaded = runtime.LoadSceneNow("BootScene"); !loaded) {
            std::cerr << loaded.Error().Text() << "\n";
            return 1;
        }
        engine::Button* button = engine::FindFirst<engine::Button>(engine);
        if (button == nullptr) {
            std::cerr << "render_probe: the scene has no button\n";
            return 1;
        }
        button->AddListener([&clicks] { ++clicks; });
        runtime.Scripted().At(PressFrame, [](engine::ScriptedInput& input) { input.PressPointer(ButtonX, ButtonY); });
        runtime.Scripted().At(PressFrame + 1, [](engine::ScriptedInput& input) { input.ReleasePointer(); });

        std::vector<engine::WindowEvent> events;
        for (int frame = 0; frame < Frames; ++frame) {
            events.clear();
            surface->PollEvents(events);
            if (frame == Frames - 1) {
                engine::Screenshot::Capture(arguments[2]);
            }
            // A fixed frame time, so the window and the offscreen run show the same moment.
            engine.Frame(1.0f / 60.0f);
            drawing.Present();
        }
        drawn = drawing.FramesDrawn();
        engine.Quit();
    }
    std::cout << "clicks " << clicks << "\n" << "drawn " << drawn << "\n";
    return engine::Log::ErrorCount() == 0 ? 0 : 1;
}
