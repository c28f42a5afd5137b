#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace nestwild::utils {

// Turns its object to face the way the main camera faces: labels and icons over
// the park read straight on. Once on start, and after every frame if asked.
class ToCameraRotator : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnStart() override;
    void OnAfterUpdate() override;

private:
    void FaceCamera();

    bool _updateRotation = false;
    engine::Ref<engine::Camera> _camera;
    engine::Transform* _transform = nullptr;
};

} // namespace nestwild::utils
