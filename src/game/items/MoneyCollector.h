#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace nestwild::utils {
class FXPool;
} // namespace nestwild::utils

namespace nestwild::services {
class IGameVariables;
} // namespace nestwild::services

namespace nestwild::items {

class Item;
class ItemsCollection;

// Turns every money item that arrives in its collection into coins: credited the
// moment it lands, gone with a pooled effect one frame later. Other items stay.
class MoneyCollector : public engine::Component {
public:
    void OnCreate() override;
    void OnStart() override;
    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void Construct();
    void OnItemAdded(Item& item);
    engine::Routine Collect(engine::Ref<Item> item, int cost);

    engine::Ref<ItemsCollection> _itemsCollection;
    int _chosenFxPoolIndex = 1;
    engine::Ref<utils::FXPool> _chosenPool;
    services::IGameVariables* _gameVariables = nullptr;
};

} // namespace nestwild::items
