/*
 * Provides a component that turns the hooks it receives into journal lines, which tests compare
 * with an expected order. The journal belongs to the test and is shared by all recorders given it,
 * so the lines of several objects interleave in call order.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::testing {

// Writes "label.Hook" into a shared journal for every lifecycle hook it gets, and
// runs an optional action inside the hook, so a scenario can act mid-lifecycle.
class Recorder : public Component {
public:
    using Action = std::function<void(Recorder&)>;

    // Only the journal's address is kept, so the journal must outlive the component, including its
    // OnDestroy.
    Recorder(std::vector<std::string>& journal, std::string label, int executionOrder = 0)
        : _journal(&journal), _label(std::move(label)), _executionOrder(executionOrder) {}

    Action onCreate, onEnable, onStart, onUpdate, onDisable, onDestroy;
    // Gates the journal lines of the three per-frame hooks only.
    bool recordTicks = true;

    int ExecutionOrder() const override { return _executionOrder; }

    void OnCreate() override { Note("OnCreate", onCreate); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void OnStart() override { Note("OnStart", onStart); }
    void OnPhysicsStep() override {
        if (recordTicks) {
            Note("OnPhysicsStep", nullptr);
        }
    }
    void OnUpdate() override {
        if (recordTicks) {
            Note("OnUpdate", onUpdate);
        } else if (onUpdate) {
            // A silenced recorder still runs its update action.
            onUpdate(*this);
        }
    }
    void OnAfterUpdate() override {
        if (recordTicks) {
            Note("OnAfterUpdate", nullptr);
        }
    }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }

private:
    // Writes the line before running the action, so whatever the action triggers is listed after
    // this hook. An empty action is skipped.
    void Note(const char* hook, const Action& action) {
        _journal->push_back(_label + "." + hook);
        if (action) {
            action(*this);
        }
    }

    std::vector<std::string>* _journal;
    std::string _label;
    int _executionOrder;
};

} // namespace engine::testing
