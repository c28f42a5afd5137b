#include "items/AddWithDelay.h"

#include "items/Item.h"
#include "items/ItemsCollection.h"

#include "engine/data/FieldVisitor.h"
#include "engine/routines/Dispatcher.h"
#include "engine/routines/RoutineWait.h"

namespace nestwild::items {

void AddWithDelay::OnStart() {
    engine::Dispatcher::Run(Scheduler(), &AddWithDelay::Add, _itemsCollection, _item, _delay);
}

engine::Routine AddWithDelay::Add(engine::Ref<ItemsCollection> collection, engine::Ref<Item> item, float delay) {
    co_await engine::Seconds(delay);
    while (true) {
        if (!collection || !item) {
            co_return;
        }
        // Already held counts as registered: the collection refuses a second place.
        if (collection->Contains(*item) || collection->TryRegisterItem(*item, false)) {
            break;
        }
        co_await engine::NextFrame();
    }
    // Registered here and not arrived yet, so this cannot fail; an item that was
    // already in place keeps its state.
    if (collection && item) {
        collection->TryAddItem(*item);
    }
}

void AddWithDelay::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_itemsCollection", _itemsCollection);
    visitor.Field("_item", _item);
    visitor.Field("_delay", _delay);
}

} // namespace nestwild::items
