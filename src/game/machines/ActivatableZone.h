#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class WorldSprite;
}

namespace nestwild::machines {

// The ground sprite of a zone, lit while the player stands in it.
class ActivatableZone : public engine::Component {
public:
    bool IsActive() const { return _isActive; }
    // Recolours only on a change.
    void SetIsActive(bool isActive);

    void Reflect(engine::FieldVisitor& visitor) override;
    void OnCreate() override;
    void OnStart() override;

private:
    void ApplyColor();

    bool _defaultActiveStatus = false;
    engine::Ref<engine::WorldSprite> _zoneSprite;
    engine::Color _defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color _activeColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool _isActive = false;
};

} // namespace nestwild::machines
