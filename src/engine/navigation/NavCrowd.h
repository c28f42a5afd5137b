#pragma once

#include <glm/vec3.hpp>

#include <memory>

class dtCrowd;
struct dtCrowdAgent;
struct dtCrowdAgentParams;

namespace engine {

class NavMesh;

// Detour's crowd over one navmesh: steering, avoidance and collision between
// agents. Slots are reused: a slot freed by one agent is handed to the next one
// added, so a slot number says nothing about which agent holds it.
class NavCrowd {
public:
    // The avoidance parameter sets, one per band of avoidance priority.
    static constexpr int ImportantBand = 0;
    static constexpr int NormalBand = 1;
    static constexpr int YieldingBand = 2;

    NavCrowd(NavMesh& mesh, int capacity, float maxAgentRadius);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    bool IsValid() const { return _valid; }
    int Capacity() const { return _capacity; }
    int Count() const { return _count; }
    bool IsFull() const { return _count >= _capacity; }

    // The slot of the new agent at `position` (a point already on the mesh), or -1
    // when the crowd is full or Detour finds no polygon there.
    int Add(const glm::vec3& position, const dtCrowdAgentParams& params);
    void Remove(int slot);
    void Update(float deltaSeconds);

    dtCrowdAgent& Agent(int slot) const;
    dtCrowd& Detour() const { return *_crowd; }
    NavMesh& Mesh() const { return *_mesh; }

private:
    struct CrowdDeleter {
        void operator()(dtCrowd* crowd) const;
    };

    void SetUpAvoidance();

    NavMesh* _mesh;
    std::unique_ptr<dtCrowd, CrowdDeleter> _crowd;
    int _capacity;
    int _count = 0;
    bool _valid = false;
};

} // namespace engine
