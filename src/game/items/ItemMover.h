#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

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

protected:
    // The common end of every move: the item sits in the slot, then it arrives.
    void Snap(Item& item, ItemSlot& slot);
    // Tells the collection. Refused without a word when the item left the
    // collection during the move: it then stays in the slot, arrived nowhere.
    void ReportArrival(Item& item);
    // Between sitting down in the slot and arriving, for movers that also set
    // the item's final scale.
    virtual void OnSnapped(Item& /*item*/) {}

private:
    // The collection in which the item registered.
    engine::Ref<ItemsCollection> _itemsCollection;
};

} // namespace nestwild::items
