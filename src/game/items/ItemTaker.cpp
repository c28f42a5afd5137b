/*
 * Passes items on to a collection and answers fullness and emptiness from that collection, keeping
 * no tally here. Filter and cooldown are only exposed: TryTakeItem checks neither, so the caller
 * has to apply them.
 */
#include "items/ItemTaker.h"

#include "items/ItemFilter.h"
#include "items/ItemsCollection.h"

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"

namespace nestwild::items {

bool ItemTaker::IsFull() const {
    const ItemsCollection* collection = _itemCollection.Get();
    return collection == nullptr || collection->IsFull();
}

// Without a collection the taker reports both full and empty, so IsEmpty alone does not mean there
// is room.
bool ItemTaker::IsEmpty() const {
    const ItemsCollection* collection = _itemCollection.Get();
    return collection == nullptr || collection->IsEmpty();
}

// False when the collection is absent, full or already holds the item. On success the item is
// registered but has not arrived yet.
bool ItemTaker::TryTakeItem(Item& item) {
    ItemsCollection* collection = _itemCollection.Get();
    return collection != nullptr && collection->TryRegisterItem(item, _isTailAdd);
}

void ItemTaker::OnStart() {
    // Both are required: a take area fed by this taker would otherwise never take anything.
    if (!_filter) {
        engine::Log::EngineError("ItemTaker on '" + Owner().Name() + "' has no _filter: it takes nothing");
    }
    if (!_itemCollection) {
        engine::Log::EngineError("ItemTaker on '" + Owner().Name() + "' has no _itemCollection: it takes nothing");
    }
}

void ItemTaker::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_itemCollection", _itemCollection);
    visitor.Field("_takeItemCoolDown", _takeItemCoolDown);
    visitor.Field("_filter", _filter);
    visitor.Field("_isTailAdd", _isTailAdd);
}

} // namespace nestwild::items
