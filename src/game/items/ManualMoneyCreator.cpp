/*
 * Makes a money item on request and offers it to the collection the caller passes in. The factory
 * is looked up once on creation, and the shorter overload only fills in the authored cost before
 * handing over to the longer one.
 */
#include "items/ManualMoneyCreator.h"

#include "items/IItemsFactory.h"
#include "items/Item.h"
#include "items/ItemsCollection.h"
#include "services/AllServices.h"

#include "engine/data/FieldVisitor.h"

namespace nestwild::items {

void ManualMoneyCreator::OnCreate() {
    Construct();
}

void ManualMoneyCreator::Construct() {
    // Kept for the component's life; a spawn asked for before this has run finds null and pays out
    // nothing.
    _itemsFactory = services::AllServices::Of(GetEngine()).Single<IItemsFactory>();
}

void ManualMoneyCreator::SpawnMoney(ItemsCollection& collection, engine::Vector3 worldPos) {
    SpawnMoney(collection, _cost, worldPos);
}

void ManualMoneyCreator::SpawnMoney(ItemsCollection& collection, int cost, engine::Vector3 worldPos) {
    if (_itemsFactory == nullptr) {
        return;
    }
    if (Item* item = _itemsFactory->CreateMoneyItem(worldPos, cost)) {
        // A full pile refuses it; the money then lies where it was made.
        collection.TryRegisterItem(*item, false);
    }
}

void ManualMoneyCreator::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_cost", _cost);
}

} // namespace nestwild::items
