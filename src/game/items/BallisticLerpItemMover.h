#pragma once

#include "items/LerpItemMover.h"

#include "engine/math/Curve.h"

namespace nestwild::items {

// Throws an item into its slot in an arc: the straight path (clamped, so it
// never passes the slot) plus a lift of `_high` shaped by `_hightCurve`. A
// height curve that is 0 at both ends lands the item exactly in the slot.
class BallisticLerpItemMover : public LerpItemMover {
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void PlaceInFlight(engine::Transform& item, const FlightStart& start, const glm::vec3& slotPosition,
                       const engine::Quaternion& slotRotation, float t) override;

private:
    float _high = 0.0f;
    engine::Curve _heightCurve;
};

} // namespace nestwild::items
