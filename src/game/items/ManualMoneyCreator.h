#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace nestwild::items {

class IItemsFactory;
class ItemsCollection;

// Pays out: makes a money item at a world position and registers it at the head
// of a collection (a cash box's pile, a recycler's money place).
class ManualMoneyCreator : public engine::Component {
public:
    // Worth the authored `_cost`.
    void SpawnMoney(ItemsCollection& collection, engine::Vector3 worldPos);
    void SpawnMoney(ItemsCollection& collection, int cost, engine::Vector3 worldPos);

    void OnCreate() override;
    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void Construct();

    int _cost = 0;
    IItemsFactory* _itemsFactory = nullptr;
};

} // namespace nestwild::items
