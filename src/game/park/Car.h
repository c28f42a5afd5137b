#pragma once

#include "items/ResourceType.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Curve.h"
#include "engine/routines/Routine.h"

namespace engine {
class Transform;
}

namespace nestwild::items {
class ItemsCollection;
class ManualResourceCreator;
} // namespace nestwild::items

namespace nestwild::park {

// The delivery car: waits at its stop in the park while carriers unload it,
// drives off to the refill point, waits there, comes back with the missing boxes
// made, and does so for as long as it exists.
class Car : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;
    void OnStart() override;

    // Where the car waits for carriers in the park.
    engine::Transform* StopPoint() const { return _stopPoint.Get(); }

private:
    engine::Routine LifeCycle();
    // Blends between the two points as they stand in each frame, so a point that
    // moves is followed; the car's rotation is left alone.
    engine::Routine Ride(engine::Ref<engine::Transform> from, engine::Ref<engine::Transform> to, float duration);
    void StartRide(engine::Ref<engine::Transform> from, engine::Ref<engine::Transform> to);
    void Refill();

    engine::Ref<engine::Transform> _stopPoint;
    engine::Ref<engine::Transform> _refillPoint;
    float _stopPointStay = 2.0f;
    float _refillPointStay = 15.0f;
    float _rideDuration = 4.0f;
    engine::Curve _curve;
    engine::Ref<items::ItemsCollection> _itemsCollection;
    items::ResourceType _type = items::ResourceType::BOX;
    engine::Ref<items::ManualResourceCreator> _creator;
};

} // namespace nestwild::park
