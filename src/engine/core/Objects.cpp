#include "engine/core/Objects.h"

#include "engine/base/Log.h"
#include "engine/core/TemplateSource.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

SceneObject& CreateObject(std::string name, SceneObject* parent) {
    SceneObject& object = Engine::Current().Scenes().ActiveScene().CreateRoot(std::move(name));
    if (parent != nullptr) {
        object.SetParent(parent, false);
    }
    return object;
}

namespace {

SceneObject* InstanceFailed(Engine& engine, const TemplateRef& templateRef, const std::string& error) {
    Log::EngineError("Cannot instantiate template '" + templateRef.path + "': " + error);
    engine.ReportLoadFailure(error);
    return nullptr;
}

SceneObject* BuildInstance(const TemplateRef& templateRef, SceneObject* parent) {
    Engine& engine = Engine::Current();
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

SceneObject* Wake(SceneObject* root) {
    if (root != nullptr) {
        Engine::Current().GetLifecycle().Release({root});
    }
    return root;
}

} // namespace

SceneObject* Instantiate(const TemplateRef& templateRef) {
    return Wake(BuildInstance(templateRef, nullptr));
}

SceneObject* Instantiate(const TemplateRef& templateRef, const glm::vec3& position) {
    SceneObject* root = BuildInstance(templateRef, nullptr);
    if (root != nullptr) {
        root->GetTransform().SetLocalPosition(position);
        root->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    return Wake(root);
}

SceneObject* Instantiate(const TemplateRef& templateRef, Transform& parent) {
    return Wake(BuildInstance(templateRef, &parent.Owner()));
}

void Destroy(Object& object, float delaySeconds) {
    Engine& engine = Engine::Current();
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
    SceneManager& scenes = Engine::Current().Scenes();
    if (&object.GetScene() == &scenes.PersistentScene()) {
        return;
    }
    if (auto owned = object.GetScene().DetachRoot(object)) {
        scenes.PersistentScene().AttachRoot(std::move(owned));
    }
}

void ForEachRoot(const std::function<void(SceneObject&)>& visit) {
    SceneManager& scenes = Engine::Current().Scenes();
    for (Scene* scene : {&scenes.ActiveScene(), &scenes.PersistentScene()}) {
        // By index, skipping the slot of a root detached meanwhile.
        const auto& roots = scene->Roots();
        for (std::size_t i = 0; i < roots.size(); ++i) {
            if (SceneObject* root = roots[i].get()) {
                visit(*root);
            }
        }
    }
}

Subscription EveryFrame(std::function<void()> handler) {
    return Engine::Current().Streams().everyFrame.Subscribe(std::move(handler));
}

Subscription EveryPhysicsStep(std::function<void()> handler) {
    return Engine::Current().Streams().everyPhysicsStep.Subscribe(std::move(handler));
}

Subscription AfterEveryFrame(std::function<void()> handler) {
    return Engine::Current().Streams().afterEveryFrame.Subscribe(std::move(handler));
}

Subscription After(float seconds, std::function<void()> handler) {
    const FrameClock& clock = Engine::Current().Clock();
    return Engine::Current().Streams().After(clock.time + seconds, clock.frame, std::move(handler));
}

} // namespace engine
