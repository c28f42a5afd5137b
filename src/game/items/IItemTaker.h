#pragma once

namespace nestwild::items {

class Item;
class ItemFilter;

// Something that accepts items into a collection; a take area feeds it.
class IItemTaker {
public:
    virtual ~IItemTaker() = default;

    // Which items it accepts; null when the scene left it out.
    virtual ItemFilter* Filter() const = 0;
    // Seconds per item.
    virtual float TakeItemCoolDown() const = 0;
    virtual bool IsFull() const = 0;
    virtual bool TryTakeItem(Item& item) = 0;
};

} // namespace nestwild::items
