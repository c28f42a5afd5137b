#pragma once

#include "items/LerpItemMover.h"

namespace nestwild::items {

// Slides an item straight into its slot. The move curve is not clamped, so a
// curve that overshoots makes the item swing past the slot and back.
class DirectionLerpItemMover : public LerpItemMover {
protected:
    void PlaceInFlight(engine::Transform& item, const FlightStart& start, const glm::vec3& slotPosition,
                       const engine::Quaternion& slotRotation, float t) override;
};

} // namespace nestwild::items
