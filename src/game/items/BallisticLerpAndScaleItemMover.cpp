/*
 * Adds scaling to the arc flight: on each step the base class places the item, then its local
 * scale moves from the starting scale towards the final one. On landing, the inherited Snap calls
 * OnSnapped before reporting the arrival, so the collection receives an item already at its final
 * scale.
 */
#include "items/BallisticLerpAndScaleItemMover.h"

#include "items/Item.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Vector3.h"

namespace nestwild::items {

void BallisticLerpAndScaleItemMover::Reflect(engine::FieldVisitor& visitor) {
    BallisticLerpItemMover::Reflect(visitor);
    visitor.Field("_finishScale", _finishScale);
    visitor.Field("_scaleCurve", _scaleCurve);
}

void BallisticLerpAndScaleItemMover::PlaceInFlight(engine::Transform& item, const FlightStart& start,
                                                   const glm::vec3& slotPosition,
                                                   const engine::Quaternion& slotRotation, float t) {
    BallisticLerpItemMover::PlaceInFlight(item, start, slotPosition, slotRotation, t);
    // Reads the curve at t itself, not at the move factor, so scaling keeps its own pace along the
    // path.
    item.SetLocalScale(engine::LerpUnclamped(start.localScale, _finishScale, _scaleCurve.Evaluate(t)));
}

void BallisticLerpAndScaleItemMover::OnSnapped(Item& item) {
    // Whatever the curve did on the last step, the item arrives at its final size.
    item.Transform().SetLocalScale(_finishScale);
}

} // namespace nestwild::items
