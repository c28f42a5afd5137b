#pragma once

#include "items/DoublyLinkedList.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"

#include <vector>

namespace nestwild::items {

class Item;
class ItemFilter;

// A bounded, ordered place for items (a carried stack, a machine's input or
// output, a money pile) with a two-step entry. An item first registers, which
// reserves its place at once so that two sources cannot overfill the collection
// while items are still flying; it is added when it has physically arrived.
// Viewers react to registration (slot and flight), consumers to arrival.
//
// Where one change raises a specific and a general event, the specific one comes
// first: handlers of the count event see the collection with the item's new state.
class ItemsCollection : public engine::Component {
public:
    using ItemList = DoublyLinkedList<engine::Ref<Item>>;

    int Size() const { return _size; }
    // Raises ChangeSizeEvent even when the value is unchanged. Items already held
    // stay when the new size is smaller.
    void SetSize(int size);
    void SetNewSize(int size) { SetSize(size); }

    // Registered and arrived items together.
    int Count() const { return _items.Count(); }
    // In flight: registered, not arrived yet.
    int RegisteredCount() const { return static_cast<int>(_registeredItems.size()); }
    // Arrived.
    int ContainedCount() const { return Count() - RegisteredCount(); }
    bool IsEmpty() const { return Count() == 0; }
    // Full: items in flight count, so nothing more may register.
    bool IsFull() const { return Count() >= _size; }

    // There is room; the item itself is not examined.
    bool CanRegister(const Item& item) const;
    // Reserves a place at the tail or the head. Refused when full, and when the
    // item is already held here (a second node for it would never leave).
    bool TryRegisterItem(Item& item, bool toTail);
    // The item is registered here and has not arrived yet.
    bool CanAdd(const Item& item) const;
    // Marks a registered item arrived.
    bool TryAddItem(Item& item);
    // Registered or arrived.
    bool Contains(const Item& item) const;

    // The first arrived item from the head (or from the tail when
    // `isBackEnumerating`); items in flight are never handed out. Null if none.
    Item* GetItem(bool isBackEnumerating) const;
    Item* GetItem(const ItemFilter& filter, bool isBackEnumerating) const;

    // Takes the item out, registered or arrived; does nothing for an item not held.
    // A held item that is destroyed is taken out the same way, in the frame it
    // goes, so its place is never kept by a ghost.
    void RemoveItem(Item& item);

    // Every item, arrived or not, head to tail or tail to head.
    ItemList::Walk GetEnumerator(bool isBackEnumerating) const { return _items.Enumerate(isBackEnumerating); }

    void Reflect(engine::FieldVisitor& visitor) override;

    engine::Event<int> ChangeSizeEvent{"ChangeSizeEvent"};
    engine::Event<> ChangeItemsCountEvent{"ChangeItemsCountEvent"};
    engine::Event<Item&> ItemRegisteredEvent{"ItemRegisteredEvent"};
    engine::Event<Item&> ItemAddedEvent{"ItemAddedEvent"};
    engine::Event<Item&> ItemRemoveEvent{"ItemRemoveEvent"};

private:
    struct HeldItem {
        engine::Ref<Item> item;
        engine::Subscription destroyed;
    };

    bool IsRegistered(const Item& item) const;
    void WatchDestruction(Item& item);
    void Validate() const;

    int _size = 0;
    ItemList _items;
    std::vector<engine::Ref<Item>> _registeredItems;
    std::vector<HeldItem> _heldItems;
};

} // namespace nestwild::items
