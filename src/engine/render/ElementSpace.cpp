/*
 * Carries points of a UI element into drawing pixels: through the element's matrix to the world
 * and then, in a world-space canvas, through a camera. ElementSpace::Of turns down elements that
 * cannot be shown, so ToScreen and PixelsPerUnit convert without checking again. The result keeps
 * a pointer to the CameraView it was given, which must therefore outlive it.
 */
#include "engine/render/ElementSpace.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include <cmath>

namespace engine {

CameraView CameraView::Of(const Camera& camera) {
    return CameraView{camera.ViewMatrix(), camera.ProjectionMatrix(), camera.NearClip()};
}

Vector3 CameraView::WorldToScreen(const Vector3& world) const {
    const glm::vec4 inView = view * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projection * inView;
    // As Camera::WorldToScreen: a point in the camera's own plane stays finite.
    constexpr float MinW = 1e-6f;
    // The sign is kept so the point stays on its side of the plane: -1e-9 becomes -1e-6, not 1e-6.
    const float w = std::abs(clip.w) < MinW ? std::copysign(MinW, clip.w) : clip.w;
    return {(clip.x / w + 1.0f) * 0.5f * static_cast<float>(Screen::Width()),
            (clip.y / w + 1.0f) * 0.5f * static_cast<float>(Screen::Height()), inView.z};
}

std::optional<ElementSpace> ElementSpace::Of(const SceneObject& element, const std::array<Vector2, 4>& corners,
                                             const CameraView* camera) {
    const Canvas* canvas = Canvas::Of(element);
    if (canvas == nullptr) {
        return std::nullopt;
    }
    const Matrix4x4& toWorld = element.GetTransform().LocalToWorld();
    // Settled before the camera is looked at, so a screen-space canvas works with a null camera.
    if (canvas->ScreenSpace()) {
        return ElementSpace(toWorld, nullptr);
    }
    if (camera == nullptr) {
        return std::nullopt;
    }
    // A projection behind the camera is mirrored: an element partly there is not drawn.
    for (const Vector2& corner : corners) {
        const Vector3 world(toWorld * glm::vec4(corner, 0.0f, 1.0f));
        if (camera->WorldToScreen(world).z <= camera->nearClip) {
            return std::nullopt;
        }
    }
    return ElementSpace(toWorld, camera);
}

Vector2 ElementSpace::ToScreen(Vector2 local) const {
    const Vector3 world(_toWorld * glm::vec4(local, 0.0f, 1.0f));
    Vector2 screen{world.x, world.y};
    if (_camera != nullptr) {
        const Vector3 projected = _camera->WorldToScreen(world);
        screen = {projected.x, projected.y};
    }
    // World y runs up and drawing y runs down: at height 1920, 1900 becomes 20.
    return {screen.x, static_cast<float>(Screen::Height()) - screen.y};
}

float ElementSpace::PixelsPerUnit(Vector2 local) const {
    // A length, so rotation does not matter; under perspective it varies with the point.
    return glm::length(ToScreen(local + Vector2{0.0f, 1.0f}) - ToScreen(local));
}

} // namespace engine
