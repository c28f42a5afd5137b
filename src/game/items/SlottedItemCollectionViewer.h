#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

#include <vector>

namespace nestwild::items {

class Item;
class ItemMover;
class ItemSlot;
class ItemsCollection;

// What the viewers that give each item its own slot share: a registering item
// takes the first free slot and its mover flies it there; an item leaving the
// collection frees its slot.
//
// A collection whose size was raised past the authored slots (a capacity
// upgrade) would leave a registering item with no slot, flying nowhere and never
// arriving. The viewer then adds a slot that continues the layout: one more step
// of the spacing between the last two slots, or on top of the last slot when
// there is only one.
class SlottedItemCollectionViewer : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;

    // The slot assigned to `item`, or null.
    ItemSlot* SlotOf(const Item& item) const;
    int SlotCount() const { return static_cast<int>(_slots.size()); }

protected:
    // Subscribes to the collection and seats the items it already holds, head to
    // tail, without flights.
    void Initialise();

    virtual void OnItemRegistered(Item& item);
    virtual void OnItemRemoved(Item& item);

    ItemsCollection* Collection() const { return _itemsCollection.Get(); }

    // An occupied slot and what sits in it. A layout pass over the whole
    // collection reads the slots once into these and looks each item up there,
    // rather than asking every slot again for every item.
    struct Seat {
        const Item* item;
        ItemSlot* slot;
    };
    // The occupied slots in slot order, into `seats` (cleared first).
    void CollectSeats(std::vector<Seat>& seats) const;
    // The first seat holding `item`, as SlotOf finds it; null if none.
    static ItemSlot* SeatOf(const std::vector<Seat>& seats, const Item& item);

private:
    ItemSlot& TakeFreeSlot(Item& item);
    ItemSlot& AddSlot(const Item& item);
    // From the last slot to the one added after it.
    static glm::vec3 LayoutStep(const ItemSlot& last, const ItemSlot* previous, const Item& item);
    void MoveIntoSlot(Item& item, ItemSlot& slot);

    engine::Ref<ItemsCollection> _itemsCollection;
    engine::Ref<ItemMover> _itemMover;
    std::vector<engine::Ref<ItemSlot>> _slots;
};

} // namespace nestwild::items
