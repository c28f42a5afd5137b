#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

// A set of root objects with a name. The engine keeps the active scene and the
// persistent set (objects kept alive across scene loads) as two of these.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _roots; }
    int RootCount() const { return static_cast<int>(_roots.size()); }

    // Created active; with held = true nothing in its tree wakes until released.
    SceneObject& CreateRoot(std::string name, bool held = false);
    void AttachRoot(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> DetachRoot(SceneObject& object);

private:
    std::string _name;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

} // namespace engine
