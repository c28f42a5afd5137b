/*
 * Keeps an active flag and colours a sprite to match it. The start paints the authored default,
 * and later calls to SetIsActive repaint when the flag flips.
 */
#include "machines/ActivatableZone.h"

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/ui/WorldSprite.h"

namespace nestwild::machines {

void ActivatableZone::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_defaultActiveStatus", _defaultActiveStatus);
    visitor.Field("_zoneSprite", _zoneSprite);
    visitor.Field("_defaultColor", _defaultColor);
    visitor.Field("_activeColor", _activeColor);
}

void ActivatableZone::OnCreate() {
    if (!_zoneSprite) {
        engine::Log::EngineError("ActivatableZone on '" + Owner().Name() + "' has no _zoneSprite: it never lights up");
    }
}

void ActivatableZone::OnStart() {
    // Replaces whatever SetIsActive stored before the start.
    _isActive = _defaultActiveStatus;
    // Painted directly, since SetIsActive would return early when the flag already matches and
    // leave the sprite's own colour showing.
    ApplyColor();
}

void ActivatableZone::SetIsActive(bool isActive) {
    if (_isActive == isActive) {
        return;
    }
    _isActive = isActive;
    ApplyColor();
}

void ActivatableZone::ApplyColor() {
    if (engine::WorldSprite* sprite = _zoneSprite.Get()) {
        sprite->SetColor(_isActive ? _activeColor : _defaultColor);
    }
}

} // namespace nestwild::machines
