#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/navigation/NavigationSettings.h"

#include <memory>
#include <vector>

namespace engine {

class NavAgent;
class NavCrowd;
class NavMesh;

// The navmesh of the running scenes and the crowd that walks on it. The mesh is
// built when a scene activates, from every NavGround and NavObstacle of the active
// scene and of the persistent set, active or not. Agents move in step 7.
class Navigation : public EngineSystem {
public:
    explicit Navigation(NavigationSettings settings = {});
    ~Navigation() override;
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;

    void SceneActivated(Scene& scene) override;
    void NavigationStep(float deltaSeconds) override;

    // Builds the mesh again from the markers as they are now. Agents on the old
    // mesh rejoin at the nearest point of the new one and plan again to their
    // destinations; agents waiting for a mesh join it.
    void Rebuild();

    const NavigationSettings& Settings() const { return _settings; }
    bool HasNavMesh() const { return _mesh != nullptr; }
    int PolygonCount() const;
    // Enabled agents, on the mesh or waiting for one.
    int AgentCount() const { return static_cast<int>(_agents.size()); }

    // The agents' side of the system (NavAgent calls these).
    void Register(NavAgent& agent);
    void Unregister(NavAgent& agent);
    NavMesh* Mesh() const { return _mesh.get(); }
    NavCrowd* Crowd() const { return _crowd.get(); }
    // The crowd slot for an agent about to join at `position` (on the mesh), or
    // -1. A full crowd is replaced by one twice its size first.
    int JoinCrowd(NavAgent& agent, const glm::vec3& position);

private:
    void ReplaceCrowd(int capacity);

    NavigationSettings _settings;
    std::unique_ptr<NavMesh> _mesh;
    std::unique_ptr<NavCrowd> _crowd;
    std::vector<NavAgent*> _agents;
};

} // namespace engine
