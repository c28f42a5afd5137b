#pragma once

namespace nestwild::items {

class Item;
class ItemFilter;

// Something a take area can take items from: a collection's giver or a single
// item lying in the world.
class IItemGiver {
public:
    virtual ~IItemGiver() = default;

    // Multiplies the taker's cooldown while this giver is being taken from.
    virtual float TakeCoolDownCoeff() const = 0;
    // An item on offer that passes `filter`, or null.
    virtual Item* GetItem(const ItemFilter& filter) = 0;
    virtual bool HasItem(const Item& item) const = 0;
    // The item has been taken: it now belongs to the taker.
    virtual void RemoveItem(Item& item) = 0;
};

} // namespace nestwild::items
