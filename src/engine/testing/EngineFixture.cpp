/*
 * Gives each test its own engine and checks the captured log when it ends. SetUp and Restart both
 * go through StartEngine, which replays the registered start callbacks, and TearDown and Restart
 * through StopEngine, which runs the stop callbacks. The preferences store belongs to the fixture
 * rather than the engine, so saved values survive a Restart within one test.
 */
#include "engine/testing/EngineFixture.h"

#include "engine/base/Haptics.h"
#include "engine/base/NumberFormat.h"
#include "engine/base/Random.h"
#include "engine/core/App.h"
#include "engine/input/Input.h"

#include <cmath>

namespace engine::testing {

namespace {

std::vector<std::function<void()>>& StaticResets() {
    // A function-local static is built on first use, so a reset can be registered even during
    // static initialisation of another source file.
    static std::vector<std::function<void()>> resets;
    return resets;
}

std::vector<std::string> LinesOf(LogChannel channel) {
    std::vector<std::string> lines;
    for (const LogLine& line : Log::Captured()) {
        if (line.channel == channel) {
            lines.push_back(line.text);
        }
    }
    return lines;
}

} // namespace

void EngineFixture::AddStaticReset(std::function<void()> reset) {
    StaticResets().push_back(std::move(reset));
}

void EngineFixture::ResetStatics() {
    for (auto& reset : StaticResets()) {
        reset();
    }
    App::Reset();
    Haptics::ClearRecorded();
    Input::Reset();
    NumberFormat::SetCulture("");
}

void EngineFixture::SetUp() {
    Log::SetConsoleOutput(false);
    Log::StartCapture();
    Random::Seed(12345);
    ResetStatics();
    // Dev mode is a fact of the process, kept across restarts, but not across tests.
    App::SetDevMode(false);
    _preferences = std::make_unique<MemoryPreferencesStore>();
    StartEngine();
}

void EngineFixture::TearDown() {
    // Stopping comes before the log check, so errors logged by stop callbacks or by the engine's
    // shutdown also fail the test.
    StopEngine();
    ResetStatics();
    std::vector<std::string> unexpected;
    for (const LogLine& line : Log::Captured()) {
        if (line.level == LogLevel::ERROR) {
            unexpected.push_back(line.text);
        }
    }
    EXPECT_TRUE(unexpected.empty()) << "unexpected error line: " << (unexpected.empty() ? "" : unexpected.front());
    Log::StopCapture();
    Log::SetConsoleOutput(true);
    // App was given a raw pointer, so it is cleared before the fixture frees the store.
    App::SetPreferences(nullptr);
}

void EngineFixture::UsePreferences(std::unique_ptr<PreferencesStore> store) {
    _preferences = std::move(store);
    App::SetPreferences(_preferences.get());
}

void EngineFixture::StartEngine() {
    // Set before the Engine is constructed, so the store is already in place for its constructor
    // and the start callbacks.
    App::SetPreferences(_preferences.get());
    _engine = std::make_unique<Engine>();
    for (auto& setUp : _setUps) {
        setUp(*_engine);
    }
}

void EngineFixture::StopEngine() {
    // Newest first, so what was built on top of something else goes before it. The callbacks stay
    // in the list and run again at the next stop.
    for (auto it = _tearDowns.rbegin(); it != _tearDowns.rend(); ++it) {
        (*it)();
    }
    if (_engine) {
        _engine->Quit();
        _engine.reset();
    }
}

void EngineFixture::OnEngineStarted(std::function<void(Engine&)> setUp) {
    // The engine from SetUp is already running, so the callback is run at once; storing it makes
    // each Restart repeat it.
    setUp(*_engine);
    _setUps.push_back(std::move(setUp));
}

void EngineFixture::OnEngineStopping(std::function<void()> tearDown) {
    _tearDowns.push_back(std::move(tearDown));
}

void EngineFixture::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        _engine->Frame(_frameTime);
    }
}

void EngineFixture::RunSeconds(float seconds) {
    // The small subtraction absorbs float error: 0.5 s at 1/60 s is 30 frames even if the quotient
    // lands just above 30, while 0.51 s gives 30.6 and rounds up to 31.
    RunFrames(static_cast<int>(std::ceil(seconds / _frameTime - 1e-4f)));
}

void EngineFixture::Restart() {
    StopEngine();
    ResetStatics();
    StartEngine();
}

std::vector<std::string> EngineFixture::GameLines() const {
    return LinesOf(LogChannel::GAME);
}
std::vector<std::string> EngineFixture::EngineLines() const {
    return LinesOf(LogChannel::ENGINE);
}

std::vector<std::string> EngineFixture::TakeErrors() {
    std::vector<std::string> errors;
    std::vector<LogLine> kept;
    for (LogLine& line : Log::TakeCaptured()) {
        if (line.level == LogLevel::ERROR) {
            errors.push_back(line.text);
        } else {
            kept.push_back(std::move(line));
        }
    }
    // Put the other lines back so channel queries still see them.
    Log::StartCapture();
    for (const LogLine& line : kept) {
        Log::Write(line.channel, line.level, line.text);
    }
    return errors;
}

} // namespace engine::testing
