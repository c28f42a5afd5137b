/*
 * Reads the stick once per frame, turns it into a ground direction through the main camera, steps
 * the agent mover and then raises the same direction for listeners. Steering starts switched off
 * and waits for ChangeActivityState(true), which comes from the state changer or a direct caller;
 * the latest call wins.
 */
#include "characters/PlayerMove.h"

#include "characters/AgentMover.h"
#include "services/InputService.h"
#include "services/StateChanger.h"

#include "engine/base/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Joystick.h"

namespace nestwild::characters {

void PlayerMove::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_agentMover", _agentMover);
    visitor.Field("_stateChanger", _stateChanger);
}

void PlayerMove::OnCreate() {
    _stick = engine::FindFirst<engine::Joystick>(GetEngine());
    if (!_stick) {
        engine::Log::Error("PlayerMove on " + Owner().Name() +
                           " found no Joystick in the scene; the hero cannot be steered");
    }
    Listen(_stateChanger->StateChangedAction, [this](bool state) { ChangeActivityState(state); });
}

void PlayerMove::OnStart() {
    _camera = engine::Camera::Main();
    if (!_camera) {
        engine::Log::Error("PlayerMove on " + Owner().Name() +
                           " found no main camera; the stick steers along the world axes");
    }
    engine::EveryFrame(GetEngine(), [this] { Tick(); }).OwnedBy(*this);
}

void PlayerMove::ChangeActivityState(bool state) {
    _isActive = state;
}

void PlayerMove::Tick() {
    // Zero is raised on each such frame, even with steering switched off, so listeners must cope
    // with repeats. A hidden stick counts as a released one.
    if (engine::Input::PointerHeld() && _stick && _stick->Owner().ActiveInTree()) {
        SteeringStep();
    } else {
        MoveEvent.Raise(engine::Vector3{0.0f});
    }
}

void PlayerMove::SteeringStep() {
    if (!_isActive) {
        return;
    }
    const engine::Vector2 stick = services::InputService::StickAxis();
    const engine::Vector3 direction = CameraRelative(stick.x, stick.y);
    _agentMover->Move(direction);
    MoveEvent.Raise(direction);
}

engine::Vector3 PlayerMove::CameraRelative(float horizontal, float vertical) const {
    const engine::Vector3 input{horizontal, 0.0f, vertical};
    const engine::Vector3 world = _camera ? _camera->GetTransform().TransformDirection(input) : input;
    // With a camera pitched 60 degrees down, a full forward push of 1 comes out about 0.5 long,
    // while a full sideways push stays at 1.
    return {world.x, 0.0f, world.z};
}

} // namespace nestwild::characters
