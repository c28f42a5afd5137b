/*
 * Creates border arrows from a template and parents them to one shared container, which is itself
 * instantiated on demand. Any step that fails yields an empty reference, so callers must check the
 * result before setting a target.
 */
#include "ui/BorderArrowFactory.h"

#include "services/IAssetProvider.h"
#include "ui/BorderArrow.h"

#include "engine/base/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <string>

namespace nestwild::ui {

BorderArrowFactory::BorderArrowFactory(services::IAssetProvider& assetProvider) : _assetProvider(assetProvider) {}

engine::Ref<BorderArrow> BorderArrowFactory::CreateArrow() {
    engine::Transform* parent = Parent();
    if (parent == nullptr) {
        return {};
    }
    engine::SceneObject* arrowObject = _assetProvider.Instantiate(BorderArrowPath, *parent);
    if (arrowObject == nullptr) {
        return {};
    }
    auto* arrow = arrowObject->Get<BorderArrow>();
    if (arrow == nullptr) {
        engine::Log::Error(std::string("Template ") + BorderArrowPath + " has no BorderArrow component");
        // The object already exists under the container, so it is destroyed here to leave no stray
        // behind.
        engine::Destroy(*arrowObject);
        return {};
    }
    return arrow;
}

engine::Transform* BorderArrowFactory::Parent() {
    if (engine::Transform* parent = _parent.Get()) {
        return parent;
    }
    engine::SceneObject* container = _assetProvider.Instantiate(ArrowsContainerPath);
    // A failure is not remembered, so the next arrow request tries to create the container again.
    if (container == nullptr) {
        return nullptr;
    }
    _parent = &container->GetTransform();
    return _parent.Get();
}

} // namespace nestwild::ui
