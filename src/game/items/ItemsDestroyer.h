#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace nestwild::items {

class Item;
class ItemsCollection;

// A sink: every item that arrives in its collection is removed and destroyed two
// frames later, so the arrival is seen in its slot before it vanishes.
class ItemsDestroyer : public engine::Component {
public:
    void OnCreate() override;
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    virtual void OnItemAdded(Item& item);
    ItemsCollection* Collection() const;
    // Removes and destroys `item` if it is still held here. An item that has
    // moved on to another collection meanwhile belongs there and is left alone.
    void DestroyIfHeld(Item& item);

private:
    engine::Routine DestroyLater(engine::Ref<Item> item);

    engine::Ref<ItemsCollection> _itemsCollection;
};

} // namespace nestwild::items
