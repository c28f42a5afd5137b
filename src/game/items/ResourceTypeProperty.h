/*
 * Lets an item carry its resource type as a property that can be compared with others.
 */
#pragma once

#include "items/ItemProperty.h"
#include "items/ResourceType.h"

namespace nestwild::items {

// A resource item: a box, meat or grass.
class ResourceTypeProperty : public ItemProperty {
public:
    ResourceTypeProperty() = default;
    explicit ResourceTypeProperty(ResourceType type) : _type(type) {}

    ResourceType Type() const { return _type; }
    bool Compare(const ItemProperty& property) const override;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    // There is no setter: past construction, only Reflect hands this field out for writing.
    ResourceType _type = ResourceType::BOX;
};

} // namespace nestwild::items
