/*
 * Listens for arrivals in a collection and by default starts a routine for the arrived item, which
 * waits two frames and then removes and disposes it. DestroyIfHeld checks the collection again at
 * that point, because the item may have moved on during the wait.
 */
#include "items/ItemsDestroyer.h"

#include "items/Item.h"
#include "items/ItemsCollection.h"

#include "engine/data/FieldVisitor.h"
#include "engine/routines/RoutineWait.h"

namespace nestwild::items {

void ItemsDestroyer::OnCreate() {
    if (ItemsCollection* collection = _itemsCollection.Get()) {
        Listen(collection->ItemAddedEvent, [this](Item& item) { OnItemAdded(item); });
    }
}

void ItemsDestroyer::OnItemAdded(Item& item) {
    StartRoutine(&ItemsDestroyer::DestroyLater, engine::Ref<Item>(item));
}

engine::Routine ItemsDestroyer::DestroyLater(engine::Ref<Item> item) {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    // The reference is read only after the wait: an item destroyed meanwhile gives null and is
    // skipped.
    if (Item* alive = item.Get()) {
        DestroyIfHeld(*alive);
    }
}

ItemsCollection* ItemsDestroyer::Collection() const {
    return _itemsCollection.Get();
}

void ItemsDestroyer::DestroyIfHeld(Item& item) {
    ItemsCollection* collection = _itemsCollection.Get();
    if (collection == nullptr || !collection->Contains(item)) {
        return;
    }
    // Removed first, so handlers of the removal event get the item before it is disposed.
    collection->RemoveItem(item);
    item.Dispose();
}

void ItemsDestroyer::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_itemsCollection", _itemsCollection);
}

} // namespace nestwild::items
