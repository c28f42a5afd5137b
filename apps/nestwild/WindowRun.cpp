/*
 * Plays the game in a window, with a new engine for each game. Run sets up what outlives a single
 * game, the services and the window, and calls RunGame again after each fresh start. RunGame
 * builds the engine, renderer and input source, then loops: poll events, fit the viewport, deliver
 * input, take due screenshots, step the engine, present. The frame counter belongs to Run and is
 * passed by reference, so the frame budget covers the games together, not each one.
 */
#include "WindowRun.h"

#include "GameSetup.h"
#include "RunServices.h"

#include "engine/base/Log.h"
#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/WindowInput.h"
#include "engine/platform/RenderSurface.h"
#include "engine/platform/Screenshot.h"
#include "engine/platform/ViewportFit.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A frame that took longer than this (the window dragged, the machine asleep)
// counts as this long: the park does not leap ahead after a stall.
constexpr float LongestFrame = 0.25f;
// The first frame has no earlier one to be measured against, so it gets a fixed length.
constexpr float FirstFrame = 1.0f / 60.0f;

// Whether the window was closed.
bool Deliver(const std::vector<engine::WindowEvent>& events, engine::WindowInput& input, engine::Renderer& renderer) {
    bool quit = false;
    for (const engine::WindowEvent& event : events) {
        switch (event.kind) {
        case engine::WindowEvent::Kind::QUIT:
            // No early return: the events after this one in the batch are still delivered.
            quit = true;
            break;
        case engine::WindowEvent::Kind::TEXT:
            renderer.Gui().AddText(event.text);
            break;
        case engine::WindowEvent::Kind::WHEEL:
            renderer.Gui().AddWheel(event.y);
            break;
        default:
            input.Push(event);
            break;
        }
    }
    return quit;
}

} // namespace

int WindowRun::Run() {
    // Declared before the window and the engines, so it is destroyed after them.
    RunServices services(_options);
    if (!services.Ready()) {
        return 1;
    }
    engine::WindowRequest request;
    if (_options.windowSize) {
        request.width = _options.windowSize->first;
        request.height = _options.windowSize->second;
    }
    request.vsync = _options.vsync;
    auto opened = engine::RenderSurface::OpenWindow(request);
    if (!opened) {
        engine::Log::EngineError("Window: " + opened.Error());
        return 1;
    }
    std::unique_ptr<engine::RenderSurface> window = std::move(opened).Value();
    engine::Log::EngineInfo("Window: " + window->Description());

    // A developer wipe ends one game and starts the next in the same window.
    std::int64_t frame = 0;
    for (;;) {
        const Ending ending = RunGame(*window, frame);
        if (ending != Ending::FRESH_START) {
            return ending == Ending::FAILED ? 1 : 0;
        }
        // RunGame has returned, so the old engine is already gone and the next one is not yet
        // built.
        GameSetup::PrepareFreshStart();
    }
}

WindowRun::Ending WindowRun::RunGame(engine::RenderSurface& window, std::int64_t& frame) {
    Ending ending = Ending::DONE;
    engine::Engine engine;
    GameSetup setup(engine, _options);
    auto created = engine::Renderer::Create(window, engine::Renderer::Schedule::EVERY_FRAME);
    if (!created) {
        engine::Log::EngineError("Window: " + created.Error());
        return Ending::FAILED;
    }
    // Taken before the next line moves the owning pointer into the engine.
    engine::Renderer& renderer = **created;
    engine.AddSystem(std::move(created).Value());
    engine::WindowInput& input = engine.FindSystem<engine::InputSystem>()->AddSource<engine::WindowInput>();
    // No return here: the loop condition fails at once and engine.Quit() below still runs.
    if (!setup.Start()) {
        ending = Ending::FAILED;
    }
    // A missing limit becomes the largest value, so the loop condition needs no special case.
    const std::int64_t frameBudget = _options.frames ? *_options.frames : std::numeric_limits<std::int64_t>::max();
    const double secondsBudget = _options.seconds ? *_options.seconds : std::numeric_limits<double>::infinity();
    std::vector<TimedScreenshot> pending = _options.screenshots;
    std::vector<engine::WindowEvent> events;
    float frameTime = FirstFrame;
    auto last = Clock::now();
    // The ending stays DONE while the game plays on. With a budget of 3, frames 0, 1 and 2 are
    // played. The frame that asks for a fresh start is counted too: if it is frame 9, the next
    // game begins at 10.
    for (; ending == Ending::DONE && frame < frameBudget && engine.Time().UnscaledSinceStart() < secondsBudget;
         ++frame) {
        events.clear();
        window.PollEvents(events);
        input.SetViewport(engine::ViewportFit(engine::Screen::Width(), engine::Screen::Height(), window.DrawableWidth(),
                                              window.DrawableHeight()));
        if (Deliver(events, input, renderer)) {
            break;
        }
        // A picture is due once its moment is at most 0.1 ms ahead of the clock, so one set for
        // 2.0 s is taken at 1.99995 s. Returning true drops it from the list, so it is taken once
        // per game.
        std::erase_if(pending, [&engine](const TimedScreenshot& shot) {
            if (shot.seconds > engine.Time().UnscaledSinceStart() + 1e-4) {
                return false;
            }
            engine::Screenshot::Capture(shot.path);
            return true;
        });
        engine.Frame(frameTime);
        if (!engine.LoadFailure().empty()) {
            ending = Ending::FAILED;
            break;
        }
        // Asked after the step and without a break, so this last frame is still presented before
        // the loop ends.
        if (engine::App::TakeFreshStartRequest()) {
            ending = Ending::FRESH_START;
        }
        renderer.Present();
        // Read after Present, so the time spent showing the frame counts too. After a stall of 2 s
        // the next step is 0.25 s, and the rest is dropped because last moves to now.
        const auto now = Clock::now();
        frameTime = std::min(std::chrono::duration<float>(now - last).count(), LongestFrame);
        last = now;
    }
    engine.Quit();
    return ending;
}
