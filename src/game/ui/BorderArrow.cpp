#include "ui/BorderArrow.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"

namespace nestwild::ui {

namespace {
// The arrow's pivot turns about the screen's normal; this up keeps it flat on the screen.
constexpr engine::Vector3 PivotUp{0.0f, 0.0f, -1.0f};
} // namespace

void BorderArrow::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_borderOffset", _borderOffset);
    visitor.Field("_canvasCamera", _canvasCamera);
    visitor.Field("_arrowPivot", _arrowPivot);
    visitor.Field("_target", _target);
    visitor.Field("_viewInScreen", _viewInScreen);
    visitor.Field("_centerOffZone", _centerOffZone);
}

void BorderArrow::OnCreate() {
    if (engine::Transform* parent = GetTransform().Parent()) {
        _canvasRect = parent;
        _canvas = engine::Canvas::Of(parent->Owner());
    }
    _layout = BorderArrowLayout(static_cast<float>(engine::Screen::Width()),
                                static_cast<float>(engine::Screen::Height()), _borderOffset);
    if (!_canvasCamera) {
        _canvasCamera = engine::Camera::Main();
    }
}

void BorderArrow::OnUpdate() {
    engine::Transform* pivot = _arrowPivot.Get();
    if (pivot == nullptr) {
        return;
    }
    // An arrow made before the game camera existed picks it up once there is one.
    if (!_canvasCamera) {
        _canvasCamera = engine::Camera::Main();
    }
    const engine::Transform* target = _target.Get();
    const engine::Camera* camera = _canvasCamera.Get();
    // No target yet, or one already gone (its user should have destroyed the
    // arrow first): nothing sensible to point at, so keep the arrow out of sight.
    if (target == nullptr || camera == nullptr) {
        Park();
        return;
    }
    const engine::Vector3 screenPoint = camera->WorldToScreen(target->Position());
    const BorderArrowLayout::Placement placement =
        _layout.Place(screenPoint, _viewInScreen, _centerOffZone, ContainerScale());
    _placement = placement.kind;
    pivot->SetLocalPosition(placement.localPosition);
    if (placement.kind != BorderArrowLayout::Kind::PARKED) {
        pivot->SetLocalRotation(engine::LookRotation(placement.direction, PivotUp));
    }
}

void BorderArrow::Park() {
    _placement = BorderArrowLayout::Kind::PARKED;
    const engine::Vector2 center = _layout.Center();
    _arrowPivot->SetLocalPosition({center.x * 10.0f, center.y * 10.0f, 0.0f});
}

engine::Vector2 BorderArrow::ContainerScale() const {
    if (const engine::Transform* container = _canvasRect.Get()) {
        return {container->LocalScale().x, container->LocalScale().y};
    }
    return {1.0f, 1.0f};
}

} // namespace nestwild::ui
