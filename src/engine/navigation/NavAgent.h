#pragma once

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

#include <cstdint>

struct dtCrowdAgent;
struct dtCrowdAgentParams;

namespace engine {

class Navigation;

// A walker on the navmesh, moved by the Navigation system's crowd in step 7.
//
// The crowd never declares arrival (its agents creep towards the goal and hover
// there), so the agent does: within max(stoppingDistance, ArrivalEpsilon) of its
// destination, or of the end of a path that cannot reach it, the walk ends and the
// velocity is zeroed. An enabled agent on an active object is in the crowd; a
// disabled one leaves it and forgets its destination, and enabling it again puts
// it at the nearest point of the mesh. An agent enabled before any mesh exists
// joins when one is built. A transform written by game code is taken up in step 7
// (the agent is warped onto the mesh there and keeps walking to its destination).
class NavAgent : public Component {
public:
    // Closest the crowd reliably brings an agent to its goal in good time.
    static constexpr float ArrivalEpsilon = 0.1f;
    // For the last second of a walk the agent steers straight for its goal.
    // Detour's avoidance counts the mesh's edges as obstacles, and a goal on an
    // edge (snapped out of an obstacle, or the end of a path that cannot reach)
    // would have it creep towards it for seconds.
    static constexpr float FinalApproachSeconds = 1.0f;

    NavAgent();
    ~NavAgent() override;

    void Reflect(FieldVisitor& visitor) override;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    float AngularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond; }
    float Acceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration) { _acceleration = acceleration; }
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    float Height() const { return _height; }
    void SetHeight(float height) { _height = height; }
    // 0 to 99, lower is more important: others give way to it more.
    int AvoidancePriority() const { return _avoidancePriority; }
    void SetAvoidancePriority(int priority) { _avoidancePriority = priority; }

    // Snaps `target` to the nearest polygon within the navigation's snap extents
    // and plans the path at once, so RemainingDistance is right on return. False
    // (and nothing changes) when no polygon is that near or the agent is not on a
    // mesh. A target the mesh cannot reach is accepted: the agent walks as near
    // as it can and arrives there.
    bool SetDestination(const glm::vec3& target);
    // The last accepted destination, snapped onto the mesh.
    const glm::vec3& Destination() const { return _destination; }
    // Ends the walk where the agent stands.
    void ResetPath();
    // Walking to a destination (set and not yet arrived).
    bool HasPath() const;
    // The crowd is replanning the path (after the mesh under it changed).
    bool PathPending() const;
    // The last walk ended at its destination (or as near as the mesh allowed).
    bool Arrived() const { return _arrived; }
    // Length of the path left, along the corridor; 0 with no walk.
    float RemainingDistance() const;
    // The crowd's velocity; zero off the mesh.
    glm::vec3 Velocity() const;

    // Moves by `offset` along the surface, stopping at its edges, and writes the
    // transform before returning. The destination is left as it is.
    void Move(const glm::vec3& offset);
    // Turns the transform toward `heading` (world up kept up) by no more than the
    // angular speed allows in `deltaSeconds`, so a sudden new heading swings the
    // character round instead of snapping it. The agent turns itself this way
    // along a path; a driver that steers by direction calls it for each step.
    void TurnTowards(const glm::vec3& heading, float deltaSeconds);
    // Places the agent at the nearest point of the mesh to `position` and ends any
    // walk. False (nothing changes) when no polygon is near.
    bool Warp(const glm::vec3& position);

    // A stopped agent halts at once and keeps its path; unstopped, it walks on.
    bool IsStopped() const { return _isStopped; }
    void SetStopped(bool stopped);

    bool IsOnNavMesh() const { return _slot >= 0; }
    // The crowd slot (tests look at reuse); -1 off the mesh.
    int CrowdSlot() const { return _slot; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;

    // Navigation's side.
    bool Join();
    void ForgetCrowd();
    void Rejoin();
    void BeforeCrowdUpdate();
    void AfterCrowdUpdate(float deltaSeconds);
    void FillParams(dtCrowdAgentParams& params) const;

    dtCrowdAgent& CrowdAgent() const;
    // On the mesh, after taking up whatever game code did to the transform.
    bool StandsOnMesh();
    bool TakeUpTeleport();
    bool Relocate(const glm::vec3& position, bool keepWalking, bool leaveWhenOff);
    bool PlanPath(std::uint32_t polygon, const glm::vec3& goal);
    void CheckArrival();
    void Arrive();
    void Halt();
    void WritePosition(const glm::vec3& position);
    void StorePosition(const glm::vec3& position);
    float PathLength() const;

    float _speed = 3.5f;
    float _angularSpeed = 120.0f;
    float _acceleration = 8.0f;
    float _stoppingDistance = 0.0f;
    float _radius = 0.5f;
    float _height = 2.0f;
    int _avoidancePriority = 50;
    bool _isStopped = false;

    Navigation* _navigation = nullptr;
    int _slot = -1;
    bool _hasDestination = false;
    bool _arrived = false;
    // The mesh cannot reach the destination: the end of the path is the arrival.
    bool _unreachable = false;
    glm::vec3 _destination{0.0f};
    // What this agent last wrote to its transform, to tell game code's writes apart.
    glm::vec3 _writtenPosition{0.0f};
    std::uint32_t _writtenVersion = 0;
    bool _finalApproach = false;
    mutable float _remaining = 0.0f;
    mutable bool _remainingKnown = false;
};

} // namespace engine
