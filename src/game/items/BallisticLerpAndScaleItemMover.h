#pragma once

#include "items/BallisticLerpItemMover.h"

#include "engine/math/Curve.h"

#include <glm/vec3.hpp>

namespace nestwild::items {

// The arc of the ballistic mover while the item scales towards `_finishScale`
// (by default to nothing: an item thrown into a machine that swallows it).
class BallisticLerpAndScaleItemMover : public BallisticLerpItemMover {
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void PlaceInFlight(engine::Transform& item, const FlightStart& start, const glm::vec3& slotPosition,
                       const engine::Quaternion& slotRotation, float t) override;
    void OnSnapped(Item& item) override;

private:
    glm::vec3 _finishScale{0.0f};
    engine::Curve _scaleCurve;
};

} // namespace nestwild::items
