#include "characters/InputAxesPlayer.h"

#include "characters/AgentMover.h"
#include "services/Constants.h"
#include "services/IInputService.h"
#include "services/RequireService.h"

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Camera.h"

#include <glm/geometric.hpp>

namespace nestwild::characters {

void InputAxesPlayer::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_mover", _mover);
}

void InputAxesPlayer::OnCreate() {
    _inputService = &services::RequireService<services::IInputService>(*this);
}

void InputAxesPlayer::OnStart() {
    _camera = engine::Camera::Main();
    if (!_camera) {
        engine::Log::Error("Internal.GameLogic.Hero.Player on " + Owner().Name() +
                           " found no main camera; the axes steer along the world axes");
    }
}

void InputAxesPlayer::OnUpdate() {
    const engine::Vector2 axis = _inputService->Axis();
    engine::Vector3 direction{0.0f};
    if (glm::dot(axis, axis) > services::Constants::Epsilon) {
        direction = CameraRelative(axis.x, axis.y);
    }
    // The mover ignores a zero direction, so no input means no step.
    _mover->Move(direction);
}

engine::Vector3 InputAxesPlayer::CameraRelative(float x, float y) const {
    const engine::Vector3 input{x, y, 0.0f};
    engine::Vector3 world = _camera ? _camera->GetTransform().TransformDirection(input) : engine::Vector3{x, 0.0f, y};
    world.y = 0.0f;
    // A camera looking straight ahead turns vertical input into height alone,
    // which leaves nothing to normalise: that is no step rather than NaN.
    return engine::Normalize(world);
}

} // namespace nestwild::characters
