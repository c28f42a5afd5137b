#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace nestwild::services {
class IInputService;
} // namespace nestwild::services

namespace nestwild::characters {

class AgentMover;

// The other way to steer the hero: the input service's two axes (the stick on
// a phone, the keyboard in the authoring tool) as a unit direction on the
// ground, seen through the main camera. It has no mode switch and raises
// nothing; trigger zones still know the hero by the global Player alone.
class InputAxesPlayer : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<AgentMover> _mover;

private:
    // The axes read as the camera's screen plane: x to its right, y to its up.
    engine::Vector3 CameraRelative(float x, float y) const;

    services::IInputService* _inputService = nullptr;
    engine::Ref<engine::Camera> _camera;
};

} // namespace nestwild::characters
