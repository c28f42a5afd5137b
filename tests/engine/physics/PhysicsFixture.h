#pragma once

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/EngineFixture.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::testing {

using Journal = std::vector<std::string>;

// Writes "<own object> enter|stay|exit <other object>" for every trigger hook,
// and runs an optional action inside the hook.
class TriggerLog : public Component {
public:
    using Action = std::function<void(const std::string& kind, Collider& other)>;

    explicit TriggerLog(Journal& journal) : _journal(&journal) {}

    Action action;

    void OnTriggerEntered(Collider& other) override { Note("enter", other); }
    void OnTriggerStaying(Collider& other) override { Note("stay", other); }
    void OnTriggerExited(Collider& other) override { Note("exit", other); }

private:
    void Note(const std::string& kind, Collider& other) {
        _journal->push_back(Owner().Name() + " " + kind + " " + other.Owner().Name());
        if (action) {
            action(kind, other);
        }
    }

    Journal* _journal;
};

// A fresh engine with a physics world; one frame is exactly one physics step.
class PhysicsFixture : public EngineFixture {
protected:
    static constexpr float Step = 0.02f;

    void SetUp() override {
        Layers::Reset();
        EngineFixture::SetUp();
        OnEngineStarted([](Engine& engine) { engine.AddSystem(std::make_unique<PhysicsWorld>()); });
        SetFrameTime(Step);
    }

    void TearDown() override {
        EngineFixture::TearDown();
        Layers::Reset();
    }

    PhysicsWorld& World() { return *GetEngine().FindSystem<PhysicsWorld>(); }

    // A static trigger box (no body) standing at `position`.
    BoxCollider& Zone(const std::string& name, const glm::vec3& position, const glm::vec3& size = glm::vec3(2.0f)) {
        SceneObject& object = Create(name);
        object.GetTransform().SetPosition(position);
        auto& box = object.Add<BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(true);
        return box;
    }

    // A body carrying one solid sphere.
    SphereCollider& Mover(const std::string& name, const glm::vec3& position, float radius = 0.5f) {
        SceneObject& object = Create(name);
        object.GetTransform().SetPosition(position);
        object.Add<Body>();
        auto& sphere = object.Add<SphereCollider>();
        sphere.SetRadius(radius);
        return sphere;
    }

    TriggerLog& Record(Collider& collider, Journal& journal) { return collider.Owner().Add<TriggerLog>(journal); }

    // Runs one step and answers the lines it wrote.
    Journal StepAndTake(Journal& journal) {
        journal.clear();
        RunFrames(1);
        Journal lines = journal;
        journal.clear();
        return lines;
    }
};

} // namespace engine::testing
