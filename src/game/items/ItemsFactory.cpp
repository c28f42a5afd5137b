/*
 * Instantiates templates through the asset provider and returns the Item found on the resulting
 * object. The creation methods all go through ItemOf, which turns a failed load or a template
 * without an Item into null, so callers have to check the result.
 */
#include "items/ItemsFactory.h"

#include "items/Item.h"
#include "items/MoneyProperty.h"
#include "services/AssetPath.h"
#include "services/IAssetProvider.h"

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"

namespace nestwild::items {

namespace {

// `path` is used only for the error message; the object has already been made by the caller.
Item* ItemOf(engine::SceneObject* object, const std::string& path) {
    if (object == nullptr) {
        return nullptr; // the loader has already named the template
    }
    Item* item = object->Get<Item>();
    if (item == nullptr) {
        engine::Log::EngineError("Template '" + path + "' has no Item on its root object");
    }
    return item;
}

} // namespace

Item* ItemsFactory::CreateResourceItem(engine::Vector3 at) {
    return CreateResourceItem(at, services::AssetPath::ResourceItemPath);
}

Item* ItemsFactory::CreateResourceItem(engine::Vector3 at, const std::string& path) {
    return ItemOf(_assetProvider->Instantiate(path, at), path);
}

Item* ItemsFactory::CreateResourceItem(engine::Transform& transform, const std::string& path) {
    return ItemOf(_assetProvider->Instantiate(path, transform), path);
}

Item* ItemsFactory::CreateMoneyItem(engine::Vector3 at, int cost) {
    Item* item =
        ItemOf(_assetProvider->Instantiate(services::AssetPath::MoneyItemPath, at), services::AssetPath::MoneyItemPath);
    if (item == nullptr) {
        return nullptr;
    }
    // The cost is written to the new item's own property. Without a MoneyProperty the error is
    // logged and the item is still returned, with `cost` applied nowhere.
    if (auto* money = item->GetProperty<MoneyProperty>()) {
        money->Cost = cost;
    } else {
        engine::Log::EngineError(std::string("Template '") + services::AssetPath::MoneyItemPath +
                                 "' has no MoneyProperty");
    }
    return item;
}

} // namespace nestwild::items
