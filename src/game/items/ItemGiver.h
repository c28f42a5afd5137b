#pragma once

#include "items/IItemGiver.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace nestwild::items {

class ItemsCollection;

// Offers the arrived items of a collection, oldest first or newest first.
class ItemGiver : public engine::Component, public IItemGiver {
public:
    float TakeCoolDownCoeff() const override { return _takeCoolDownCoeff; }
    Item* GetItem(const ItemFilter& filter) override;
    bool HasItem(const Item& item) const override;
    void RemoveItem(Item& item) override;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<ItemsCollection> _itemsCollection;
    float _takeCoolDownCoeff = 1.0f;
    bool _isBackEnumerating = false;
};

} // namespace nestwild::items
