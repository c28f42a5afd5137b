/*
 * Each step projects the target's world position to the screen through the main camera found on
 * create, then moves the object from its present position towards that point. The update mode lets
 * at most one callback through to Follow. A missing target, a missing camera or a cleared move
 * flag ends the step before anything is written.
 */
#include "utils/UiSpaceFollower.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Camera.h"

namespace nestwild::utils {

void UiSpaceFollower::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_target", _target);
    visitor.Field("_updateMode", _updateMode);
    visitor.Field("_followMode", _followMode);
    visitor.Field("_isMove", _isMove);
    // This key differs from the member's name by one letter, so renaming one does not carry over
    // to the other.
    visitor.Field("_smoothnes", _smoothness);
    visitor.Field("_maxDeltaPos", _maxDeltaPos);
}

void UiSpaceFollower::OnCreate() {
    _transform = &GetTransform();
    _camera = engine::Camera::Main();
}

void UiSpaceFollower::OnPhysicsStep() {
    if (_updateMode == UpdateMode::PHYSICSSTEP) {
        Follow(Time().PhysicsStep());
    }
}

void UiSpaceFollower::OnUpdate() {
    if (_updateMode == UpdateMode::UPDATE) {
        Follow(Time().DeltaTime());
    }
}

void UiSpaceFollower::Follow(float deltaTime) {
    if (!_target || !_isMove || !_camera) {
        return;
    }
    const engine::Vector3 current = _transform->Position();
    const engine::Vector3 goal = _camera->WorldToScreen(_target->Position());
    // Smoothness 0 gives a share of 1, the whole gap at once; 0.9 closes a tenth of it per step.
    const float share = 1.0f - _smoothness;
    switch (_followMode) {
    case FollowMode::LERP:
        _transform->SetPosition(engine::Lerp(current, goal, share));
        break;
    case FollowMode::SLERP:
        _transform->SetPosition(engine::Slerp(current, goal, share));
        break;
    case FollowMode::SLERPUNCLAMPED:
        _transform->SetPosition(engine::SlerpUnclamped(current, goal, share));
        break;
    case FollowMode::MOVETOWARDS:
        // Only this mode uses the time step: 600 pixels per second over 0.02 s allows 12 pixels.
        _transform->SetPosition(engine::MoveTowards(current, goal, _maxDeltaPos * deltaTime));
        break;
    }
}

} // namespace nestwild::utils
