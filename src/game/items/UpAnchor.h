#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace nestwild::items {

// The lagging top of a bending stack: it chases its target (a point above the
// carrier's stack) with a speed that grows with the squared distance, smoothed by
// `_inertia`, so a stack on a walking carrier sways behind it and catches up.
class UpAnchor : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;

    void OnStart() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::Transform> _target;
    float _inertia = 0.0f;
    float _maxSpeedSqrDeviation = 0.0f;
    float _maxSpeed = 0.0f;

    glm::vec3 _targetVelocity{0.0f};
    glm::vec3 _currentVelocity{0.0f};
    glm::vec3 _heading{0.0f};
    glm::vec3 _direction{0.0f};
    float _sqrDistance = 0.0f;
};

} // namespace nestwild::items
