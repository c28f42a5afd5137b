#pragma once

#include "engine/core/Component.h"

namespace nestwild::items {

// What an item is: money of some value, a resource of some type, an egg of some
// kind. Filters hold property prototypes and compare them with an item's own.
class ItemProperty : public engine::Component {
public:
    // Whether `property` (an item's) matches this one (a filter's). By default,
    // being of the same class is enough.
    virtual bool Compare(const ItemProperty& property) const { return CompareType(property); }

    // Exactly the same class, not merely a related one.
    bool CompareType(const ItemProperty& property) const;
};

} // namespace nestwild::items
