#pragma once

#include "items/IItemTaker.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace nestwild::items {

class ItemsCollection;

// Accepts items that pass its filter into a collection, one per cooldown.
class ItemTaker : public engine::Component, public IItemTaker {
public:
    ItemFilter* Filter() const override { return _filter.Get(); }
    float TakeItemCoolDown() const override { return _takeItemCoolDown; }
    void SetTakeItemCoolDown(float coolDown) { _takeItemCoolDown = coolDown; }
    // A taker without a collection can take nothing, so it counts as full.
    bool IsFull() const override;
    bool IsEmpty() const;
    // Registers the item at the tail or the head; its flight starts from there.
    bool TryTakeItem(Item& item) override;

    void OnStart() override;
    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<ItemsCollection> _itemCollection;
    float _takeItemCoolDown = 0.0f;
    engine::Ref<ItemFilter> _filter;
    bool _isTailAdd = false;
};

} // namespace nestwild::items
