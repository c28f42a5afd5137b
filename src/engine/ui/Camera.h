#pragma once

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

// A perspective view of the world through its object's position and rotation
// (it looks along its own +z). Points on the screen are logical pixels with the
// origin at the lower left; the aspect is the logical screen's.
class Camera : public Component {
public:
    struct Ray {
        Vector3 origin{};
        Vector3 direction{0.0f, 0.0f, 1.0f}; // unit length
    };

    void Reflect(FieldVisitor& visitor) override;

    // The first enabled camera marked main, in the order they were enabled; null if none.
    static Camera* Main();
    // The enabled camera with the highest depth (the earliest enabled on a tie):
    // switching a preview camera on shows its view, switching it off returns.
    static Camera* Rendering();

    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClip() const { return _nearClip; }
    void SetNearClip(float distance) { _nearClip = distance; }
    float FarClip() const { return _farClip; }
    void SetFarClip(float distance) { _farClip = distance; }
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    bool IsMain() const { return _main; }
    void SetMain(bool main) { _main = main; }

    // World to view: the camera at the origin looking along +z, scale ignored.
    Matrix4x4 ViewMatrix() const;
    Matrix4x4 ProjectionMatrix() const;

    // x, y in pixels; z is the distance in front of the camera along its view
    // axis, negative for a point behind it (whose x, y are then mirrored and
    // must not be drawn).
    Vector3 WorldToScreen(const Vector3& worldPoint) const;
    // The world point under pixel (x, y) at `distance` in front of the camera.
    Vector3 ScreenToWorld(float x, float y, float distance) const;
    // From the near plane under pixel (x, y), away from the camera.
    Ray ScreenRay(float x, float y) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // Direction in view space through pixel (x, y), with view z = 1.
    Vector3 ViewDirection(float x, float y) const;

    static std::vector<Camera*>& Enabled();

    float _fieldOfView = 60.0f;
    float _nearClip = 0.3f;
    float _farClip = 1000.0f;
    float _depth = 0.0f;
    bool _main = false;
};

} // namespace engine
