#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Joystick;
} // namespace engine

namespace nestwild::services {
class StateChanger;
} // namespace nestwild::services

namespace nestwild::characters {

class AgentMover;

// Steers the hero with the on-screen stick, as seen through the main camera: one
// direction step on the hero's mover per frame while the thumb is down and the
// mode allows it. Hunting and the helicopter transfer switch it off through its
// state changer; the first-visitor tutorial switches it directly.
class PlayerMove : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnCreate() override;
    void OnStart() override;

    void ChangeActivityState(bool state);
    bool IsActive() const { return _isActive; }

    // This frame's world direction, the zero vector while the thumb is up, so the
    // animators see the hero stand. While steering is off and the thumb is down
    // nothing is raised and they keep their last state.
    engine::Event<engine::Vector3> MoveEvent{"MoveEvent"};

private:
    void Tick();
    void SteeringStep();
    // (h, 0, v) turned by the camera, its height dropped and not renormalised:
    // a camera looking down shortens forward input while sideways input keeps
    // its length.
    engine::Vector3 CameraRelative(float horizontal, float vertical) const;

    engine::Ref<engine::Joystick> _stick;
    engine::Ref<AgentMover> _agentMover;
    engine::Ref<engine::Camera> _camera;
    bool _isActive = false;
    engine::Ref<services::StateChanger> _stateChanger;
};

} // namespace nestwild::characters
