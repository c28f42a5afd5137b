#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace nestwild::items {

class Item;
class ItemsCollection;

// Drops one authored item into a collection shortly after start, waiting for as
// long as the collection stays full.
class AddWithDelay : public engine::Component {
public:
    void OnStart() override;
    void Reflect(engine::FieldVisitor& visitor) override;

private:
    // On the dispatcher: it does not stop with this component, so it holds only
    // references that can tell when their target is gone.
    static engine::Routine Add(engine::Ref<ItemsCollection> collection, engine::Ref<Item> item, float delay);

    engine::Ref<ItemsCollection> _itemsCollection;
    engine::Ref<Item> _item;
    float _delay = 0.1f;
};

} // namespace nestwild::items
