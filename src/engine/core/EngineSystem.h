#pragma once

namespace engine {

class Engine;
class Scene;

// A module that plugs into the frame loop (physics, pointer routing, navigation,
// rendering). The engine calls each hook at its step, systems in the order added.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    // The engine it was added to; set by Engine::AddSystem, before any hook runs.
    Engine& GetEngine() const { return *_engine; }
    // False for a system driven by hand, outside any engine (a renderer in a test).
    bool IsAttached() const { return _engine != nullptr; }

    // After a scene's objects were woken (navigation builds its mesh here).
    virtual void SceneActivated(Scene& /*scene*/) {}
    // Every object of the scene is about to be destroyed and freed (a load replacing
    // it, or teardown): what a system holds of them can go in one piece.
    virtual void SceneUnloading(Scene& /*scene*/) {}
    // Before step 1: state every step of the frame must read alike (input edges).
    virtual void BeginFrame() {}
    // Step 2, once per fixed step after OnPhysicsStep: detection and trigger callbacks.
    virtual void PhysicsStep(float /*stepSeconds*/) {}
    // Step 3.
    virtual void PointerEvents() {}
    // Step 7.
    virtual void NavigationStep(float /*deltaSeconds*/) {}
    // Step 9.
    virtual void Render() {}
    // Step 10, after destructions: per-frame state that resets (triggers, input edges).
    virtual void EndFrame() {}

private:
    friend class Engine;
    Engine* _engine = nullptr;
};

} // namespace engine
