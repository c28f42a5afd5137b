#pragma once

#include "services/IService.h"

#include <glm/vec3.hpp>

#include <string>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace nestwild::services {

// Creates instances of object templates by resource path in the current scene.
// Each answers the new object, or null (with the loader's error line naming the
// template) when the path names no template.
class IAssetProvider : public IService {
public:
    // The template's own position and rotation, no parent.
    virtual engine::SceneObject* Instantiate(const std::string& path) = 0;
    // At world position `at`, identity rotation, no parent.
    virtual engine::SceneObject* Instantiate(const std::string& path, const glm::vec3& at) = 0;
    // A child of `parent`, keeping the template's placement relative to it.
    virtual engine::SceneObject* Instantiate(const std::string& path, engine::Transform& parent) = 0;
};

} // namespace nestwild::services
