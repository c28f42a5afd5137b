#pragma once

#include "engine/base/Result.h"
#include "engine/core/LoadError.h"

#include <string>

namespace engine {

class Scene;
class SceneObject;

// Builds template instances (the data module implements it). The instance is
// built held: constructed and its fields set, nothing woken; an error when the
// template cannot be built.
class TemplateSource {
public:
    virtual ~TemplateSource() = default;
    virtual Result<SceneObject*, LoadError> BuildHeld(const std::string& path, Scene& scene, SceneObject* parent) = 0;
};

} // namespace engine
