#include "engine/navigation/NavCrowd.h"

#include "engine/navigation/NavMesh.h"

#include <DetourCrowd.h>
#include <glm/gtc/type_ptr.hpp>

namespace engine {

void NavCrowd::CrowdDeleter::operator()(dtCrowd* crowd) const {
    dtFreeCrowd(crowd);
}

NavCrowd::NavCrowd(NavMesh& mesh, int capacity, float maxAgentRadius)
    : _mesh(&mesh), _crowd(dtAllocCrowd()), _capacity(capacity) {
    _valid = _crowd != nullptr && _crowd->init(capacity, maxAgentRadius, &mesh.Detour());
    if (_valid) {
        SetUpAvoidance();
    }
}

NavCrowd::~NavCrowd() = default;

// Detour's avoidance is reciprocal: each of two agents takes half of the dodge.
// Priority cannot change that, but it can change how firmly an agent holds its
// own course: an important agent pays more for leaving its desired velocity, so
// the others end up doing most of the dodging.
void NavCrowd::SetUpAvoidance() {
    dtObstacleAvoidanceParams params = *_crowd->getObstacleAvoidanceParams(0);
    params.velBias = 0.5f;
    params.adaptiveDivs = 7;
    params.adaptiveRings = 2;
    params.adaptiveDepth = 3;
    const float desiredVelocityWeight = params.weightDesVel;
    params.weightDesVel = desiredVelocityWeight * 2.0f;
    _crowd->setObstacleAvoidanceParams(ImportantBand, &params);
    params.weightDesVel = desiredVelocityWeight;
    _crowd->setObstacleAvoidanceParams(NormalBand, &params);
    params.weightDesVel = desiredVelocityWeight * 0.5f;
    _crowd->setObstacleAvoidanceParams(YieldingBand, &params);
}

int NavCrowd::Add(const glm::vec3& position, const dtCrowdAgentParams& params) {
    if (IsFull()) {
        return -1;
    }
    const int slot = _crowd->addAgent(glm::value_ptr(position), &params);
    if (slot < 0) {
        return -1;
    }
    // Detour keeps an agent it could not place, invalid for ever; we never do.
    if (_crowd->getAgent(slot)->state != DT_CROWDAGENT_STATE_WALKING) {
        _crowd->removeAgent(slot);
        return -1;
    }
    ++_count;
    return slot;
}

void NavCrowd::Remove(int slot) {
    if (slot >= 0 && slot < _capacity && _crowd->getAgent(slot)->active) {
        _crowd->removeAgent(slot);
        --_count;
    }
}

void NavCrowd::Update(float deltaSeconds) {
    _crowd->update(deltaSeconds, nullptr);
}

dtCrowdAgent& NavCrowd::Agent(int slot) const {
    return *_crowd->getEditableAgent(slot);
}

} // namespace engine
