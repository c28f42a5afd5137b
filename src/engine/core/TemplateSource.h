#pragma once

#include <string>

namespace engine {

class Scene;
class SceneObject;

// Builds template instances (the data module implements it). The instance is
// built held: constructed and its fields set, nothing woken; null with `error`
// set when the template cannot be built.
class TemplateSource {
public:
    virtual ~TemplateSource() = default;
    virtual SceneObject* BuildHeld(const std::string& path, Scene& scene, SceneObject* parent, std::string& error) = 0;
};

} // namespace engine
