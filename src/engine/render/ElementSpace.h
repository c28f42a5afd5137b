#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <array>
#include <optional>

namespace engine {

class Camera;
class SceneObject;

// A camera's view of the world for one frame, worked out once rather than per point.
struct CameraView {
    Matrix4x4 view{1.0f};
    Matrix4x4 projection{1.0f};
    float nearClip = 0.3f;

    static CameraView Of(const Camera& camera);
    // Logical screen pixels from the lower left; z is the distance in front of
    // the camera (negative behind it).
    Vector3 WorldToScreen(const Vector3& world) const;
};

// How a UI element's own 2D space (its rectangle's units, y up) lands on the
// screen: through the hierarchy's position, rotation and scale, and, in a
// world-space canvas, through the camera's projection. Points come out in
// drawing pixels: from the upper left, y down, as ImGui draws.
class ElementSpace {
public:
    // Null when the element cannot be seen now: no canvas above it, or a world-space
    // canvas with no camera or with one of `corners` on or behind the camera's near plane.
    static std::optional<ElementSpace> Of(const SceneObject& element, const std::array<Vector2, 4>& corners,
                                          const CameraView* camera);

    Vector2 ToScreen(Vector2 local) const;
    // Screen pixels per local unit upwards at `local`: how tall text of one unit is drawn.
    float PixelsPerUnit(Vector2 local) const;

private:
    ElementSpace(const Matrix4x4& toWorld, const CameraView* camera) : _toWorld(toWorld), _camera(camera) {}

    Matrix4x4 _toWorld;
    // Null in a screen-space canvas, whose world units are screen pixels.
    const CameraView* _camera;
};

} // namespace engine
