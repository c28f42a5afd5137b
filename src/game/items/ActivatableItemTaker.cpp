/*
 * Puts an on/off gate in front of the base taker's decision; a closed gate refuses before
 * ItemTaker is asked.
 */
#include "items/ActivatableItemTaker.h"

#include "engine/data/FieldVisitor.h"

namespace nestwild::items {

bool ActivatableItemTaker::TryTakeItem(Item& item) {
    return _isActive && ItemTaker::TryTakeItem(item);
}

void ActivatableItemTaker::OnCreate() {
    ItemTaker::OnCreate();
    // The field itself starts true, so this line is what makes a new taker refuse.
    _isActive = false;
}

void ActivatableItemTaker::Reflect(engine::FieldVisitor& visitor) {
    ItemTaker::Reflect(visitor);
    visitor.Method("Activate", &ActivatableItemTaker::Activate);
    visitor.Method("Deactivate", &ActivatableItemTaker::Deactivate);
}

} // namespace nestwild::items
