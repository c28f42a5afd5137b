#pragma once

#include "items/IItemGiver.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"

namespace nestwild::items {

// Offers one item lying in the world (an egg at a hunting ground). The item is
// claimed when a taker actually takes it, not when a take area merely picks it:
// a carrier that walks away or fills up before its cooldown ends must leave the
// egg on offer for the next one. Once taken, the giver removes itself after a
// delay; the item stays with its taker.
class SoloItemGiver : public engine::Component, public IItemGiver {
public:
    float TakeCoolDownCoeff() const override { return _takeCoolDownCoeff; }
    // The item while it is on offer and passes `filter`; null once taken.
    Item* GetItem(const ItemFilter& filter) override;
    // Only while on offer: a taken item belongs to its taker.
    bool HasItem(const Item& item) const override;
    // Claims the item (raising ItemTaken) and starts the self-destruction.
    void RemoveItem(Item& item) override;

    bool IsTaken() const { return _isTaken; }

    void Reflect(engine::FieldVisitor& visitor) override;

    engine::Event<> ItemTaken{"ItemTaken"};

private:
    engine::Routine SelfDestroy();

    engine::Ref<Item> _item;
    float _takeCoolDownCoeff = 1.0f;
    float _selfDestroyDelay = 2.0f;
    bool _isTaken = false;
};

} // namespace nestwild::items
