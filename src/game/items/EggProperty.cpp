/*
 * Matches egg properties by kind.
 */
#include "items/EggProperty.h"

#include "engine/data/FieldVisitor.h"

namespace nestwild::items {

bool EggProperty::Compare(const ItemProperty& property) const {
    // CompareType has to come first: the cast relies on its answer.
    return CompareType(property) && static_cast<const EggProperty&>(property).Type() == _type;
}

void EggProperty::Reflect(engine::FieldVisitor& visitor) {
    ItemProperty::Reflect(visitor);
    visitor.Field("_type", _type);
}

} // namespace nestwild::items
