#pragma once

#include "items/ItemMover.h"

#include "engine/math/Curve.h"
#include "engine/math/Quaternion.h"
#include "engine/routines/Routine.h"

#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace nestwild::items {

// The flight shared by the movers that blend an item from where it was to its
// slot over `_moveDuration`: the slot is read again on every step, so an item
// flying onto a walking carrier follows it. Each mover says how the pose is
// blended; every flight ends with the snap into the slot.
class LerpItemMover : public ItemMover {
public:
    void Reflect(engine::FieldVisitor& visitor) override;

    void Move(Item& item, ItemSlot& slot) override;

protected:
    // Where the item was when the flight began.
    struct FlightStart {
        glm::vec3 position;
        engine::Quaternion rotation;
        glm::vec3 localScale;
    };

    // One step of the flight at normalised time t (slightly above 1 on the last step).
    virtual void PlaceInFlight(engine::Transform& item, const FlightStart& start, const glm::vec3& slotPosition,
                               const engine::Quaternion& slotRotation, float t) = 0;

    float MoveFactor(float t) const { return _moveCurve.Evaluate(t); }

private:
    engine::Routine Fly(engine::Ref<Item> item, engine::Ref<ItemSlot> slot, float duration);

    float _moveDuration = 0.0f;
    engine::Curve _moveCurve;
};

} // namespace nestwild::items
