#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace nestwild::items {

class Item;

// The place of one item in a viewer's layout: the item sits under the slot's
// transform. The viewer assigns the item when it registers and clears it when it
// leaves the collection.
class ItemSlot : public engine::Component {
public:
    // Null when no item is assigned or the assigned item has been destroyed.
    items::Item* Item() const { return _item.Get(); }
    void SetItem(items::Item* item);
    engine::Transform& Transform() const { return GetTransform(); }

    // An item destroyed without leaving its collection frees its slot too, so a
    // slot is never held by something that is gone.
    bool IsFree() const { return !_item; }

    // Assigns the item and seats it in the slot without a flight, as viewers do
    // with items already in the collection when they start. Nothing is reported
    // to the collection.
    void PlaceAtOnce(items::Item& item);

private:
    engine::Ref<items::Item> _item;
};

} // namespace nestwild::items
