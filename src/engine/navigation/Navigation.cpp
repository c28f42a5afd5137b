/*
 * Gathers ground and obstacle boxes from the scene roots, builds a navmesh from them and steps a
 * crowd of agents over it. A rebuild drops the old crowd and mesh and makes both anew, so a crowd
 * exists only while there is a mesh. The agent list outlives both: agents that registered without
 * a mesh stay listed and are asked to rejoin once a build yields one.
 */
#include "engine/navigation/Navigation.h"

#include "engine/base/Log.h"
#include "engine/core/Objects.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavCrowd.h"
#include "engine/navigation/NavGround.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavObstacle.h"

#include <DetourCrowd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace engine {

namespace {

struct Markers {
    std::vector<NavBox> grounds;
    std::vector<NavBox> obstacles;
};

// Inactive markers count too: a gate switched off at load still shapes the park.
Markers CollectMarkers(Engine& engine) {
    Markers markers;
    ForEachRoot(engine, [&](SceneObject& root) {
        // A root being destroyed is skipped with its whole subtree; a marker can also be going
        // while its root stays, so each one is checked again below.
        if (root.IsDestroying()) {
            return;
        }
        for (const NavGround* ground : root.GetAllInChildren<NavGround>(true)) {
            if (!ground->IsDestroying()) {
                markers.grounds.push_back(ground->WorldBox());
            }
        }
        for (const NavObstacle* obstacle : root.GetAllInChildren<NavObstacle>(true)) {
            if (!obstacle->IsDestroying()) {
                markers.obstacles.push_back(obstacle->WorldBox());
            }
        }
    });
    return markers;
}

void LogBuilt(float cellSize, int polygons, double milliseconds) {
    char line[96];
    std::snprintf(line, sizeof line, "Navmesh built: cell size %.2f, %d polygons, %.1f ms",
                  static_cast<double>(cellSize), polygons, milliseconds);
    Log::EngineInfo(line);
}

} // namespace

Navigation::Navigation(NavigationSettings settings) : _settings(settings) {}

Navigation::~Navigation() {
    // Agents may outlive this system, so their back pointers are cleared here, while the crowd
    // they are told to forget still exists: members are destroyed after this body.
    for (NavAgent* agent : _agents) {
        agent->ForgetCrowd();
        agent->_navigation = nullptr;
    }
}

int Navigation::PolygonCount() const {
    return _mesh ? _mesh->PolygonCount() : 0;
}

void Navigation::SceneActivated(Scene& /*scene*/) {
    Rebuild();
}

void Navigation::Rebuild() {
    const Markers markers = CollectMarkers(GetEngine());
    for (NavAgent* agent : _agents) {
        agent->ForgetCrowd();
    }
    // The crowd was constructed on the mesh, so it goes first. The early returns below then leave
    // neither behind.
    _crowd.reset();
    _mesh.reset();
    if (markers.grounds.empty()) {
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    Result<std::unique_ptr<NavMesh>, std::string> built =
        NavMeshBuilder::Build(markers.grounds, markers.obstacles, _settings);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    if (!built) {
        Log::EngineError("Navmesh not built: " + built.Error());
        return;
    }
    _mesh = std::move(built).Value();
    LogBuilt(_settings.cellSize, PolygonCount(), elapsed.count());
    // A build can succeed with a null mesh when nothing is walkable; it is logged with 0 polygons
    // and no crowd is made.
    if (!_mesh) {
        return;
    }
    // Sized for every registered agent, so rejoining need not grow it: with 64 configured and 100
    // agents it starts at 100.
    ReplaceCrowd(std::max(_settings.crowdCapacity, AgentCount()));
    for (NavAgent* agent : _agents) {
        agent->Rejoin();
    }
}

void Navigation::ReplaceCrowd(int capacity) {
    // At least one slot, because doubling a capacity of 0 in JoinCrowd would stay at 0.
    _crowd = std::make_unique<NavCrowd>(*_mesh, std::max(capacity, 1), _settings.maxAgentRadius);
    if (!_crowd->IsValid()) {
        Log::EngineError("Navigation crowd of " + std::to_string(capacity) + " agents could not be set up");
        _crowd.reset();
    }
}

int Navigation::JoinCrowd(NavAgent& agent, const glm::vec3& position) {
    if (!_crowd) {
        return -1;
    }
    if (_crowd->IsFull()) {
        // Detour's crowd has a fixed size: move everyone into one twice as big.
        std::vector<NavAgent*> moved;
        for (NavAgent* other : _agents) {
            // The joining agent is left out because it receives its slot from the Add below, not
            // from Rejoin.
            if (other != &agent && other->IsOnNavMesh()) {
                other->ForgetCrowd();
                moved.push_back(other);
            }
        }
        // The new capacity is computed before the old crowd is replaced, so 64 becomes 128. On
        // failure the crowd is null and the caller gets -1.
        ReplaceCrowd(_crowd->Capacity() * 2);
        for (NavAgent* other : moved) {
            other->Rejoin();
        }
        if (!_crowd) {
            return -1;
        }
    }
    dtCrowdAgentParams params{};
    agent.FillParams(params);
    return _crowd->Add(position, params);
}

void Navigation::NavigationStep(float deltaSeconds) {
    if (!_crowd) {
        return;
    }
    for (NavAgent* agent : _agents) {
        agent->BeforeCrowdUpdate();
    }
    // With a zero delta the crowd stands still, yet agents still get their calls before and after
    // it.
    if (deltaSeconds > 0.0f && _crowd->Count() > 0) {
        _crowd->Update(deltaSeconds);
    }
    for (NavAgent* agent : _agents) {
        if (agent->IsOnNavMesh()) {
            agent->AfterCrowdUpdate(deltaSeconds);
        }
    }
}

void Navigation::Register(NavAgent& agent) {
    if (std::find(_agents.begin(), _agents.end(), &agent) == _agents.end()) {
        _agents.push_back(&agent);
    }
}

void Navigation::Unregister(NavAgent& agent) {
    const auto found = std::find(_agents.begin(), _agents.end(), &agent);
    if (found != _agents.end()) {
        _agents.erase(found);
    }
}

} // namespace engine
