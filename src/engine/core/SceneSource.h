#pragma once

#include "engine/base/Result.h"
#include "engine/core/LoadError.h"

#include <string>

namespace engine {

class Scene;

// Builds a scene by name into an empty Scene, every root held (the data module
// implements it). The error names the file and the place when the scene cannot
// be built.
class SceneSource {
public:
    virtual ~SceneSource() = default;
    virtual Result<void, LoadError> BuildHeld(const std::string& sceneName, Scene& scene) = 0;
};

} // namespace engine
