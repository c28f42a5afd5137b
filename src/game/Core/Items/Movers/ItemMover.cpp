/*
 * Seats an item in its slot and reports it to the collection, in that order, so arrival handlers
 * find it in place.
 */
#include "Core/Items/Movers/ItemMover.h"

#include "Core/Items/Item.h"
#include "Core/Items/ItemsCollection.h"
#include "Core/Items/Viewers/ItemSlot.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Quaternion.h"

void ItemMover::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_itemsCollection", _itemsCollection);
}

void ItemMover::Move(Item& item, ItemSlot& slot) {
    Snap(item, slot);
}

void ItemMover::Snap(Item& item, ItemSlot& slot) {
    engine::Transform& itemTransform = item.Transform();
    // The parent must be set first: the local position and rotation below would otherwise be
    // relative to the old parent.
    itemTransform.SetParent(&slot.Transform(), true);
    itemTransform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    itemTransform.SetLocalRotation(engine::IdentityRotation);
    OnSnapped(item);
    ReportArrival(item);
}

void ItemMover::ReportArrival(Item& item) {
    // With no collection linked, the item is seated but nothing is reported.
    if (_itemsCollection) {
        _itemsCollection->TryAddItem(item);
    }
}
