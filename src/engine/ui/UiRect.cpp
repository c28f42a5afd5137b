/*
 * Turns a UI rectangle into four screen corners. Size and pivot give the local corners, the
 * object's transform takes them to the world, and a world-space canvas adds the main camera's
 * projection. The quad is marked visible only after all four corners are done, so every early
 * return means nothing to draw or hit.
 */
#include "engine/ui/UiRect.h"

#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"

#include <glm/vec4.hpp>

namespace engine {

void UiRect::Reflect(FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("size", _size);
    visitor.Field("pivot", _pivot);
}

UiQuad UiRect::ScreenQuad() const {
    UiQuad quad;
    const Canvas* canvas = Canvas::Of(Owner());
    if (canvas == nullptr) {
        return quad;
    }
    const Camera* camera = canvas->ScreenSpace() ? nullptr : Camera::Main();
    if (!canvas->ScreenSpace() && camera == nullptr) {
        return quad;
    }
    // A size of 100, 100 with pivot 0.5, 0.5 gives -50, -50 to 50, 50; with pivot 0, 0 it gives 0,
    // 0 to 100, 100.
    const Vector2 low = -_pivot * _size;
    const Vector2 high = (Vector2{1.0f, 1.0f} - _pivot) * _size;
    const std::array<Vector2, 4> local = {low, Vector2{high.x, low.y}, high, Vector2{low.x, high.y}};
    const glm::mat4& toWorld = GetTransform().LocalToWorld();
    for (std::size_t i = 0; i < local.size(); ++i) {
        const Vector3 world = Vector3(toWorld * glm::vec4(local[i], 0.0f, 1.0f));
        // No camera here can only mean a screen-space canvas, where world x and y already are
        // pixels.
        if (camera == nullptr) {
            quad.corners[i] = Vector2{world.x, world.y};
            continue;
        }
        const Vector3 screen = camera->WorldToScreen(world);
        // Behind the camera a projection is mirrored: nothing to draw or hit.
        if (screen.z <= camera->NearClip()) {
            // One such corner hides the whole element; the fresh quad also drops the corners
            // already written.
            return UiQuad{};
        }
        quad.corners[i] = Vector2{screen.x, screen.y};
    }
    quad.visible = true;
    return quad;
}

} // namespace engine
