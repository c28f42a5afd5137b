/*
 * Compares a money item's worth with another property and exposes it to field visitors.
 */
#include "items/MoneyProperty.h"

#include "engine/data/FieldVisitor.h"

namespace nestwild::items {

bool MoneyProperty::Compare(const ItemProperty& property) const {
    // The type test guards the cast.
    return CompareType(property) && static_cast<const MoneyProperty&>(property).Cost != Cost;
}

void MoneyProperty::Reflect(engine::FieldVisitor& visitor) {
    ItemProperty::Reflect(visitor);
    visitor.Field("Cost", Cost);
}

} // namespace nestwild::items
