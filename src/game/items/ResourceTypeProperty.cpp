/*
 * Matches items by their kind of resource and exposes that kind to field visitors.
 */
#include "items/ResourceTypeProperty.h"

#include "engine/data/FieldVisitor.h"

namespace nestwild::items {

bool ResourceTypeProperty::Compare(const ItemProperty& property) const {
    // The cast relies on the type test before it; meat matches meat but not grass.
    return CompareType(property) && static_cast<const ResourceTypeProperty&>(property).Type() == _type;
}

void ResourceTypeProperty::Reflect(engine::FieldVisitor& visitor) {
    ItemProperty::Reflect(visitor);
    visitor.Field("_type", _type);
}

} // namespace nestwild::items
