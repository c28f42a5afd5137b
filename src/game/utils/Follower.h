#pragma once

#include "utils/FollowMode.h"
#include "utils/UpdateMode.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace nestwild::utils {

// Makes its object chase another transform's position and/or rotation, at the
// chosen lifecycle moment and with the chosen interpolation.
class Follower : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnAfterUpdate() override;

private:
    void Follow(float deltaTime);
    void MoveToTarget(float deltaTime);
    void RotateToTarget(float deltaTime);

    engine::Ref<engine::Transform> _followTarget;
    UpdateMode _updateMode = UpdateMode::PHYSICSSTEP;
    FollowMode _followMode = FollowMode::LERP;
    bool _isMove = false;
    bool _isRotate = false;
    // Share of the distance per second for the interpolating modes.
    float _speed = 1.0f;
    // Units and degrees per second for MOVETOWARDS.
    float _maxDeltaPos = 0.0f;
    float _maxDeltaRot = 0.0f;
    engine::Transform* _transform = nullptr;
};

} // namespace nestwild::utils
