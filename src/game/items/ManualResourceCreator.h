#pragma once

#include "items/ResourceType.h"

#include "engine/core/Component.h"

namespace nestwild::items {

class IItemsFactory;
class ItemsCollection;

// Makes resource items at its own position when another component asks (the
// delivery car filling its load).
class ManualResourceCreator : public engine::Component {
public:
    ResourceType GetResourceType() const { return _defaultType; }
    // Registered at the head of `collection`; refused by a full collection, the
    // item stays where it was made.
    void SpawnItem(ItemsCollection& collection, ResourceType type);
    // Until `collection` is full; `isDefault` makes the default type instead.
    void SpawnAllItems(ItemsCollection& collection, ResourceType type, bool isDefault);

    void OnCreate() override;
    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void Construct();
    bool TrySpawnItem(ItemsCollection& collection, ResourceType type);

    ResourceType _defaultType = ResourceType::BOX;
    IItemsFactory* _itemsFactory = nullptr;
};

} // namespace nestwild::items
