/*
 * Pays coins for money items as they are added to the watched collection, then removes them. The
 * added event leads to OnItemAdded, which picks out items with a money property and starts one
 * Collect routine for each. That routine spans two frames, so it holds the item by reference
 * handle and checks everything again after the wait.
 */
#include "items/MoneyCollector.h"

#include "items/Item.h"
#include "items/ItemsCollection.h"
#include "items/MoneyProperty.h"
#include "services/AllServices.h"
#include "services/IGameVariables.h"
#include "utils/FXPool.h"
#include "utils/FXPools.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/routines/RoutineWait.h"

namespace nestwild::items {

void MoneyCollector::OnCreate() {
    Construct();
    if (ItemsCollection* collection = _itemsCollection.Get()) {
        Listen(collection->ItemAddedEvent, [this](Item& item) { OnItemAdded(item); });
    }
}

void MoneyCollector::Construct() {
    _gameVariables = services::AllServices::Of(GetEngine()).Single<services::IGameVariables>();
}

void MoneyCollector::OnStart() {
    if (utils::FXPools* pools = utils::FXPools::Instance(GetEngine())) {
        // A missing pool registry leaves the handle empty; collecting then goes on without the
        // effect.
        _chosenPool = pools->GetPool(_chosenFxPoolIndex);
    }
}

void MoneyCollector::OnItemAdded(Item& item) {
    // The cost is copied into the routine here, so crediting does not have to look at the item
    // again.
    if (const auto* money = item.GetProperty<MoneyProperty>()) {
        StartRoutine(&MoneyCollector::Collect, engine::Ref<Item>(item), money->Cost);
    }
}

engine::Routine MoneyCollector::Collect(engine::Ref<Item> item, int cost) {
    // Inside the arrival itself: the counter moves in the frame the money lands.
    // A payment of 0 (the purchase zone's) credits nothing but still vanishes.
    if (cost != 0 && _gameVariables != nullptr) {
        _gameVariables->AddCoins(cost);
    }
    co_await engine::NextFrame();
    // Both handles are read only after the wait, since either object may have gone during that
    // frame.
    Item* collected = item.Get();
    ItemsCollection* collection = _itemsCollection.Get();
    // Money that has moved on to another collection meanwhile belongs there.
    if (collected == nullptr || collection == nullptr || !collection->Contains(*collected)) {
        co_return;
    }
    if (utils::FXPool* pool = _chosenPool.Get()) {
        // The effect needs the item's position, so it is played before the item is removed and
        // disposed of.
        pool->GetFreeParticles(collected->Transform().Position());
    }
    // Taken out of the collection first, so that the collection no longer lists the item when it
    // is disposed of.
    collection->RemoveItem(*collected);
    collected->Dispose();
}

void MoneyCollector::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_itemsCollection", _itemsCollection);
    visitor.Field("_chosenFxPoolIndex", _chosenFxPoolIndex);
}

} // namespace nestwild::items
