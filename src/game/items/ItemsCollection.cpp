/*
 * Holds items in order and tracks which of them are still on their way. `_items` has everything
 * held, `_registeredItems` is the subset not yet arrived, and `_heldItems` keeps a destruction
 * subscription for each item. TryRegisterItem fills all three, TryAddItem takes the item out of
 * the subset, and RemoveItem clears it from all of them. These changes finish their bookkeeping
 * before raising events, so handlers read a consistent state.
 */
#include "items/ItemsCollection.h"

#include "items/Item.h"
#include "items/ItemFilter.h"

#include "engine/data/FieldVisitor.h"

#include <algorithm>
#include <cassert>

namespace nestwild::items {

namespace {

// Ref takes a non-const pointer here. The cast only serves to build a key for lookups, and nothing
// is modified through it.
engine::Ref<Item> RefTo(const Item& item) {
    return engine::Ref<Item>(const_cast<Item*>(&item));
}

} // namespace

void ItemsCollection::SetSize(int size) {
    _size = size;
    ChangeSizeEvent.Raise(size);
}

bool ItemsCollection::CanRegister(const Item& /*item*/) const {
    return Count() < _size;
}

bool ItemsCollection::TryRegisterItem(Item& item, bool toTail) {
    // With size 3, two arrived items and one in flight give Count() 3, so a fourth is refused
    // before the third lands.
    if (Count() >= _size || Contains(item)) {
        return false;
    }
    engine::Ref<Item> ref(item);
    if (toTail) {
        _items.Add(ref);
    } else {
        _items.AddFirst(ref);
    }
    _registeredItems.push_back(ref);
    WatchDestruction(item);
    Validate();
    ItemRegisteredEvent.Raise(item);
    ChangeItemsCountEvent.Raise();
    return true;
}

bool ItemsCollection::CanAdd(const Item& item) const {
    return IsRegistered(item);
}

bool ItemsCollection::TryAddItem(Item& item) {
    if (!CanAdd(item)) {
        return false;
    }
    std::erase(_registeredItems, RefTo(item));
    Validate();
    ItemAddedEvent.Raise(item);
    // Count() is the same as before, but RegisteredCount() has dropped by one and ContainedCount()
    // has risen by one.
    ChangeItemsCountEvent.Raise();
    return true;
}

bool ItemsCollection::Contains(const Item& item) const {
    return _items.Contains(RefTo(item));
}

Item* ItemsCollection::GetItem(bool isBackEnumerating) const {
    for (const engine::Ref<Item>& ref : _items.Enumerate(isBackEnumerating)) {
        Item* item = ref.Get();
        // An item in flight is skipped rather than ending the search, so an arrived item behind it
        // can still be returned.
        if (item != nullptr && !IsRegistered(*item)) {
            return item;
        }
    }
    return nullptr;
}

Item* ItemsCollection::GetItem(const ItemFilter& filter, bool isBackEnumerating) const {
    for (const engine::Ref<Item>& ref : _items.Enumerate(isBackEnumerating)) {
        Item* item = ref.Get();
        if (item != nullptr && !IsRegistered(*item) && filter.IsPass(*item)) {
            return item;
        }
    }
    return nullptr;
}

void ItemsCollection::RemoveItem(Item& item) {
    const engine::Ref<Item> ref(item);
    // An item not held ends here, so a repeated removal raises no events.
    if (!_items.Remove(ref)) {
        return;
    }
    std::erase(_registeredItems, ref);
    std::erase_if(_heldItems, [&ref](const HeldItem& held) { return held.item == ref; });
    Validate();
    ItemRemoveEvent.Raise(item);
    ChangeItemsCountEvent.Raise();
}

void ItemsCollection::WatchDestruction(Item& item) {
    _heldItems.push_back(
        {engine::Ref<Item>(item), item.DestroyedEvent.Subscribe([this](Item& gone) { RemoveItem(gone); })});
}

bool ItemsCollection::IsRegistered(const Item& item) const {
    return std::find(_registeredItems.begin(), _registeredItems.end(), RefTo(item)) != _registeredItems.end();
}

void ItemsCollection::Validate() const {
#ifdef NESTWILD_VALIDATE
    for (const engine::Ref<Item>& registered : _registeredItems) {
        assert(_items.Contains(registered) && "a registered item is missing from the collection's items");
    }
    assert(RegisteredCount() <= Count() && "more items in flight than held");
#endif
}

void ItemsCollection::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_size", _size);
}

} // namespace nestwild::items
