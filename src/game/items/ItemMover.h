#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace nestwild::items {

class Item;
class ItemSlot;
class ItemsCollection;

// Brings an item into the slot a viewer chose for it and then tells the
// collection that the item has arrived; only from then on does it count as
// arrived. This base version does it at once; the others animate first.
class ItemMover : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;

    // Returns at once; the item arrives when the move is over (here: at once).
    virtual void Move(Item& item, ItemSlot& slot);

    // Switched off with flights under way: their routines stop here, so each
    // item lands at once, in its slot and in the collection, and shows there
    // when the receiver is back. Nothing is left hanging, registered for ever.
    void OnDisable() override;

protected:
    // A move that takes frames starts here: false when the mover's object is
    // switched off, where no routine can run, and the item has landed at once.
    bool BeginFlight(Item& item, ItemSlot& slot);
    // Where a flight cut short ends; by default the end of every move.
    virtual void Land(Item& item, ItemSlot& slot) { Snap(item, slot); }
    // The common end of every move: the item sits in the slot, then it arrives.
    void Snap(Item& item, ItemSlot& slot);
    // Tells the collection. Refused without a word when the item left the
    // collection during the move: it then stays in the slot, arrived nowhere.
    void ReportArrival(Item& item);
    // Between sitting down in the slot and arriving, for movers that also set
    // the item's final scale.
    virtual void OnSnapped(Item& /*item*/) {}

private:
    struct Flight {
        engine::Ref<Item> item;
        engine::Ref<ItemSlot> slot;
    };

    // The collection in which the item registered.
    engine::Ref<ItemsCollection> _itemsCollection;
    std::vector<Flight> _flights;
};

} // namespace nestwild::items
