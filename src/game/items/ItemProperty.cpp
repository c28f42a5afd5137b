/*
 * Compares dynamic types through typeid, so a subclass never matches its base.
 */
#include "items/ItemProperty.h"

#include <typeinfo>

namespace nestwild::items {

bool ItemProperty::CompareType(const ItemProperty& property) const {
    return typeid(*this) == typeid(property);
}

} // namespace nestwild::items
