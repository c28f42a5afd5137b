#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace nestwild::items {

class Item;
class ItemMover;
class ItemSlot;
class ItemsCollection;

// Every item flies into one point (a machine's mouth, a trash can): the one slot
// is shared by all of them and never freed, so removals are not watched.
class OnePointItemCollectionViewer : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& visitor) override;

    void OnStart() override;

private:
    void OnItemRegistered(Item& item);

    engine::Ref<ItemsCollection> _itemsCollection;
    engine::Ref<ItemMover> _itemMover;
    engine::Ref<ItemSlot> _slot;
};

} // namespace nestwild::items
