/*
 * Wraps each path in a TemplateRef and hands it to the engine's own Instantiate, returning its
 * result unchanged.
 */
#include "services/AssetProvider.h"

#include "engine/core/Objects.h"

namespace nestwild::services {

engine::SceneObject* AssetProvider::Instantiate(const std::string& path) {
    return engine::Instantiate(_engine, engine::TemplateRef{path});
}

engine::SceneObject* AssetProvider::Instantiate(const std::string& path, const glm::vec3& at) {
    return engine::Instantiate(_engine, engine::TemplateRef{path}, at);
}

engine::SceneObject* AssetProvider::Instantiate(const std::string& path, engine::Transform& parent) {
    // No engine is passed here: the parent alone says where the object goes.
    return engine::Instantiate(engine::TemplateRef{path}, parent);
}

} // namespace nestwild::services
