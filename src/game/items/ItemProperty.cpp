#include "items/ItemProperty.h"

#include <typeinfo>

bool ItemProperty::CompareType(const ItemProperty& property) const {
    return typeid(*this) == typeid(property);
}
