/*
 * Brings an item into its slot by scaling it up in place instead of moving it there. Move starts
 * the Grow routine, which seats the item, follows the curve and reports the arrival; Land reaches
 * the same end state in one step.
 */
#include "items/ScaleCreateItemMover.h"

#include "items/Item.h"
#include "items/ItemSlot.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Quaternion.h"
#include "engine/routines/RoutineWait.h"

namespace nestwild::items {

void ScaleCreateItemMover::Reflect(engine::FieldVisitor& visitor) {
    ItemMover::Reflect(visitor);
    visitor.Field("_scaleDuration", _scaleDuration);
    visitor.Field("_scaleCurve", _scaleCurve);
}

void ScaleCreateItemMover::Move(Item& item, ItemSlot& slot) {
    // If BeginFlight declines, no routine starts and the item keeps its place and scale.
    if (!BeginFlight(item, slot)) {
        return;
    }
    StartRoutine(&ScaleCreateItemMover::Grow, engine::Ref<Item>(item), engine::Ref<ItemSlot>(slot), _scaleDuration);
}

void ScaleCreateItemMover::Land(Item& item, ItemSlot& slot) {
    Seat(item, slot);
    item.Transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    ReportArrival(item);
}

void ScaleCreateItemMover::Seat(Item& item, ItemSlot& slot) {
    engine::Transform& seated = item.Transform();
    // The parent comes first, because the zero position and rotation set next are local to the
    // slot.
    seated.SetParent(&slot.Transform(), true);
    seated.SetLocalPosition({0.0f, 0.0f, 0.0f});
    seated.SetLocalRotation(engine::IdentityRotation);
}

engine::Routine ScaleCreateItemMover::Grow(engine::Ref<Item> item, engine::Ref<ItemSlot> slot, float duration) {
    // The slot is used only here, before the first wait, so the loop has to watch the item alone.
    Seat(*item, *slot);
    item->Transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += Time().DeltaTime();
        // The item may be destroyed between frames; there is then nothing left to scale or report.
        if (!item) {
            co_return;
        }
        // The ratio is not clamped: 0.55 seconds into a 0.5 second growth samples the curve at
        // 1.1.
        item->Transform().SetLocalScale(glm::vec3{1.0f} * _scaleCurve.Evaluate(elapsed / duration));
        co_await engine::NextFrame();
    }
    if (item) {
        // Sets exact full size whatever the curve ended on. A duration of 0 comes straight here.
        item->Transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        ReportArrival(*item);
    }
}

} // namespace nestwild::items
