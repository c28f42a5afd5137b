#pragma once

#include "ui/BorderArrowLayout.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Canvas;
class Transform;
} // namespace engine

namespace nestwild::ui {

// A screen-space marker pointing the player at a world target: on the screen
// border toward the target while it is off screen, on the target (or out of
// sight) while it is on screen. Made by the border-arrow factory under the shared
// container; whoever makes one sets its target at once and destroys it before
// the target goes.
class BorderArrow : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnCreate() override;
    void OnUpdate() override;

    engine::Ref<engine::Transform> Target() const { return _target; }
    void SetTarget(engine::Ref<engine::Transform> target) { _target = target; }

    // Which placement the last frame chose.
    BorderArrowLayout::Kind Placement() const { return _placement; }

    // Show the arrow on the target while the target is on screen.
    bool _viewInScreen = false;

private:
    void Park();
    engine::Vector2 ContainerScale() const;

    float _borderOffset = 0.0f;
    engine::Ref<engine::Camera> _canvasCamera;
    engine::Ref<engine::Transform> _arrowPivot;
    engine::Ref<engine::Transform> _target;
    float _centerOffZone = 0.0f;

    engine::Ref<engine::Transform> _canvasRect;
    engine::Ref<engine::Canvas> _canvas;
    // Fixed on creation from the screen size; not redone if the screen changes.
    BorderArrowLayout _layout;
    BorderArrowLayout::Kind _placement = BorderArrowLayout::Kind::PARKED;
};

} // namespace nestwild::ui
