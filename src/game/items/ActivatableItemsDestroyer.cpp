/*
 * Collects references to arriving items instead of destroying them, then destroys the whole batch
 * on RemoveItems.
 */
#include "items/ActivatableItemsDestroyer.h"

#include "items/Item.h"

#include "engine/data/FieldVisitor.h"

#include <utility>

namespace nestwild::items {

void ActivatableItemsDestroyer::OnCreate() {
    ItemsDestroyer::OnCreate();
    _items.clear();
}

void ActivatableItemsDestroyer::OnItemAdded(Item& item) {
    _items.emplace_back(item);
}

void ActivatableItemsDestroyer::RemoveItems() {
    // Taken out first: removal events may reach code that adds items again.
    std::vector<engine::Ref<Item>> waiting = std::exchange(_items, {});
    // Items that arrive during this loop land in the emptied _items and wait for the next call.
    for (const engine::Ref<Item>& ref : waiting) {
        // A reference may have lost its item since arrival; such entries are skipped.
        if (Item* item = ref.Get()) {
            DestroyIfHeld(*item);
        }
    }
}

void ActivatableItemsDestroyer::Reflect(engine::FieldVisitor& visitor) {
    ItemsDestroyer::Reflect(visitor);
    visitor.Method("RemoveItems", &ActivatableItemsDestroyer::RemoveItems);
}

} // namespace nestwild::items
