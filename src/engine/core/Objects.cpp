/*
 * Carries out the calls for making, destroying and visiting objects on top of the engine's scenes,
 * lifecycle and streams. A template instance is built held, given its pose if the caller passed
 * one, and only then released to wake. A build that fails is reported once and travels on as null.
 * Destruction goes to the lifecycle directly or, with a delay, through the engine.
 */
#include "engine/core/Objects.h"

#include "engine/base/Log.h"
#include "engine/core/TemplateSource.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

SceneObject& CreateObject(Engine& engine, std::string name, SceneObject* parent) {
    // Even a child starts as a root of the active scene and is moved under its parent afterwards.
    SceneObject& object = engine.Scenes().ActiveScene().CreateRoot(std::move(name));
    if (parent != nullptr) {
        object.SetParent(parent, false);
    }
    return object;
}

namespace {

// Returns null so that a failing build can log, report and leave in one statement.
SceneObject* InstanceFailed(Engine& engine, const TemplateRef& templateRef, const std::string& error) {
    Log::EngineError("Cannot instantiate template '" + templateRef.path + "': " + error);
    engine.ReportLoadFailure(error);
    return nullptr;
}

SceneObject* BuildInstance(Engine& engine, const TemplateRef& templateRef, SceneObject* parent) {
    TemplateSource* source = engine.Templates();
    if (source == nullptr) {
        return InstanceFailed(engine, templateRef, "no template source is set");
    }
    Result<SceneObject*, LoadError> root = source->BuildHeld(templateRef.path, engine.Scenes().ActiveScene(), parent);
    if (!root) {
        return InstanceFailed(engine, templateRef, root.Error().Text());
    }
    return *root;
}

// Null passes straight through, so callers need not check whether the build worked.
SceneObject* Wake(SceneObject* root) {
    if (root != nullptr) {
        root->GetEngine().GetLifecycle().Release({root});
    }
    return root;
}

// Objects and components alike belong to the engine of their scene.
Engine& EngineOf(Object& object) {
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
        return sceneObject->GetEngine();
    }
    // The reference form of the cast throws std::bad_cast for an object that is neither kind,
    // where the pointer form would give null.
    return dynamic_cast<Component&>(object).GetEngine();
}

} // namespace

SceneObject* Instantiate(Engine& engine, const TemplateRef& templateRef) {
    return Wake(BuildInstance(engine, templateRef, nullptr));
}

SceneObject* Instantiate(Engine& engine, const TemplateRef& templateRef, const glm::vec3& position) {
    SceneObject* root = BuildInstance(engine, templateRef, nullptr);
    if (root != nullptr) {
        // The pose has to be set before Wake, or the hooks that run on waking would see the
        // template's own pose.
        root->GetTransform().SetLocalPosition(position);
        root->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    return Wake(root);
}

SceneObject* Instantiate(const TemplateRef& templateRef, Transform& parent) {
    SceneObject& parentObject = parent.Owner();
    return Wake(BuildInstance(parentObject.GetEngine(), templateRef, &parentObject));
}

void Destroy(Object& object, float delaySeconds) {
    Engine& engine = EngineOf(object);
    // Zero and negative delays both count as no delay.
    if (delaySeconds > 0.0f) {
        engine.DestroyLater(object, delaySeconds);
    } else {
        engine.GetLifecycle().Destroy(object);
    }
}

void KeepAlive(SceneObject& object) {
    if (object.Parent() != nullptr) {
        Log::EngineError("KeepAlive takes root objects only: '" + object.Name() + "' has a parent");
        return;
    }
    SceneManager& scenes = object.GetEngine().Scenes();
    // Leaving early keeps the object's place among the persistent roots; detaching and attaching
    // it again would move it to the end.
    if (&object.GetScene() == &scenes.PersistentScene()) {
        return;
    }
    // Ownership passes from one scene to the other through this pointer. DetachRoot gives null
    // when the object is not in its root slot, and then nothing moves.
    if (auto owned = object.GetScene().DetachRoot(object)) {
        scenes.PersistentScene().AttachRoot(std::move(owned));
    }
}

void ForEachRoot(Engine& engine, const std::function<void(SceneObject&)>& visit) {
    SceneManager& scenes = engine.Scenes();
    for (Scene* scene : {&scenes.ActiveScene(), &scenes.PersistentScene()}) {
        // By index, skipping the slot of a root detached meanwhile.
        const auto& roots = scene->Roots();
        // The size is read on each round, so a root appended by the visitor can be reached in the
        // same pass.
        for (std::size_t i = 0; i < roots.size(); ++i) {
            if (SceneObject* root = roots[i].get()) {
                visit(*root);
            }
        }
    }
}

Subscription EveryFrame(Engine& engine, std::function<void()> handler) {
    return engine.Streams().everyFrame.Subscribe(std::move(handler));
}

Subscription EveryPhysicsStep(Engine& engine, std::function<void()> handler) {
    return engine.Streams().everyPhysicsStep.Subscribe(std::move(handler));
}

Subscription AfterEveryFrame(Engine& engine, std::function<void()> handler) {
    return engine.Streams().afterEveryFrame.Subscribe(std::move(handler));
}

Subscription After(Engine& engine, float seconds, std::function<void()> handler) {
    const FrameClock& clock = engine.Clock();
    // The stream gets an absolute time, not a delay: at clock time 10 with 2.5 seconds, it is
    // handed 12.5 and the current frame number.
    return engine.Streams().After(clock.time + seconds, clock.frame, std::move(handler));
}

} // namespace engine
