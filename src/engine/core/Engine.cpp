/*
 * Drives each frame through a fixed order of lifecycle phases, streams, routines and systems, all
 * reading one shared clock. Frame sets the deltas first, and EndFrame moves time and the frame
 * number on last, so the steps between work with the same values. Destroy requests gather during
 * the frame and are carried out in EndFrame, before a pending scene is activated. Quit notifies,
 * then destroys the scenes; the destructor runs it while the scheduler and systems still exist.
 */
#include "engine/core/Engine.h"

#include "engine/core/App.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/HierarchyCheck.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/RoutineScheduler.h"

#include <algorithm>

namespace engine {

Engine::Engine(EngineSettings settings)
    : _scheduler(std::make_unique<RoutineScheduler>()), _lifecycle(*_scheduler), _scenes(*this) {
    _clock.physicsStep = settings.physicsStep;
    _clock.maxPhysicsCatchUp = settings.maxPhysicsCatchUp;
    _scheduler->AdvanceClock(0, 0.0, 0.0);
}

Engine::~Engine() {
    Quit();
    _scheduler->StopAll();
    _systems.clear();
}

void Engine::AddSystem(std::unique_ptr<EngineSystem> system) {
    // The back pointer is set before the system joins the list, so a hook can call GetEngine from
    // its first run.
    system->_engine = this;
    _systems.push_back(std::move(system));
}

void Engine::NotifySceneActivated(Scene& scene) {
    for (auto& system : _systems) {
        system->SceneActivated(scene);
    }
}

void Engine::NotifySceneUnloading(Scene& scene) {
    for (auto& system : _systems) {
        system->SceneUnloading(scene);
    }
}

void Engine::ReportLoadFailure(const std::string& message) {
    if (_loadFailure.empty()) {
        _loadFailure = message;
    }
}

void Engine::DestroyLater(Object& object, float delaySeconds) {
    _delayedDestroys.push_back({_clock.time + delaySeconds, Ref<Object>(object)});
}

void Engine::Frame(float unscaledDeltaTime) {
    _clock.unscaledDeltaTime = unscaledDeltaTime;
    _clock.deltaTime = unscaledDeltaTime * _clock.timeScale;

    for (auto& system : _systems) {
        system->BeginFrame();
    }
    _lifecycle.RunStartPhase(); // 1
    RunPhysicsSteps();          // 2
    for (auto& system : _systems) {
        system->PointerEvents(); // 3
    }
    // Components woken by physics or pointer callbacks start here, ahead of this frame's OnUpdate.
    _lifecycle.RunStartPhase(); // 4
    _lifecycle.RunUpdate();     // 5
    _streams.everyFrame.Raise();
    _scheduler->ResumeFrameStep(); // 6
    _streams.FireTimers(_clock.time, _clock.frame);
    for (auto& system : _systems) {
        system->NavigationStep(_clock.deltaTime); // 7
    }
    _lifecycle.RunAfterUpdate(); // 8
    _streams.afterEveryFrame.Raise();
    for (auto& system : _systems) {
        system->Render(); // 9
    }
    _scheduler->ResumeEndOfFrame();
    EndFrame(); // 10
}

void Engine::RunPhysicsSteps() {
    // A long frame does not turn into a burst of steps: what exceeds the cap is dropped.
    _clock.physicsAccumulator += std::min(_clock.deltaTime, _clock.maxPhysicsCatchUp);
    const double step = _clock.physicsStep;
    // The remainder carries over: a 0.05 s frame with a 0.02 step runs two steps and leaves 0.01.
    // With the default cap, a 1 s frame adds 0.333 and runs 16 steps. The small tolerance keeps
    // rounding from putting off a step that is due.
    while (_clock.physicsAccumulator >= step - 1e-9) {
        _clock.physicsAccumulator -= step;
        _clock.inPhysicsStep = true;
        _scheduler->BeginPhysicsStep();
        _lifecycle.RunPhysicsStep();
        _streams.everyPhysicsStep.Raise();
        for (auto& system : _systems) {
            system->PhysicsStep(_clock.physicsStep);
        }
        _scheduler->ResumePhysicsStep();
        _clock.inPhysicsStep = false;
    }
}

void Engine::EndFrame() {
    for (auto it = _delayedDestroys.begin(); it != _delayedDestroys.end();) {
        if (it->due <= _clock.time + 1e-6) {
            // Destroy only marks and queues; ProcessDestructions below frees the target in this
            // same frame. If the target is already gone, the entry is simply dropped.
            if (Object* target = it->target.Get()) {
                _lifecycle.Destroy(*target);
            }
            it = _delayedDestroys.erase(it);
        } else {
            ++it;
        }
    }
    _lifecycle.ProcessDestructions();
    _scenes.ActivatePending();
    for (auto& system : _systems) {
        system->EndFrame();
    }
#ifdef NESTWILD_VALIDATE
    CheckHierarchy(_scenes.ActiveScene());
    CheckHierarchy(_scenes.PersistentScene());
#endif
    _clock.time += _clock.deltaTime;
    _clock.unscaledTime += _clock.unscaledDeltaTime;
    ++_clock.frame;
    _scheduler->AdvanceClock(_clock.frame, _clock.time, _clock.unscaledTime);
}

void Engine::Quit() {
    if (_quit) {
        return;
    }
    // Set before anything is notified, so a handler that calls Quit again returns at once.
    _quit = true;
    App::Quitting().Raise();
    _lifecycle.RunQuitting();
    _scenes.DestroyAll();
}

} // namespace engine
