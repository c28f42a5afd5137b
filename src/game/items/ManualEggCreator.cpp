/*
 * Spawns eggs by kind through the items factory service. OnCreate looks the factory up, SpawnItem
 * turns the kind and the solo flag into a template path, and the caller gets back the new egg's
 * transform.
 */
#include "items/ManualEggCreator.h"

#include "items/IItemsFactory.h"
#include "items/Item.h"
#include "items/ItemPaths.h"
#include "services/AllServices.h"

#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"

namespace nestwild::items {

void ManualEggCreator::OnCreate() {
    Construct();
}

void ManualEggCreator::Construct() {
    _itemsFactory = services::AllServices::Of(GetEngine()).Single<IItemsFactory>();
}

engine::Transform* ManualEggCreator::SpawnItem(EggProperty::DinoType type, bool isSoloGiver) {
    return SpawnItem(GetTransform().Position(), type, isSoloGiver);
}

engine::Transform* ManualEggCreator::SpawnItem(engine::Vector3 worldPos, EggProperty::DinoType type, bool isSoloGiver) {
    if (_itemsFactory == nullptr) {
        return nullptr;
    }
    const char* path = ItemPaths::EggPath(type, isSoloGiver);
    // A kind with no path of its own is made from the generic resource template rather than
    // refused.
    Item* egg = path != nullptr ? _itemsFactory->CreateResourceItem(worldPos, path)
                                : _itemsFactory->CreateResourceItem(worldPos);
    return egg != nullptr ? &egg->Transform() : nullptr;
}

void ManualEggCreator::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    // Reported by GetResourceType only; SpawnItem uses the type it is given.
    visitor.Field("_defaultType", _defaultType);
}

} // namespace nestwild::items
