/*
 * Copies the main camera's forward direction onto its object, using the camera found on start.
 */
#include "utils/ToCameraRotator.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/ui/Camera.h"

namespace nestwild::utils {

void ToCameraRotator::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_updateRotation", _updateRotation);
}

void ToCameraRotator::OnStart() {
    _camera = engine::Camera::Main();
    _transform = &GetTransform();
    FaceCamera();
}

void ToCameraRotator::OnAfterUpdate() {
    if (_updateRotation) {
        FaceCamera();
    }
}

void ToCameraRotator::FaceCamera() {
    if (_camera) {
        // This is the camera's own direction and not the line towards it, so objects across the
        // view stay parallel to each other.
        _transform->SetForward(_camera->GetTransform().Forward());
    }
}

} // namespace nestwild::utils
