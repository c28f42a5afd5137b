#pragma once

#include "engine/base/Log.h"
#include "engine/base/MemoryPreferencesStore.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::testing {

// A fresh engine per test: in-memory preferences, a fixed frame time, a seeded
// random generator and every log line captured. A test that ends with an error
// line it did not take (TakeErrors) fails: the safety nets must never fire unseen.
class EngineFixture : public ::testing::Test {
public:
    static constexpr float DefaultFrameTime = 1.0f / 60.0f;

    // Code with process-wide slots (service registries, singletons) registers how
    // to empty them; Restart and every new test run these.
    static void AddStaticReset(std::function<void()> reset);

protected:
    void SetUp() override;
    void TearDown() override;

    Engine& GetEngine() { return *_engine; }
    PreferencesStore& Preferences() { return *_preferences; }
    // Replaces the store before the engine starts using it (a SQLite store, say).
    void UsePreferences(std::unique_ptr<PreferencesStore> store);

    SceneObject& Create(std::string name, SceneObject* parent = nullptr) {
        return CreateObject(GetEngine(), std::move(name), parent);
    }

    void SetFrameTime(float seconds) { _frameTime = seconds; }
    float FrameTime() const { return _frameTime; }
    void RunFrames(int frames);
    // Enough frames to cover `seconds` at the frame time (rounded up).
    void RunSeconds(float seconds);

    // A player's relaunch: quitting notification, everything destroyed, static
    // slots emptied, the persistent set gone; then a new engine on the same store.
    void Restart();

    // What the engine's hooks run before each restart builds the new engine (the
    // app would register its components, sources and systems here).
    void OnEngineStarted(std::function<void(Engine&)> setUp);
    // Runs before each engine stops (Restart and the end of the test), newest first.
    void OnEngineStopping(std::function<void()> tearDown);

    // Log lines of one channel, and the error lines, taking them out of the capture.
    std::vector<std::string> GameLines() const;
    std::vector<std::string> EngineLines() const;
    std::vector<std::string> TakeErrors();

private:
    void StartEngine();
    void StopEngine();
    static void ResetStatics();

    std::unique_ptr<PreferencesStore> _preferences;
    std::unique_ptr<Engine> _engine;
    std::vector<std::function<void(Engine&)>> _setUps;
    std::vector<std::function<void()>> _tearDowns;
    float _frameTime = DefaultFrameTime;
    std::size_t _errorsTaken = 0;
};

} // namespace engine::testing
