/*
 * Flies an item along an arc by adding a vertical lift to the straight path between start and
 * slot. The move factor drives path and rotation, while the height curve is read at t itself, so
 * easing the move does not shift the peak in time.
 */
#include "items/BallisticLerpItemMover.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Vector3.h"

namespace nestwild::items {

void BallisticLerpItemMover::Reflect(engine::FieldVisitor& visitor) {
    LerpItemMover::Reflect(visitor);
    visitor.Field("_high", _high);
    visitor.Field("_hightCurve", _heightCurve);
}

void BallisticLerpItemMover::PlaceInFlight(engine::Transform& item, const FlightStart& start,
                                           const glm::vec3& slotPosition, const engine::Quaternion& slotRotation,
                                           float t) {
    const float along = MoveFactor(t);
    // The lift is along the world's up axis and not clamped: it is the arc itself.
    const glm::vec3 lift{0.0f, _high * _heightCurve.Evaluate(t), 0.0f};
    // With `_high` 2 and a curve value of 0.5, the item is 1 unit above the straight path.
    item.SetPositionAndRotation(engine::Lerp(start.position, slotPosition, along) + lift,
                                engine::Lerp(start.rotation, slotRotation, along));
}

} // namespace nestwild::items
