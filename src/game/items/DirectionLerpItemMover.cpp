/*
 * Moves an item along the straight line to its slot by the inherited move factor. Over a distance
 * of 10, a factor of 1.1 puts it 1 unit past the slot.
 */
#include "items/DirectionLerpItemMover.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace nestwild::items {

void DirectionLerpItemMover::PlaceInFlight(engine::Transform& item, const FlightStart& start,
                                           const glm::vec3& slotPosition, const engine::Quaternion& slotRotation,
                                           float t) {
    const float along = MoveFactor(t);
    item.SetPositionAndRotation(engine::LerpUnclamped(start.position, slotPosition, along),
                                engine::Lerp(start.rotation, slotRotation, along));
}

} // namespace nestwild::items
