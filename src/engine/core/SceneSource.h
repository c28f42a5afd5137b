#pragma once

#include <string>

namespace engine {

class Scene;

// Builds a scene by name into an empty Scene, every root held (the data module
// implements it). False with `error` set when the scene cannot be built.
class SceneSource {
public:
    virtual ~SceneSource() = default;
    virtual bool BuildHeld(const std::string& sceneName, Scene& scene, std::string& error) = 0;
};

} // namespace engine
