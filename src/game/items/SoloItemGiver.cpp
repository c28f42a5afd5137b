/*
 * Offers a single item to takers and destroys itself some time after it has been taken. GetItem
 * only looks, so the item stays on offer until RemoveItem confirms the taking; from then on the
 * taken flag makes all three calls treat the giver as empty.
 */
#include "items/SoloItemGiver.h"

#include "items/Item.h"
#include "items/ItemFilter.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/routines/RoutineWait.h"

namespace nestwild::items {

Item* SoloItemGiver::GetItem(const ItemFilter& filter) {
    Item* item = _item.Get();
    if (_isTaken || item == nullptr || !filter.IsPass(*item)) {
        return nullptr;
    }
    return item;
}

bool SoloItemGiver::HasItem(const Item& item) const {
    return !_isTaken && _item.Get() == &item;
}

void SoloItemGiver::RemoveItem(Item& item) {
    // A repeated call or a different item changes nothing, so the event and the destruction happen
    // once.
    if (_isTaken || _item.Get() != &item) {
        return;
    }
    // Set before the event, so a listener that calls back in already finds the giver empty.
    _isTaken = true;
    ItemTaken.Raise();
    if (Owner().ActiveInTree()) {
        StartRoutine(&SoloItemGiver::SelfDestroy);
    } else {
        // No routine runs on an inactive object; the delay still has to pass.
        engine::Destroy(*this, _selfDestroyDelay);
    }
}

engine::Routine SoloItemGiver::SelfDestroy() {
    // The same delay as on the inactive path, here waited out by the routine.
    co_await engine::Seconds(_selfDestroyDelay);
    engine::Destroy(*this);
}

void SoloItemGiver::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_item", _item);
    visitor.Field("_takeCoolDownCoeff", _takeCoolDownCoeff);
    visitor.Field("_selfDestroyDelay", _selfDestroyDelay);
    visitor.Field("_isTaken", _isTaken);
}

} // namespace nestwild::items
