#pragma once

#include "services/IService.h"

#include "engine/math/Vector3.h"

#include <string>

namespace engine {
class Transform;
}

namespace nestwild::items {

class Item;

// Where every item comes into being. The factory only makes items: whoever asked
// registers them in a collection. Each answers the new item, or null when the
// template cannot be built or carries no Item.
class IItemsFactory : public services::IService {
public:
    // The generic resource item at world position `at`.
    virtual Item* CreateResourceItem(engine::Vector3 at) = 0;
    virtual Item* CreateResourceItem(engine::Vector3 at, const std::string& path) = 0;
    // A child of `transform`, keeping the template's own local placement.
    virtual Item* CreateResourceItem(engine::Transform& transform, const std::string& path) = 0;
    // A money item at `at`, worth `cost` coins.
    virtual Item* CreateMoneyItem(engine::Vector3 at, int cost) = 0;
};

} // namespace nestwild::items
