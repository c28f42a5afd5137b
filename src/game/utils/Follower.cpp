/*
 * Moves and turns its object towards a target, one step per callback. Three lifecycle callbacks
 * each compare the authored update mode with their own, so one of them passes its time step to
 * Follow, which runs the position and rotation halves independently. Both halves read the current
 * pose afresh, so progress lives in the transform itself and not in a field.
 */
#include "utils/Follower.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace nestwild::utils {

void Follower::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_followTarget", _followTarget);
    visitor.Field("_updateMode", _updateMode);
    visitor.Field("_followMode", _followMode);
    visitor.Field("_isMove", _isMove);
    visitor.Field("_isRotate", _isRotate);
    visitor.Field("_speed", _speed);
    visitor.Field("_maxDeltaPos", _maxDeltaPos);
    visitor.Field("_maxDeltaRot", _maxDeltaRot);
}

void Follower::OnCreate() {
    _transform = &GetTransform();
}

void Follower::OnPhysicsStep() {
    if (_updateMode == UpdateMode::PHYSICSSTEP) {
        // The physics step length is passed here instead of the frame time, so the rates stay per
        // second in this mode too.
        Follow(Time().PhysicsStep());
    }
}

void Follower::OnUpdate() {
    if (_updateMode == UpdateMode::UPDATE) {
        Follow(Time().DeltaTime());
    }
}

void Follower::OnAfterUpdate() {
    if (_updateMode == UpdateMode::AFTERUPDATE) {
        Follow(Time().DeltaTime());
    }
}

void Follower::Follow(float deltaTime) {
    // A target destroyed under the follower (a visitor that left) leaves it where it is.
    if (!_followTarget) {
        return;
    }
    if (_isMove) {
        MoveToTarget(deltaTime);
    }
    if (_isRotate) {
        RotateToTarget(deltaTime);
    }
}

void Follower::MoveToTarget(float deltaTime) {
    const engine::Vector3 current = _transform->Position();
    const engine::Vector3 target = _followTarget->Position();
    switch (_followMode) {
    case FollowMode::LERP:
        // The share applies to the gap that is left, so the approach slows down near the target:
        // speed 2 over a 0.02 s step closes 4% of it, taking 10 units to 9.6.
        _transform->SetPosition(engine::Lerp(current, target, _speed * deltaTime));
        break;
    case FollowMode::SLERP:
        _transform->SetPosition(engine::Slerp(current, target, _speed * deltaTime));
        break;
    case FollowMode::SLERPUNCLAMPED:
        // The product is handed on without a limit: speed 60 over 0.02 s gives a share of 1.2.
        _transform->SetPosition(engine::SlerpUnclamped(current, target, _speed * deltaTime));
        break;
    case FollowMode::MOVETOWARDS:
        // This step is a distance and not a share, so _speed plays no part: 5 units per second
        // over 0.02 s allows 0.1 units.
        _transform->SetPosition(engine::MoveTowards(current, target, _maxDeltaPos * deltaTime));
        break;
    }
}

void Follower::RotateToTarget(float deltaTime) {
    const engine::Quaternion current = _transform->Rotation();
    const engine::Quaternion target = _followTarget->Rotation();
    switch (_followMode) {
    case FollowMode::LERP:
        _transform->SetRotation(engine::Lerp(current, target, _speed * deltaTime));
        break;
    case FollowMode::SLERP:
        _transform->SetRotation(engine::Slerp(current, target, _speed * deltaTime));
        break;
    case FollowMode::SLERPUNCLAMPED:
        _transform->SetRotation(engine::SlerpUnclamped(current, target, _speed * deltaTime));
        break;
    case FollowMode::MOVETOWARDS:
        // Turning has its own limit in degrees here, while the other three modes use _speed for
        // both halves.
        _transform->SetRotation(engine::RotateTowards(current, target, _maxDeltaRot * deltaTime));
        break;
    }
}

} // namespace nestwild::utils
