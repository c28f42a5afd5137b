#pragma once

#include "items/EggProperty.h"
#include "items/ResourceType.h"

namespace nestwild::items {

// The template behind each kind of resource and egg. Null means "no typed
// template": the creators then fall back to the generic resource item.
class ItemPaths {
public:
    static const char* ResourcePath(ResourceType type);
    // With `isSoloGiver` the egg stands alone as its own giver.
    static const char* EggPath(EggProperty::DinoType type, bool isSoloGiver);
};

} // namespace nestwild::items
