/*
 * Projects points between the world and logical screen pixels, and chooses which camera is in use.
 * Enabled cameras register themselves in one shared list, which Main and Rendering scan.
 * WorldToScreen goes through the view and projection matrices; the way back starts in
 * ViewDirection, which ScreenToWorld and ScreenRay turn into world space with the object's
 * rotation.
 */
#include "engine/ui/Camera.h"

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
// Only the visitor's inline field templates are used: core does not link the data module.
#include "engine/data/FieldVisitor.h"
#include "engine/math/Quaternion.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<Camera*>& Camera::Enabled() {
    // Kept by OnEnable/OnDisable, so finding the main camera never walks the scene.
    static std::vector<Camera*> cameras;
    return cameras;
}

void Camera::Reflect(FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("fieldOfView", _fieldOfView);
    visitor.Field("nearClip", _nearClip);
    visitor.Field("farClip", _farClip);
    visitor.Field("depth", _depth);
    visitor.Field("main", _main);
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

Camera* Camera::Main() {
    for (Camera* camera : Enabled()) {
        if (camera->_main && camera->IsActiveAndEnabled()) {
            return camera;
        }
    }
    return nullptr;
}

Camera* Camera::Rendering() {
    Camera* best = nullptr;
    for (Camera* camera : Enabled()) {
        // Strictly greater keeps the earlier camera on a tie: depths 0, 5, 5 in list order give
        // the second one.
        if (camera->IsActiveAndEnabled() && (best == nullptr || camera->_depth > best->_depth)) {
            best = camera;
        }
    }
    return best;
}

Matrix4x4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    const Matrix4x4 cameraToWorld =
        glm::translate(Matrix4x4(1.0f), transform.Position()) * glm::mat4_cast(transform.Rotation());
    return glm::inverse(cameraToWorld);
}

Matrix4x4 Camera::ProjectionMatrix() const {
    return Perspective(_fieldOfView, Screen::Aspect(), _nearClip, _farClip);
}

Vector3 Camera::WorldToScreen(const Vector3& worldPoint) const {
    const glm::vec4 view = ViewMatrix() * glm::vec4(worldPoint, 1.0f);
    const glm::vec4 clip = ProjectionMatrix() * view;
    // A point in the camera's own plane has no projection; nudging w keeps the
    // result finite (far off screen) instead of spreading NaN into layouts.
    constexpr float MinW = 1e-6f;
    // copysign keeps the point on its side of the plane: a w of -1e-9 becomes -1e-6, not +1e-6, so
    // x and y do not flip.
    const float w = std::abs(clip.w) < MinW ? std::copysign(MinW, clip.w) : clip.w;
    const float ndcX = clip.x / w;
    const float ndcY = clip.y / w;
    // Maps -1..1 to 0..size: an ndcX of 0.5 on a screen 800 wide gives 600. The z comes from view
    // space, before the divide, so it stays a distance.
    return {(ndcX + 1.0f) * 0.5f * static_cast<float>(Screen::Width()),
            (ndcY + 1.0f) * 0.5f * static_cast<float>(Screen::Height()), view.z};
}

Vector3 Camera::ViewDirection(float x, float y) const {
    const float ndcX = x / static_cast<float>(Screen::Width()) * 2.0f - 1.0f;
    const float ndcY = y / static_cast<float>(Screen::Height()) * 2.0f - 1.0f;
    // Half the view's height at z = 1: 60 degrees gives about 0.577.
    const float halfHeight = std::tan(glm::radians(_fieldOfView) * 0.5f);
    return {ndcX * halfHeight * Screen::Aspect(), ndcY * halfHeight, 1.0f};
}

Vector3 Camera::ScreenToWorld(float x, float y, float distance) const {
    const Transform& transform = GetTransform();
    // The direction has z = 1, not unit length, so distance counts along the view axis, matching
    // the z of WorldToScreen.
    return transform.Position() + transform.Rotation() * (ViewDirection(x, y) * distance);
}

Camera::Ray Camera::ScreenRay(float x, float y) const {
    const Transform& transform = GetTransform();
    const Vector3 view = ViewDirection(x, y);
    Ray ray;
    // Scaled before normalizing: a unit vector times the near distance would fall short of the
    // near plane away from the screen's centre.
    ray.origin = transform.Position() + transform.Rotation() * (view * _nearClip);
    ray.direction = Normalize(transform.Rotation() * view);
    return ray;
}

} // namespace engine
