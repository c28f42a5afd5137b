/*
 * Sends registered items to one shared slot. Items already held at start are placed without a
 * flight; later ones come through the registered event and either fly with the mover or land on
 * the spot. The collection and the slot are both required, the mover is optional.
 */
#include "items/OnePointItemCollectionViewer.h"

#include "items/Item.h"
#include "items/ItemMover.h"
#include "items/ItemSlot.h"
#include "items/ItemsCollection.h"

#include "engine/data/FieldVisitor.h"

namespace nestwild::items {

void OnePointItemCollectionViewer::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_itemsCollection", _itemsCollection);
    visitor.Field("_itemMover", _itemMover);
    visitor.Field("_slot", _slot);
}

void OnePointItemCollectionViewer::OnStart() {
    if (!_itemsCollection || !_slot) {
        return;
    }
    Listen(_itemsCollection->ItemRegisteredEvent, [this](Item& item) { OnItemRegistered(item); });
    for (const engine::Ref<Item>& item : _itemsCollection->GetEnumerator(false)) {
        if (item) {
            _slot->PlaceAtOnce(*item);
        }
    }
}

void OnePointItemCollectionViewer::OnItemRegistered(Item& item) {
    if (!_slot) {
        return;
    }
    // The newest item replaces the one before it as the slot's item.
    _slot->SetItem(&item);
    if (_itemMover) {
        _itemMover->Move(item, *_slot);
        return;
    }
    // Without a mover the item lands at once (see SlottedItemCollectionViewer).
    _slot->PlaceAtOnce(item);
    // With no mover to report an arrival, the viewer itself turns the registered item into an
    // added one.
    _itemsCollection->TryAddItem(item);
}

} // namespace nestwild::items
