/*
 * Runs a delivery car back and forth between two points and restocks it on each round. OnStart
 * fills the car and starts LifeCycle, which only keeps time; the movement is done by separate Ride
 * routines started through StartRide. The routines are owned by the car. With the default times a
 * round takes 2 + 4 + 15 + 4 = 25 seconds.
 */
#include "park/Car.h"

#include "items/ItemsCollection.h"
#include "items/ManualResourceCreator.h"

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/routines/RoutineWait.h"

namespace nestwild::park {

void Car::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_stopPoint", _stopPoint);
    visitor.Field("_refillPoint", _refillPoint);
    visitor.Field("_stopPointStay", _stopPointStay);
    visitor.Field("_refillPointStay", _refillPointStay);
    visitor.Field("_rideDuration", _rideDuration);
    visitor.Field("_curve", _curve);
    visitor.Field("_itemsCollection", _itemsCollection);
    visitor.Field("_type", _type);
    visitor.Field("_creator", _creator);
}

void Car::OnStart() {
    Refill();
    engine::RunCancellable(GetEngine(), [this] { return LifeCycle(); }).OwnedBy(*this);
}

void Car::Refill() {
    // Only the missing boxes are made: whatever is still on board stays.
    _creator->SpawnAllItems(*_itemsCollection, _type, false);
}

engine::Routine Car::LifeCycle() {
    while (true) {
        co_await engine::Seconds(_stopPointStay);
        // The waits below run beside the rides, not after them: the cycle keeps
        // its length whatever a ride does.
        StartRide(_stopPoint, _refillPoint);
        co_await engine::Seconds(_rideDuration);
        co_await engine::Seconds(_refillPointStay);
        // Restocks at the end of the refill wait, before the way back begins, so the car sets off
        // already loaded.
        Refill();
        StartRide(_refillPoint, _stopPoint);
        co_await engine::Seconds(_rideDuration);
    }
}

void Car::StartRide(engine::Ref<engine::Transform> from, engine::Ref<engine::Transform> to) {
    engine::RunCancellable(
        GetEngine(),
        [this](engine::Ref<engine::Transform> start, engine::Ref<engine::Transform> end, float duration) {
            return Ride(start, end, duration);
        },
        from, to, _rideDuration)
        .OwnedBy(*this);
}

engine::Routine Car::Ride(engine::Ref<engine::Transform> from, engine::Ref<engine::Transform> to, float duration) {
    engine::Transform& car = GetTransform();
    float elapsed = 0.0f;
    while (elapsed < duration) {
        // Advanced before the blend, so the first frame of a ride already moves.
        elapsed += Time().DeltaTime();
        // Checked in each frame because a point can vanish during a ride; the car then stays where
        // it is.
        if (!from || !to) {
            co_return;
        }
        // With a duration of 4, an elapsed time of 1 reads the curve at 0.25. The clamp keeps a
        // curve that overshoots from carrying the car beyond either point.
        const float weight = engine::Clamp01(_curve.Evaluate(elapsed / duration));
        car.SetPosition(engine::LerpUnclamped(from->Position(), to->Position(), weight));
        co_await engine::NextFrame();
    }
    // Puts the car exactly on the end point even when the curve does not finish at 1, or when a
    // duration of 0 skips the loop.
    if (to) {
        car.SetPosition(to->Position());
    }
}

} // namespace nestwild::park
