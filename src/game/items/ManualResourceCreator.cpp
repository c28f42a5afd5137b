/*
 * Builds resource items at this component's own position and registers them with a collection the
 * caller passes in. Single spawns and the fill loop share TrySpawnItem, whose result tells the
 * loop whether going on makes sense. The factory must have been looked up in OnCreate first.
 */
#include "items/ManualResourceCreator.h"

#include "items/IItemsFactory.h"
#include "items/Item.h"
#include "items/ItemPaths.h"
#include "items/ItemsCollection.h"
#include "services/AllServices.h"

#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"

namespace nestwild::items {

void ManualResourceCreator::OnCreate() {
    Construct();
}

void ManualResourceCreator::Construct() {
    _itemsFactory = services::AllServices::Of(GetEngine()).Single<IItemsFactory>();
}

void ManualResourceCreator::SpawnItem(ItemsCollection& collection, ResourceType type) {
    TrySpawnItem(collection, type);
}

void ManualResourceCreator::SpawnAllItems(ItemsCollection& collection, ResourceType type, bool isDefault) {
    // Chosen once, before the loop, so one fill makes a single kind throughout.
    const ResourceType spawned = isDefault ? _defaultType : type;
    while (!collection.IsFull()) {
        // A template that cannot be built must not spin this loop for ever.
        if (!TrySpawnItem(collection, spawned)) {
            break;
        }
    }
}

bool ManualResourceCreator::TrySpawnItem(ItemsCollection& collection, ResourceType type) {
    if (_itemsFactory == nullptr) {
        return false;
    }
    const engine::Vector3 position = GetTransform().Position();
    const char* path = ItemPaths::ResourcePath(type);
    // A type with no path of its own goes to the overload that needs only a position.
    Item* item = path != nullptr ? _itemsFactory->CreateResourceItem(position, path)
                                 : _itemsFactory->CreateResourceItem(position);
    // False also covers an item that was made but refused, so SpawnAllItems stops there instead of
    // piling up unregistered items.
    return item != nullptr && collection.TryRegisterItem(*item, false);
}

void ManualResourceCreator::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_defaultType", _defaultType);
}

} // namespace nestwild::items
