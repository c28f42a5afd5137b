#include "items/LerpItemMover.h"

#include "items/Item.h"
#include "items/ItemSlot.h"

#include "engine/core/ObjectRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/routines/RoutineWait.h"

#include <cstdint>

namespace nestwild::items {

void LerpItemMover::Reflect(engine::FieldVisitor& visitor) {
    ItemMover::Reflect(visitor);
    visitor.Field("_moveDuration", _moveDuration);
    visitor.Field("_moveCurve", _moveCurve);
}

void LerpItemMover::Move(Item& item, ItemSlot& slot) {
    // The duration is fixed for the flight at its start; the first step runs
    // inside this call, so a flight of duration 0 has arrived when Move returns.
    if (!BeginFlight(item, slot)) {
        return;
    }
    StartRoutine(&LerpItemMover::Fly, engine::Ref<Item>(item), engine::Ref<ItemSlot>(slot), _moveDuration);
}

engine::Routine LerpItemMover::Fly(engine::Ref<Item> item, engine::Ref<ItemSlot> slot, float duration) {
    // Both transforms are read every frame of the flight: held here rather than
    // reached through the components each time, and used only while both live.
    engine::Transform& flown = item->Transform();
    if (!slot) {
        co_return;
    }
    const engine::Transform& target = slot->Transform();
    const engine::Time& clock = Time();
    const FlightStart start{flown.Position(), flown.Rotation(), flown.LocalScale()};
    // Both were alive just now; they can only have gone once something was freed.
    std::uint64_t checkedAt = engine::ObjectRegistry::ReleaseCount();
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += clock.DeltaTime();
        // An item used up mid-flight, or a slot whose carrier is gone, ends the
        // flight where it is.
        if (const std::uint64_t releases = engine::ObjectRegistry::ReleaseCount(); releases != checkedAt) {
            if (!item || !slot) {
                co_return;
            }
            checkedAt = releases;
        }
        PlaceInFlight(flown, start, target.Position(), target.Rotation(), elapsed / duration);
        co_await engine::NextFrame();
    }
    if (item && slot) {
        Snap(*item, *slot);
    }
}

} // namespace nestwild::items
