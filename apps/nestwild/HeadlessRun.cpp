/*
 * Plays the game at a fixed time step without a window and answers the process exit status. The
 * frame budget and the screenshot plan are settled first, before the services open the store.
 * Games then run one after another on one shared frame count, each on an engine of its own, until
 * one ends for another reason than a fresh start. The services and the autoplay record outlive the
 * single games, while the engine, its renderer and the offscreen context belong to one game.
 */
#include "HeadlessRun.h"

#include "Autoplay.h"
#include "AutoplayRecord.h"
#include "GameSetup.h"
#include "KillSwitchStore.h"
#include "RunServices.h"
#include "StateHash.h"

#include "engine/base/Log.h"
#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/platform/RenderSurface.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/Renderer.h"

#include <cmath>
#include <iostream>
#include <memory>
#include <optional>

namespace {

constexpr float DefaultSeconds = 10.0f;

std::string SecondsText(float seconds) {
    std::string text = std::to_string(seconds);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

// An offscreen context and the renderer on it. A context that cannot be had
// costs the pictures, not the run.
std::unique_ptr<engine::RenderSurface> OpenOffscreen() {
    auto surface = engine::RenderSurface::OpenOffscreen();
    if (!surface) {
        engine::Log::EngineError("Screenshots: " + surface.Error());
        return nullptr;
    }
    return std::move(surface).Value();
}

// A renderer that cannot be created is logged and left out, and the run goes on without pictures.
void AttachRenderer(engine::Engine& engine, engine::RenderSurface& surface) {
    auto renderer = engine::Renderer::Create(surface, engine::Renderer::Schedule::FRAMES_WITH_CAPTURES);
    if (!renderer) {
        engine::Log::EngineError("Screenshots: " + renderer.Error());
        return;
    }
    engine.AddSystem(std::move(renderer).Value());
}

} // namespace

int HeadlessRun::FrameBudget() const {
    if (_options.frames) {
        return *_options.frames;
    }
    const float seconds = _options.seconds.value_or(DefaultSeconds);
    // Rounds up, so a started frame counts whole: 0.02 s is 1.2 frames and gives 2. The small
    // subtraction keeps a quotient that lands a hair above a whole number from adding a frame, so
    // 10 s stays at 600.
    return static_cast<int>(std::ceil(seconds / FrameTime - 1e-4f));
}

std::int64_t HeadlessRun::FrameAt(float seconds) {
    // The same rounding as in FrameBudget, so moments and the end of the run compare exactly: 2.5
    // s is frame 150, and 0 s is frame 0.
    return static_cast<std::int64_t>(std::ceil(seconds / FrameTime - 1e-4f));
}

bool HeadlessRun::PlanScreenshots(int frames, std::multimap<std::int64_t, std::string>& plan) const {
    for (const TimedScreenshot& shot : _options.screenshots) {
        const std::int64_t frame = FrameAt(shot.seconds);
        // Frames count from 0, so a run of 600 ends with frame 599, and a picture at 10 s, which
        // is frame 600, is refused.
        if (frame >= frames) {
            engine::Log::EngineError("--screenshot-at " + SecondsText(shot.seconds) + ": the run ends at " +
                                     SecondsText(static_cast<float>(frames) * FrameTime) + " s");
            return false;
        }
        plan.emplace(frame, shot.path);
    }
    return true;
}

int HeadlessRun::Run() {
    const int frames = FrameBudget();
    std::multimap<std::int64_t, std::string> screenshots;
    if (!PlanScreenshots(frames, screenshots)) {
        // Status 2 stands for a request that cannot be met, 1 for a run that failed.
        return 2;
    }
    RunServices services(_options);
    if (!services.Ready()) {
        return 1;
    }
    // The record spans the whole run, so a developer wipe does not lose what came before it.
    std::optional<AutoplayRecord> record;
    if (_options.autoplay) {
        record.emplace(_out, FrameTime);
    }
    // A developer wipe ends one game and starts the next on the same frame count.
    int frame = 0;
    // Starts as a fresh start so that the loop is entered for the first game.
    Ending ending = Ending::FRESH_START;
    while (ending == Ending::FRESH_START) {
        ending = RunGame(services, screenshots, frames, frame, record ? &*record : nullptr);
        if (ending == Ending::FRESH_START) {
            // RunGame has returned, so the old engine is already destroyed and can write nothing
            // after the wipe.
            GameSetup::PrepareFreshStart();
        }
    }
    if (ending == Ending::FAILED) {
        return 1;
    }
    if (record && _options.timelinePath) {
        if (auto written = record->Write(*_options.timelinePath); !written) {
            engine::Log::EngineError(written.Error());
            return 1;
        }
    }
    return 0;
}

HeadlessRun::Ending HeadlessRun::RunGame(RunServices& services,
                                         const std::multimap<std::int64_t, std::string>& screenshots, int frames,
                                         int& frame, AutoplayRecord* record) {
    Ending ending = Ending::DONE;
    // The context outlives the engine, whose renderer frees its GL objects in it.
    std::unique_ptr<engine::RenderSurface> surface = screenshots.empty() ? nullptr : OpenOffscreen();
    engine::Engine engine;
    GameSetup setup(engine, _options);
    if (surface) {
        AttachRenderer(engine, *surface);
    }
    std::optional<Autoplay> autoplay;
    if (_options.autoplay) {
        autoplay.emplace(engine, setup.Runtime().Scripted(), _out);
    }
    if (!setup.Start()) {
        ending = Ending::FAILED;
    }
    // The step also runs after a frame that asked for a fresh start: a wipe during frame 99 lets
    // the next game begin at 100, so no frame number is played twice.
    for (; ending == Ending::DONE && frame < frames; ++frame) {
        auto [first, last] = screenshots.equal_range(frame);
        for (auto it = first; it != last; ++it) {
            engine::Screenshot::Capture(it->second);
        }
        if (autoplay) {
            autoplay->BeforeFrame();
        }
        // Armed before the frame runs, so a commit inside this very frame already kills. One exact
        // match is enough, because the switch lives in the services and stays armed across a fresh
        // start.
        if (services.KillSwitch() != nullptr && _options.killAtFrame == frame) {
            services.KillSwitch()->Arm();
        }
        engine.Frame(FrameTime);
        if (autoplay) {
            autoplay->AfterFrame();
            // Needs no null check: the record and the autoplay both exist exactly when --autoplay
            // is set.
            record->AfterFrame(engine, autoplay->Idle());
        }
        // Already logged where it happened; a half-built park does not run on.
        if (!engine.LoadFailure().empty()) {
            ending = Ending::FAILED;
        } else if (engine::App::TakeFreshStartRequest()) {
            ending = Ending::FRESH_START;
        } else if (record != nullptr && _options.untilComplete && record->ParkComplete()) {
            // The break skips the loop's own step, so the frame just played is counted here.
            ++frame;
            break;
        }
    }
    if (ending == Ending::DONE && record != nullptr) {
        record->Finish(engine);
    }
    if (ending == Ending::DONE && _options.stateHash) {
        _finalStateHash = StateHash::OfGame(engine).Hex();
        _out << "state-hash " << *_finalStateHash << "\n";
    }
    // Armed, and nothing was committed after: the kill comes where the run ends.
    if (ending != Ending::FRESH_START && services.KillSwitch() != nullptr && services.KillSwitch()->IsArmed()) {
        // Comes before Quit, so nothing the game would save while quitting reaches the store.
        KillSwitchStore::Kill();
    }
    engine.Quit();
    return ending;
}
