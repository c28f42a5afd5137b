#pragma once

#include "engine/core/EngineAttachments.h"
#include "engine/core/FrameClock.h"
#include "engine/core/FrameStreams.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class EngineSystem;
class RoutineScheduler;
class TemplateSource;

struct EngineSettings {
    float physicsStep = 0.02f;
    float maxPhysicsCatchUp = 0.333f;
};

// The running scene runtime: scenes, lifecycle, routines, streams and the frame
// loop. Nothing reaches an engine through a global: components get theirs through
// their object's scene, everything else is handed it, so engines can run side by
// side in one process.
class Engine {
public:
    explicit Engine(EngineSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // One frame of `unscaledDeltaTime` seconds, in the ten steps of the contract.
    void Frame(float unscaledDeltaTime);

    // The end of a run: the quitting notification (App::Quitting, then OnQuitting),
    // then every object destroyed. Runs once; the destructor calls it too.
    void Quit();

    Lifecycle& GetLifecycle() { return _lifecycle; }
    SceneManager& Scenes() { return _scenes; }
    FrameStreams& Streams() { return _streams; }
    RoutineScheduler& Scheduler() { return *_scheduler; }
    const FrameClock& Clock() const { return _clock; }
    FrameClock& MutableClock() { return _clock; }
    engine::Time& Time() { return _time; }
    // What a client keeps per engine (the game's services and slots).
    EngineAttachments& Attachments() { return _attachments; }

    void AddSystem(std::unique_ptr<EngineSystem> system);
    template <class T> T* FindSystem() const {
        for (const auto& system : _systems) {
            if (auto* match = dynamic_cast<T*>(system.get())) {
                return match;
            }
        }
        return nullptr;
    }

    void SetTemplateSource(TemplateSource* source) { _templates = source; }
    TemplateSource* Templates() const { return _templates; }

    // Destroys `object` once `delaySeconds` of scaled time have passed (step 10).
    void DestroyLater(Object& object, float delaySeconds);

    void NotifySceneActivated(Scene& scene);
    void NotifySceneUnloading(Scene& scene);

    // A scene or template that could not be built. The game binary stops on it
    // rather than run a half-built park; the first message is kept.
    void ReportLoadFailure(const std::string& message);
    const std::string& LoadFailure() const { return _loadFailure; }

private:
    void RunPhysicsSteps();
    void EndFrame();

    // First, so it is freed last: objects, routines and systems may still reach
    // an attachment while they go.
    EngineAttachments _attachments;
    FrameClock _clock;
    engine::Time _time{_clock};
    // Before the lifecycle, which stops component routines on it.
    std::unique_ptr<RoutineScheduler> _scheduler;
    Lifecycle _lifecycle;
    FrameStreams _streams;
    SceneManager _scenes;
    std::vector<std::unique_ptr<EngineSystem>> _systems;
    TemplateSource* _templates = nullptr;
    struct DelayedDestroy {
        double due;
        Ref<Object> target;
    };
    std::vector<DelayedDestroy> _delayedDestroys;
    bool _quit = false;
    std::string _loadFailure;
};

} // namespace engine
