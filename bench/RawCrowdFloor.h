#pragma once

// The crowd library's own crowd on the navmesh of a running scene, with a copy of
// every agent walking in the scene's crowd (same place, same parameters, same
// goal), for benchmarks that set a scene's frame beside what the bare library
// does for the same walkers. Agents that come near their goal get a new one
// (untimed, as the benchmark's bookkeeping); Update() is the library's work alone.

#include "engine/navigation/NavCrowd.h"
#include "engine/navigation/NavMesh.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <functional>
#include <memory>

class RawCrowdFloor {
public:
    // `pickGoal` gives a new goal on the ground for an agent that arrived.
    RawCrowdFloor(const engine::NavCrowd& ours, float maxAgentRadius, std::function<glm::vec3()> pickGoal)
        : _crowd(dtAllocCrowd()), _pickGoal(std::move(pickGoal)) {
        dtCrowd& theirs = ours.Detour();
        _crowd->init(theirs.getAgentCount(), maxAgentRadius, &ours.Mesh().Detour());
        for (int band = 0; band < DT_CROWD_MAX_OBSTAVOIDANCE_PARAMS; ++band) {
            _crowd->setObstacleAvoidanceParams(band, theirs.getObstacleAvoidanceParams(band));
        }
        _query = &ours.Mesh().Query();
        _filter = &ours.Mesh().Filter();
        for (int i = 0; i < theirs.getAgentCount(); ++i) {
            const dtCrowdAgent* agent = theirs.getAgent(i);
            if (agent == nullptr || !agent->active) {
                continue;
            }
            const int copy = _crowd->addAgent(agent->npos, &agent->params);
            if (copy >= 0 && agent->targetState == DT_CROWDAGENT_TARGET_VALID) {
                _crowd->requestMoveTarget(copy, agent->targetRef, agent->targetPos);
            }
        }
    }

    ~RawCrowdFloor() { dtFreeCrowd(_crowd); }
    RawCrowdFloor(const RawCrowdFloor&) = delete;
    RawCrowdFloor& operator=(const RawCrowdFloor&) = delete;

    // Untimed: new goals for the agents near theirs.
    void Retarget() {
        for (int i = 0; i < _crowd->getAgentCount(); ++i) {
            const dtCrowdAgent* agent = _crowd->getAgent(i);
            if (agent == nullptr || !agent->active) {
                continue;
            }
            const float dx = agent->npos[0] - agent->targetPos[0];
            const float dz = agent->npos[2] - agent->targetPos[2];
            if (agent->targetState != DT_CROWDAGENT_TARGET_NONE && dx * dx + dz * dz > 0.25f) {
                continue;
            }
            const glm::vec3 goal = _pickGoal();
            const float centre[3] = {goal.x, goal.y, goal.z};
            const float extents[3] = {2.0f, 4.0f, 2.0f};
            dtPolyRef ref = 0;
            float nearest[3];
            if (dtStatusSucceed(_query->findNearestPoly(centre, extents, _filter, &ref, nearest)) && ref != 0) {
                _crowd->requestMoveTarget(i, ref, nearest);
            }
        }
    }

    // Timed: the library's crowd update.
    void Update(float deltaSeconds) { _crowd->update(deltaSeconds, nullptr); }

    // Agents walking (the crowd's agent count is its capacity).
    int Agents() const {
        int active = 0;
        for (int i = 0; i < _crowd->getAgentCount(); ++i) {
            const dtCrowdAgent* agent = _crowd->getAgent(i);
            active += agent != nullptr && agent->active ? 1 : 0;
        }
        return active;
    }

private:
    dtCrowd* _crowd;
    std::function<glm::vec3()> _pickGoal;
    dtNavMeshQuery* _query = nullptr;
    const dtQueryFilter* _filter = nullptr;
};
