#include "items/ItemSlot.h"

#include "items/Item.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

void ItemSlot::SetItem(::Item* item) {
    _item = engine::Ref<::Item>(item);
}

void ItemSlot::PlaceAtOnce(::Item& item) {
    SetItem(&item);
    engine::Transform& seated = item.Transform();
    seated.SetParent(&Transform(), true);
    seated.SetLocalPosition({0.0f, 0.0f, 0.0f});
    seated.SetLocalRotation(engine::IdentityRotation);
}
