/*
 * Keeps a reference to a slot's item and can seat that item directly under the slot's transform.
 */
#include "items/ItemSlot.h"

#include "items/Item.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace nestwild::items {

void ItemSlot::SetItem(items::Item* item) {
    _item = engine::Ref<items::Item>(item);
}

void ItemSlot::PlaceAtOnce(items::Item& item) {
    SetItem(&item);
    engine::Transform& seated = item.Transform();
    seated.SetParent(&Transform(), true);
    // Set after parenting, so these values are relative to the slot.
    seated.SetLocalPosition({0.0f, 0.0f, 0.0f});
    seated.SetLocalRotation(engine::IdentityRotation);
}

} // namespace nestwild::items
