/*
 * Shows a collection's fill as text. OnStart subscribes to the size and count events and then
 * updates once by hand, since earlier changes were not heard; later updates read the live values
 * from the collection.
 */
#include "items/ItemsCollectionMonitor.h"

#include "items/ItemsCollection.h"

#include "engine/data/FieldVisitor.h"
#include "engine/ui/Label.h"

#include <string>

namespace nestwild::items {

void ItemsCollectionMonitor::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("itemsCollection", itemsCollection);
    visitor.Field("_monitorTextField", _monitorTextField);
}

void ItemsCollectionMonitor::OnStart() {
    if (!itemsCollection) {
        return;
    }
    Listen(itemsCollection->ChangeSizeEvent, [this](int) { UpdateLabel(); });
    Listen(itemsCollection->ChangeItemsCountEvent, [this] { UpdateLabel(); });
    UpdateLabel();
}

void ItemsCollectionMonitor::UpdateLabel() {
    if (!itemsCollection) {
        return;
    }
    const int count = itemsCollection->Count();
    const int size = itemsCollection->Size();
    // An arrival raises the count event while Count() stays the same, for example 3 of 5 before
    // and after, and stops here.
    if (count == _itemsCount && size == _maxItemsCount) {
        return;
    }
    _itemsCount = count;
    _maxItemsCount = size;
    if (_monitorTextField) {
        _monitorTextField->SetText(std::to_string(count) + "/" + std::to_string(size));
    }
}

} // namespace nestwild::items
