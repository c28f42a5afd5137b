#pragma once

#include "engine/routines/RoutineScheduler.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Where the frame loop is: a frame number and the name of the step.
struct Moment {
    std::int64_t frame = -1;
    std::string step = "never";

    bool operator==(const Moment&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Moment& moment) {
    return out << "(frame " << moment.frame << ", " << moment.step << ")";
}

// Drives a scheduler through the frame order of the engine, without an engine:
//   start, then for each fixed step k "physics#k" (the step's own callbacks) and
//   "physicsResume#k" (after its triggers), update, routines, endOfFrame, endFrame
//   (pending destructions; the clock advances after it).
// Actions registered with At() run on entering their step, before the scheduler's
// pass of that step, as a component hook of that step would.
class FakeFrameLoop {
public:
    explicit FakeFrameLoop(RoutineScheduler& scheduler, int physicsStepsPerFrame = 2)
        : _scheduler(scheduler), _physicsStepsPerFrame(physicsStepsPerFrame) {}

    void SetTimeScale(double scale) { _timeScale = scale; }
    void At(std::int64_t frame, std::string step, std::function<void()> action) {
        _actions.push_back({frame, std::move(step), std::move(action)});
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            RunFrame();
        }
    }

    Moment Now() const { return {_frame, _step}; }
    std::int64_t Frame() const { return _frame; }

private:
    struct Action {
        std::int64_t frame;
        std::string step;
        std::function<void()> run;
    };

    void RunFrame() {
        Enter("start");
        for (int k = 0; k < _physicsStepsPerFrame; ++k) {
            _scheduler.BeginPhysicsStep();
            Enter("physics#" + std::to_string(k));
            Enter("physicsResume#" + std::to_string(k));
            _scheduler.ResumePhysicsStep();
        }
        Enter("update");
        Enter("routines");
        _scheduler.ResumeFrameStep();
        Enter("endOfFrame");
        _scheduler.ResumeEndOfFrame();
        Enter("endFrame");
        // Summed frame by frame as the engine does, so timed waits meet rounding.
        _time += _frameTime * _timeScale;
        _unscaledTime += _frameTime;
        ++_frame;
        _scheduler.AdvanceClock(_frame, _time, _unscaledTime);
    }

    void Enter(std::string step) {
        _step = std::move(step);
        for (std::size_t i = 0; i < _actions.size(); ++i) {
            if (_actions[i].frame == _frame && _actions[i].step == _step) {
                std::function<void()> run = _actions[i].run; // actions may add actions
                run();
            }
        }
    }

    RoutineScheduler& _scheduler;
    int _physicsStepsPerFrame;
    double _frameTime = 1.0 / 60.0;
    double _timeScale = 1.0;
    std::int64_t _frame = 0;
    double _time = 0.0;
    double _unscaledTime = 0.0;
    std::string _step = "start";
    std::vector<Action> _actions;
};

} // namespace engine
