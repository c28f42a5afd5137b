/*
 * Forwards a taker's requests to the referenced collection. With no collection it offers nothing,
 * holds nothing, and ignores removals.
 */
#include "items/ItemGiver.h"

#include "items/ItemsCollection.h"

#include "engine/data/FieldVisitor.h"

namespace nestwild::items {

Item* ItemGiver::GetItem(const ItemFilter& filter) {
    ItemsCollection* collection = _itemsCollection.Get();
    // The flag picks the end from which the collection is searched. Finding an item does not
    // remove it; that takes a separate RemoveItem call.
    return collection != nullptr ? collection->GetItem(filter, _isBackEnumerating) : nullptr;
}

bool ItemGiver::HasItem(const Item& item) const {
    const ItemsCollection* collection = _itemsCollection.Get();
    return collection != nullptr && collection->Contains(item);
}

void ItemGiver::RemoveItem(Item& item) {
    if (ItemsCollection* collection = _itemsCollection.Get()) {
        collection->RemoveItem(item);
    }
}

void ItemGiver::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_itemsCollection", _itemsCollection);
    visitor.Field("_takeCoolDownCoeff", _takeCoolDownCoeff);
    visitor.Field("_isBackEnumerating", _isBackEnumerating);
}

} // namespace nestwild::items
