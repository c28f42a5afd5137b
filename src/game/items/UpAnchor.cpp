#include "items/UpAnchor.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <glm/geometric.hpp>

namespace nestwild::items {

void UpAnchor::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_target", _target);
    visitor.Field("_inertia", _inertia);
    visitor.Field("_maxSpeedSqrDeviation", _maxSpeedSqrDeviation);
    visitor.Field("_maxSpeed", _maxSpeed);
}

void UpAnchor::OnStart() {
    // Authored under the carrier for convenience, it must not be carried along:
    // the lag is the whole point. With no rotation its moves are in world axes.
    GetTransform().SetParent(nullptr, true);
    GetTransform().SetRotation(engine::IdentityRotation);
}

void UpAnchor::OnUpdate() {
    if (!_target) {
        return;
    }
    const float deltaTime = Time().DeltaTime();
    _heading = _target->Position() - GetTransform().Position();
    _sqrDistance = engine::Clamp(glm::dot(_heading, _heading), 0.0f, _maxSpeedSqrDeviation);
    _direction = engine::Normalize(_heading);
    // A deviation of 0 would divide 0 by 0 on the target itself; it means "full
    // speed at any distance".
    const float speedRatio =
        _maxSpeedSqrDeviation > 0.0f ? engine::Clamp01(_sqrDistance / _maxSpeedSqrDeviation) : 1.0f;
    _targetVelocity = _direction * (_maxSpeed * speedRatio);
    _currentVelocity += (_targetVelocity - _currentVelocity) * engine::Clamp01(_inertia * deltaTime);
    GetTransform().SetPosition(GetTransform().Position() + _currentVelocity * deltaTime);
}

} // namespace nestwild::items
