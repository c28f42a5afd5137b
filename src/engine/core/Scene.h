#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class SceneObject;

// A set of root objects with a name. The engine keeps the active scene and the
// persistent set (objects kept alive across scene loads) as two of these. A scene
// belongs to one engine, and everything in it reaches that engine through it.
class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    Engine& GetEngine() const { return _engine; }
    // In creation (or attach) order.
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const;
    int RootCount() const { return static_cast<int>(Roots().size()); }

    // Created active; with held = true nothing in its tree wakes until released.
    SceneObject& CreateRoot(std::string name, bool held = false);
    void AttachRoot(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> DetachRoot(SceneObject& object);

private:
    void Append(std::unique_ptr<SceneObject> object);
    void CloseHoles() const;

    Engine& _engine;
    std::string _name;
    // A root knows its slot, so detaching one only empties the slot; the holes
    // close the next time the roots are read, in one pass that keeps their order.
    mutable std::vector<std::unique_ptr<SceneObject>> _roots;
    mutable bool _holes = false;
};

} // namespace engine
