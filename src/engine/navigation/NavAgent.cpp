/*
 * Keeps a scene object and its agent in the Detour crowd in step, so the object walks the
 * navigation mesh. A slot of zero or more means the agent is in the crowd; a negative one means it
 * waits off the mesh, and CrowdAgent() must not be called. BeforeCrowdUpdate takes up outside
 * transform writes and changed settings, and AfterCrowdUpdate tests arrival and copies position
 * and heading back. The last written position and transform version tell the agent's own writes
 * from everyone else's. Paths are planned at once and written straight into the crowd agent's
 * fields.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavCrowd.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathQueue.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>

namespace engine {

namespace {

// The crowd's corridors hold 256 polygons and must be given fewer.
constexpr int MaxPathPolygons = 255;

// Below this a position change is float noise from the transform, not a move.
constexpr float MovedSquared = 1e-8f;

glm::vec3 ToVector(const float* values) {
    return {values[0], values[1], values[2]};
}

void Zero(float* values) {
    dtVset(values, 0.0f, 0.0f, 0.0f);
}

// A lower number is more important: 33 is still important, 34 to 66 are normal, 67 and up yield.
// Values are not range-checked, so a negative one counts as important.
unsigned char AvoidanceBand(int priority) {
    if (priority < 34) {
        return NavCrowd::ImportantBand;
    }
    return priority < 67 ? NavCrowd::NormalBand : NavCrowd::YieldingBand;
}

bool Waiting(unsigned char targetState) {
    return targetState == DT_CROWDAGENT_TARGET_REQUESTING || targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

} // namespace

NavAgent::NavAgent() = default;

NavAgent::~NavAgent() = default;

void NavAgent::Reflect(FieldVisitor& visitor) {
    visitor.Field("speed", _speed);
    visitor.Field("angularSpeed", _angularSpeed);
    visitor.Field("acceleration", _acceleration);
    visitor.Field("stoppingDistance", _stoppingDistance);
    visitor.Field("radius", _radius);
    visitor.Field("height", _height);
    visitor.Field("avoidancePriority", _avoidancePriority);
    visitor.Field("isStopped", _isStopped);
}

// Registration comes before the join and does not depend on it: an agent with no mesh under it
// stays registered and can join later through BeforeCrowdUpdate, Warp or Rejoin.
void NavAgent::OnEnable() {
    _navigation = GetEngine().FindSystem<Navigation>();
    if (_navigation == nullptr) {
        Log::EngineError("NavAgent on '" + Owner().Name() + "' has no Navigation system to walk in");
        return;
    }
    _navigation->Register(*this);
    Join();
}

// The slot is given back while _navigation is still set, because the crowd is reached through it.
// The destination is dropped too, so enabling the agent again does not resume the old walk.
void NavAgent::OnDisable() {
    if (_navigation == nullptr) {
        return;
    }
    if (_slot >= 0) {
        _navigation->Crowd()->Remove(_slot);
    }
    ForgetCrowd();
    _hasDestination = false;
    _arrived = false;
    _navigation->Unregister(*this);
    _navigation = nullptr;
}

// Needs a live slot and a non-null _navigation; neither is checked here. Callers write through the
// reference to change the crowd's own agent.
dtCrowdAgent& NavAgent::CrowdAgent() const {
    return _navigation->Crowd()->Agent(_slot);
}

void NavAgent::FillParams(dtCrowdAgentParams& params) const {
    params.radius = _radius;
    params.height = _height;
    params.maxAcceleration = _acceleration;
    // Stopping is a top speed of zero, not a lost path, so clearing the flag lets the agent walk
    // on along the same corridor.
    params.maxSpeed = _isStopped ? 0.0f : _speed;
    params.collisionQueryRange = _radius * 12.0f;
    params.pathOptimizationRange = _radius * 30.0f;
    params.separationWeight = 2.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    // Close to the goal the agent stops dodging, so neighbours standing around the goal cannot
    // keep steering it aside.
    if (!_finalApproach) {
        params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    }
    params.obstacleAvoidanceType = AvoidanceBand(_avoidancePriority);
    params.queryFilterType = 0;
    params.userData = const_cast<NavAgent*>(this);
}

// Does nothing and returns true when the agent already has a slot, so it can be called repeatedly.
bool NavAgent::Join() {
    if (_navigation == nullptr || _navigation->Mesh() == nullptr) {
        return false;
    }
    if (_slot >= 0) {
        return true;
    }
    const Transform& transform = GetTransform();
    // Remembered even when the join fails, so a waiting agent tries again only
    // once something moves it.
    _writtenPosition = transform.Position();
    _writtenVersion = transform.Version();
    const auto point = _navigation->Mesh()->Nearest(_writtenPosition, _navigation->Settings().snapHalfExtents);
    if (!point) {
        return false;
    }
    _slot = _navigation->JoinCrowd(*this, point->position);
    if (_slot < 0) {
        return false;
    }
    // The object is moved onto the snapped point, and the write is recorded so that the snap is
    // not taken for a teleport later.
    WritePosition(ToVector(CrowdAgent().npos));
    return true;
}

// Only forgets the slot number. While the crowd still holds the agent, call Remove first, as
// OnDisable and Relocate do.
void NavAgent::ForgetCrowd() {
    _slot = -1;
    _remainingKnown = false;
}

// Joins again and resumes an unfinished walk. A slot that is no longer valid must be forgotten
// first, since Join returns at once while one is set. Whether the agent was walking is read before
// the flag is cleared; clearing it means a failed join or plan leaves no stale path.
void NavAgent::Rejoin() {
    const bool walking = _hasDestination && !_arrived;
    _hasDestination = false;
    if (!Join() || !walking) {
        return;
    }
    const auto goal = _navigation->Mesh()->Nearest(_destination, _navigation->Settings().snapHalfExtents);
    if (goal) {
        PlanPath(goal->polygon, goal->position);
    }
}

// False leaves an earlier walk in place, apart from any teleport that StandsOnMesh takes up first.
// True also covers a goal that can only be approached, not reached.
bool NavAgent::SetDestination(const glm::vec3& target) {
    if (!StandsOnMesh()) {
        return false;
    }
    const auto goal = _navigation->Mesh()->Nearest(target, _navigation->Settings().snapHalfExtents);
    return goal && PlanPath(goal->polygon, goal->position);
}

// Planned here rather than by the crowd, whose request is answered only in its
// next update (and then perhaps only partly): the corridor is complete on return.
bool NavAgent::PlanPath(std::uint32_t polygon, const glm::vec3& goal) {
    NavMesh& mesh = *_navigation->Mesh();
    dtCrowdAgent& agent = CrowdAgent();
    std::array<dtPolyRef, MaxPathPolygons> path{};
    int count = 0;
    const dtStatus status =
        mesh.Query().findPath(agent.corridor.getFirstPoly(), polygon, agent.npos, glm::value_ptr(goal), &mesh.Filter(),
                              path.data(), &count, MaxPathPolygons);
    // Nothing in the agent has been touched yet, so a failed search keeps the old corridor and
    // destination.
    if (dtStatusFailed(status) || count == 0) {
        return false;
    }
    // For a goal it cannot reach, findPath still succeeds, with a path to the polygon it found
    // closest. The last polygon gives this away, and the corridor then needs an end point on that
    // polygon instead of the goal itself.
    const bool partial = path[static_cast<std::size_t>(count - 1)] != polygon;
    float end[3] = {goal.x, goal.y, goal.z};
    if (partial) {
        mesh.Query().closestPointOnPoly(path[static_cast<std::size_t>(count - 1)], glm::value_ptr(goal), end, nullptr);
    }
    agent.corridor.setCorridor(end, path.data(), count);
    agent.partial = partial;
    // The wanted polygon is kept even when the path stops short of it; CheckArrival compares it
    // with the corridor's last one.
    agent.targetRef = polygon;
    dtVcopy(agent.targetPos, glm::value_ptr(goal));
    agent.targetPathqRef = DT_PATHQ_INVALID;
    agent.targetReplan = false;
    agent.targetReplanTime = 0.0f;
    agent.targetState = DT_CROWDAGENT_TARGET_VALID;
    // Corners are found now, from the new corridor, because the arrival test below and
    // RemainingDistance may read them before the next crowd update.
    agent.ncorners = agent.corridor.findCorners(agent.cornerVerts, agent.cornerFlags, agent.cornerPolys,
                                                DT_CROWDAGENT_MAX_CORNERS, &mesh.Query(), &mesh.Filter());
    _destination = goal;
    _hasDestination = true;
    _arrived = false;
    // A path cut short by its length is not a dead end: the crowd replans the
    // rest as the agent nears its end.
    _unreachable = partial && !dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
    _remainingKnown = false;
    // A goal already within reach is finished here, so HasPath can be false although the plan
    // succeeded.
    CheckArrival();
    return true;
}

// Halt clears the current velocity as well, so the agent stops on the spot instead of braking.
void NavAgent::ResetPath() {
    if (_slot >= 0 && _hasDestination) {
        _navigation->Crowd()->Detour().resetMoveTarget(_slot);
        Halt();
    }
    _hasDestination = false;
    _arrived = false;
    _remainingKnown = false;
}

// Stays true while the agent is stopped, and turns false on arrival although _hasDestination
// remains set.
bool NavAgent::HasPath() const {
    return _slot >= 0 && _hasDestination && !_arrived;
}

bool NavAgent::PathPending() const {
    return HasPath() && Waiting(CrowdAgent().targetState);
}

// The length is measured on first request and kept until the agent moves or its path changes. Zero
// can mean either arrival or no path at all.
float NavAgent::RemainingDistance() const {
    if (!HasPath()) {
        return 0.0f;
    }
    if (!_remainingKnown) {
        _remaining = PathLength();
        _remainingKnown = true;
    }
    return _remaining;
}

// Adds up the legs from corner to corner, starting at the agent: from (0,0,0) by (3,0,0) to
// (3,0,4) is 3 + 4 = 7, where the straight line is 5.
float NavAgent::PathLength() const {
    const dtCrowdAgent& agent = CrowdAgent();
    glm::vec3 from = ToVector(agent.npos);
    float length = 0.0f;
    // The crowd's few steering corners usually already reach the end of the path.
    if (agent.ncorners > 0 && (agent.cornerFlags[agent.ncorners - 1] & DT_STRAIGHTPATH_END) != 0) {
        for (int i = 0; i < agent.ncorners; ++i) {
            const glm::vec3 corner = ToVector(&agent.cornerVerts[static_cast<std::ptrdiff_t>(i) * 3]);
            length += glm::distance(from, corner);
            from = corner;
        }
        return length;
    }
    // Otherwise the whole corridor is straightened, up to 255 points. It is measured to the
    // corridor's end, which for a partial path is the reachable point and not _destination.
    std::array<float, static_cast<std::size_t>(MaxPathPolygons) * 3> points{};
    int count = 0;
    const NavMesh& mesh = *_navigation->Mesh();
    mesh.Query().findStraightPath(agent.npos, agent.corridor.getTarget(), agent.corridor.getPath(),
                                  agent.corridor.getPathCount(), points.data(), nullptr, nullptr, &count,
                                  MaxPathPolygons);
    for (int i = 0; i < count; ++i) {
        const glm::vec3 point = ToVector(&points[static_cast<std::size_t>(i) * 3]);
        length += glm::distance(from, point);
        from = point;
    }
    return length;
}

glm::vec3 NavAgent::Velocity() const {
    return _slot >= 0 ? ToVector(CrowdAgent().vel) : glm::vec3{0.0f};
}

void NavAgent::Move(const glm::vec3& offset) {
    if (!StandsOnMesh()) {
        return;
    }
    NavMesh& mesh = *_navigation->Mesh();
    dtCrowdAgent& agent = CrowdAgent();
    const glm::vec3 target = ToVector(agent.npos) + offset;
    // The corridor slides the move along the mesh, so an offset into a wall moves the agent less
    // than asked. The position it settles on is copied back before corners and arrival are worked
    // out from it.
    agent.corridor.movePosition(glm::value_ptr(target), &mesh.Query(), &mesh.Filter());
    dtVcopy(agent.npos, agent.corridor.getPos());
    if (HasPath()) {
        agent.ncorners = agent.corridor.findCorners(agent.cornerVerts, agent.cornerFlags, agent.cornerPolys,
                                                    DT_CROWDAGENT_MAX_CORNERS, &mesh.Query(), &mesh.Filter());
    }
    _remainingKnown = false;
    WritePosition(ToVector(agent.npos));
    CheckArrival();
}

// An agent in the crowd loses its path, and stays where it was when the point is off the mesh. A
// waiting one has the point checked before its transform is touched.
bool NavAgent::Warp(const glm::vec3& position) {
    if (_navigation == nullptr || _navigation->Mesh() == nullptr) {
        return false;
    }
    if (_slot >= 0) {
        return Relocate(position, false, false);
    }
    // Waiting off the mesh: a warp onto it is a way back.
    if (!_navigation->Mesh()->Nearest(position, _navigation->Settings().snapHalfExtents)) {
        return false;
    }
    GetTransform().SetPosition(position);
    return Join();
}

// Teleports pass true for both flags: the walk is planned anew, and landing off the mesh gives up
// the slot. Warp passes false for both. True means the agent was moved, even if its path was lost.
bool NavAgent::Relocate(const glm::vec3& position, bool keepWalking, bool leaveWhenOff) {
    NavMesh& mesh = *_navigation->Mesh();
    const auto point = mesh.Nearest(position, _navigation->Settings().snapHalfExtents);
    if (!point) {
        if (leaveWhenOff) {
            _navigation->Crowd()->Remove(_slot);
            ForgetCrowd();
            _hasDestination = false;
            _arrived = false;
        }
        return false;
    }
    // What Detour's addAgent does, in place: the slot, its parameters and its
    // neighbours' view of it stay as they are.
    dtCrowdAgent& agent = CrowdAgent();
    agent.corridor.reset(point->polygon, glm::value_ptr(point->position));
    dtVcopy(agent.npos, glm::value_ptr(point->position));
    agent.boundary.reset();
    agent.topologyOptTime = 0.0f;
    agent.nneis = 0;
    agent.ncorners = 0;
    agent.state = DT_CROWDAGENT_STATE_WALKING;
    Halt();
    _remainingKnown = false;
    WritePosition(point->position);
    const bool walking = keepWalking && HasPath();
    const auto goal = walking ? mesh.Nearest(_destination, _navigation->Settings().snapHalfExtents) : std::nullopt;
    // Planning must follow the corridor reset, since the search starts from the corridor's first
    // polygon.
    if (!goal || !PlanPath(goal->polygon, goal->position)) {
        ResetPath();
    }
    return true;
}

// A pending teleport is taken up first, so that plans and moves start where game code put the
// object. That may cost the slot, hence the second test.
bool NavAgent::StandsOnMesh() {
    if (_slot >= 0) {
        TakeUpTeleport();
    }
    return _slot >= 0;
}

bool NavAgent::TakeUpTeleport() {
    const Transform& transform = GetTransform();
    if (transform.Version() == _writtenVersion) {
        return false;
    }
    // The version is accepted even for a tiny move, but _writtenPosition is not, so small nudges
    // add up until they pass the threshold of 0.0001 units.
    _writtenVersion = transform.Version();
    const glm::vec3 position = transform.Position();
    const glm::vec3 moved = position - _writtenPosition;
    // Game code turning the agent is not a teleport.
    if (glm::dot(moved, moved) < MovedSquared) {
        return false;
    }
    // The result is true even when the agent has just left the mesh, so callers must look at the
    // slot again.
    Relocate(position, true, true);
    return true;
}

// Off the mesh only the flag is kept. In the crowd the agent halts at once, without braking, and
// keeps its path.
void NavAgent::SetStopped(bool stopped) {
    _isStopped = stopped;
    if (_slot < 0) {
        return;
    }
    if (stopped) {
        Halt();
    }
    dtCrowdAgentParams params = CrowdAgent().params;
    FillParams(params);
    _navigation->Crowd()->Detour().updateAgentParameters(_slot, &params);
}

void NavAgent::CheckArrival() {
    if (!HasPath()) {
        return;
    }
    const dtCrowdAgent& agent = CrowdAgent();
    if (agent.targetState != DT_CROWDAGENT_TARGET_VALID) {
        return;
    }
    // The corridor's end counts as the goal only if it lies in the wanted polygon or nothing
    // closer can be reached. A path cut by its length still has more to come.
    if (agent.corridor.getLastPoly() != agent.targetRef && !_unreachable) {
        return;
    }
    const float reach = std::max(_stoppingDistance, ArrivalEpsilon);
    // A path is never shorter than the straight line, which is cheap to test first.
    if (dtVdist2D(agent.npos, agent.corridor.getTarget()) > reach) {
        return;
    }
    // With a reach of 0.5, a goal 0.3 away behind a thin wall passes the flat test above, but a 6
    // unit way round fails this one and the agent walks on.
    if (PathLength() <= reach) {
        Arrive();
    }
}

// _hasDestination stays set; _arrived is what ends the path, and what keeps Rejoin from walking
// there again.
void NavAgent::Arrive() {
    _navigation->Crowd()->Detour().resetMoveTarget(_slot);
    Halt();
    _arrived = true;
    _remainingKnown = false;
}

// All three velocities go: the actual one, the desired one and the one adjusted for avoidance. A
// leftover would carry into the crowd's next step.
void NavAgent::Halt() {
    dtCrowdAgent& agent = CrowdAgent();
    Zero(agent.vel);
    Zero(agent.nvel);
    Zero(agent.dvel);
    agent.desiredSpeed = 0.0f;
}

void NavAgent::BeforeCrowdUpdate() {
    if (_slot < 0) {
        if (GetTransform().Version() != _writtenVersion) {
            Join();
        }
        return;
    }
    if (TakeUpTeleport() && _slot < 0) {
        return;
    }
    const dtCrowdAgent& agent = CrowdAgent();
    const int last = agent.ncorners - 1;
    // Must be settled before FillParams reads it. The zone grows with speed, so a faster agent
    // stops dodging farther from its goal.
    _finalApproach = HasPath() && last >= 0 && (agent.cornerFlags[last] & DT_STRAIGHTPATH_END) != 0 &&
                     dtVdist2D(agent.npos, &agent.cornerVerts[static_cast<std::ptrdiff_t>(last) * 3]) <
                         std::max(_stoppingDistance, ArrivalEpsilon) + _speed * FinalApproachSeconds;
    // Speed and the rest may have been changed by game code or the scene browser
    // since the last step; Detour copies parameters, so hand it the new ones.
    dtCrowdAgentParams params = agent.params;
    const dtCrowdAgentParams current = params;
    FillParams(params);
    // The two query ranges need no test of their own, as they are multiples of the radius.
    if (params.maxSpeed != current.maxSpeed || params.maxAcceleration != current.maxAcceleration ||
        params.radius != current.radius || params.height != current.height ||
        params.obstacleAvoidanceType != current.obstacleAvoidanceType || params.updateFlags != current.updateFlags) {
        _navigation->Crowd()->Detour().updateAgentParameters(_slot, &params);
    }
}

// Needs an agent with a slot. Arrival is tested first, so one that has just arrived is not turned
// any more.
void NavAgent::AfterCrowdUpdate(float deltaSeconds) {
    _remainingKnown = false;
    CheckArrival();
    const dtCrowdAgent& agent = CrowdAgent();
    const glm::vec3 position = ToVector(agent.npos);
    // Nothing has written the transform since BeforeCrowdUpdate took up game
    // code's writes, so what we wrote last is what it holds.
    if (position != _writtenPosition) {
        StorePosition(position);
    }
    if (HasPath() && !_isStopped) {
        // Height is left out, so the agent stays upright on slopes.
        TurnTowards({agent.vel[0], 0.0f, agent.vel[2]}, deltaSeconds);
    }
}

void NavAgent::TurnTowards(const glm::vec3& heading, float deltaSeconds) {
    if (glm::dot(heading, heading) < 1e-6f) {
        return;
    }
    Transform& transform = GetTransform();
    const Quaternion current = transform.Rotation();
    // At 120 degrees per second and a step of 0.02 seconds, the turn is at most 2.4 degrees.
    const Quaternion turned = RotateTowards(current, LookRotation(heading), _angularSpeed * deltaSeconds);
    if (turned != current) {
        transform.SetRotation(turned);
        _writtenVersion = transform.Version();
    }
}

void NavAgent::WritePosition(const glm::vec3& position) {
    Transform& transform = GetTransform();
    // Idle agents leave their transforms alone, so nothing downstream (physics)
    // sees them as moved.
    if (transform.Position() != position) {
        StorePosition(position);
        return;
    }
    // Even without a move, the version is taken over, so an outside write that left the object
    // here is not looked at again.
    _writtenPosition = position;
    _writtenVersion = transform.Version();
}

void NavAgent::StorePosition(const glm::vec3& position) {
    Transform& transform = GetTransform();
    transform.SetPosition(position);
    // Under a parent the position comes back through two matrices, a little off.
    _writtenPosition = transform.Parent() != nullptr ? transform.Position() : position;
    // Read after SetPosition, so that the agent's own write is already counted.
    _writtenVersion = transform.Version();
}

} // namespace engine
