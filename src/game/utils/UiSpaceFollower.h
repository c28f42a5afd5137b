#pragma once

#include "utils/FollowMode.h"
#include "utils/UpdateMode.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace nestwild::utils {

// Makes a screen-space UI element chase the screen point of a world transform
// (x, y in pixels, z the depth in front of the main camera). It follows every
// frame or every physics step; after-frame following is not offered, so with
// AFTERUPDATE it stays where it is.
class UiSpaceFollower : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

    engine::Ref<engine::Transform> Target() const { return _target; }
    void SetTarget(engine::Ref<engine::Transform> target) { _target = target; }

private:
    void Follow(float deltaTime);

    engine::Ref<engine::Transform> _target;
    UpdateMode _updateMode = UpdateMode::PHYSICSSTEP;
    FollowMode _followMode = FollowMode::LERP;
    bool _isMove = false;
    // The share of the gap closed per step is 1 - _smoothness, whatever the time step.
    float _smoothness = 0.0f;
    // Pixels per second for MOVETOWARDS.
    float _maxDeltaPos = 0.0f;
    engine::Transform* _transform = nullptr;
    engine::Ref<engine::Camera> _camera;
};

} // namespace nestwild::utils
