#pragma once

#include "items/ItemsDestroyer.h"

#include <vector>

namespace nestwild::items {

// Keeps arrived items (visible in their slots) until told to destroy them all.
class ActivatableItemsDestroyer : public ItemsDestroyer {
public:
    int GetItemsCount() const { return static_cast<int>(_items.size()); }
    // In arrival order; items that have moved on to another collection are left alone.
    void RemoveItems();

    void OnCreate() override;
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnItemAdded(Item& item) override;

private:
    std::vector<engine::Ref<Item>> _items;
};

} // namespace nestwild::items
