#include "items/ItemMover.h"

#include "items/Item.h"
#include "items/ItemSlot.h"
#include "items/ItemsCollection.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Quaternion.h"

namespace nestwild::items {

void ItemMover::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_itemsCollection", _itemsCollection);
}

void ItemMover::Move(Item& item, ItemSlot& slot) {
    Snap(item, slot);
}

void ItemMover::Snap(Item& item, ItemSlot& slot) {
    engine::Transform& itemTransform = item.Transform();
    itemTransform.SetParent(&slot.Transform(), true);
    itemTransform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    itemTransform.SetLocalRotation(engine::IdentityRotation);
    OnSnapped(item);
    ReportArrival(item);
}

void ItemMover::ReportArrival(Item& item) {
    if (_itemsCollection) {
        _itemsCollection->TryAddItem(item);
    }
}

} // namespace nestwild::items
