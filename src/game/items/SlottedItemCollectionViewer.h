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
