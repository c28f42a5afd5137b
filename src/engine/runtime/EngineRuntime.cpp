/*
 * Surrounds a bare Engine with the registry, asset loaders and systems a game needs, all in the
 * constructor. Component types go into the registry, the catalogue is built on that registry and
 * the loader on the catalogue. The engine then gets raw pointers to both, which the destructor
 * takes back, so the Engine must outlive this object.
 */
#include "engine/runtime/EngineRuntime.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/core/Engine.h"
#include "engine/data/ProjectSettings.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiComponents.h"

namespace engine {

EngineRuntime::EngineRuntime(Engine& engine, std::filesystem::path assetsRoot)
    : _engine(engine), _assetsRoot(std::move(assetsRoot)) {
    RegisterPhysicsComponents(_registry);
    RegisterNavigationComponents(_registry);
    RegisterAnimationComponents(_registry);
    RegisterUiComponents(_registry);
    RegisterRenderComponents(_registry);
    _templates = std::make_unique<TemplateCatalogue>(_registry, _assetsRoot);
    _scenes = std::make_unique<SceneLoader>(*_templates);
    _engine.SetTemplateSource(_templates.get());
    _engine.Scenes().SetSource(_scenes.get());
    InstallSystems();
}

EngineRuntime::~EngineRuntime() {
    // Runs while the catalogue and loader still exist, since members are destroyed after this
    // body; the engine is never left pointing at freed ones.
    _engine.SetTemplateSource(nullptr);
    _engine.Scenes().SetSource(nullptr);
}

void EngineRuntime::InstallSystems() {
    // The order is the order of the hooks within a step: input edges first, then
    // physics (step 2), pointer routing (step 3, which casts rays into physics),
    // navigation (step 7).
    auto input = std::make_unique<InputSystem>(_engine.Clock());
    // Non-owning pointer for Scripted(). Moving the unique_ptr into the engine leaves the
    // InputSystem at its address.
    _scripted = &input->AddSource<ScriptedInput>(&_engine.Clock());
    _engine.AddSystem(std::move(input));
    _engine.AddSystem(std::make_unique<PhysicsWorld>());
    auto router = std::make_unique<PointerRouter>();
    router->SetRayTarget(PointerRayTarget{
        [this](const Vector3& origin, const Vector3& direction, float maxDistance, std::uint32_t mask) -> SceneObject* {
            auto hit = Physics::Raycast(_engine, origin, direction, maxDistance, mask);
            // A hit that carries no collider counts as a miss, because the owner is reached
            // through the collider.
            if (!hit || !hit->collider) {
                return nullptr;
            }
            return &hit->collider->Owner();
        }});
    _engine.AddSystem(std::move(router));
    _engine.AddSystem(std::make_unique<Navigation>());
}

Result<void, LoadError> EngineRuntime::LoadProjectSettings() {
    // The qualification is needed: the bare name would find this member, which takes no argument.
    return engine::LoadProjectSettings(_assetsRoot);
}

Result<void, LoadError> EngineRuntime::LoadSceneNow(const std::string& sceneName) {
    return _engine.Scenes().LoadSceneNow(sceneName);
}

} // namespace engine
