/*
 * Seats items in their slots and reports their arrival to the collection. A move over several
 * frames is recorded by BeginFlight and ends in Snap, which drops the record; if the object is
 * switched off first, OnDisable lands what is still recorded.
 */
#include "items/ItemMover.h"

#include "items/Item.h"
#include "items/ItemSlot.h"
#include "items/ItemsCollection.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Quaternion.h"

#include <utility>

namespace nestwild::items {

void ItemMover::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_itemsCollection", _itemsCollection);
}

void ItemMover::Move(Item& item, ItemSlot& slot) {
    Snap(item, slot);
}

bool ItemMover::BeginFlight(Item& item, ItemSlot& slot) {
    if (!Owner().ActiveInTree()) {
        Land(item, slot);
        return false;
    }
    _flights.push_back({engine::Ref<Item>(item), engine::Ref<ItemSlot>(slot)});
    return true;
}

void ItemMover::OnDisable() {
    // A disabled mover keeps flying; a destroyed one takes its slots with it.
    if (Owner().ActiveInTree() || Owner().IsDestroying()) {
        return;
    }
    // The list is emptied into a temporary before the loop, because Land by default reaches
    // ReportArrival, which erases from `_flights` and would invalidate the iteration.
    for (const Flight& flight : std::exchange(_flights, {})) {
        if (flight.item && flight.slot) {
            Land(*flight.item, *flight.slot);
        }
    }
}

void ItemMover::Snap(Item& item, ItemSlot& slot) {
    engine::Transform& itemTransform = item.Transform();
    // Parenting comes first: the zero position and identity rotation below are relative to the
    // slot.
    itemTransform.SetParent(&slot.Transform(), true);
    itemTransform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    itemTransform.SetLocalRotation(engine::IdentityRotation);
    OnSnapped(item);
    ReportArrival(item);
}

void ItemMover::ReportArrival(Item& item) {
    // Also sweeps out flights whose item is already gone, since those never report an arrival
    // themselves.
    std::erase_if(_flights, [&item](const Flight& flight) { return flight.item.Get() == &item || !flight.item; });
    if (_itemsCollection) {
        _itemsCollection->TryAddItem(item);
    }
}

} // namespace nestwild::items
