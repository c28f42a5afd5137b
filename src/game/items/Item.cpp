/*
 * Indexes the property components of an item's own object by class at creation, and answers
 * lookups from that list. Destruction raises an event that hands the item to its listeners.
 */
#include "items/Item.h"

#include "items/ItemProperty.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"

namespace nestwild::items {

engine::Transform& Item::Transform() {
    if (_transform == nullptr) {
        _transform = &GetTransform();
    }
    return *_transform;
}

ItemProperty* Item::GetProperty(std::type_index propType) const {
    for (const auto& [type, property] : _properties) {
        if (type == propType) {
            return property.Get();
        }
    }
    return nullptr;
}

void Item::Dispose() {
    engine::Destroy(Owner());
}

void Item::OnCreate() {
    CreatePropertyDictionary();
}

void Item::OnDestroy() {
    DestroyedEvent.Raise(*this);
}

void Item::CreatePropertyDictionary() {
    // Cleared first, so that building the list again leaves no duplicates.
    _properties.clear();
    // Only the item's own object: a child model may carry props of its own.
    for (ItemProperty* property : Owner().GetAll<ItemProperty>()) {
        // typeid of the dereferenced pointer gives the object's actual class, so a lookup by a
        // base class finds nothing.
        _properties.emplace_back(typeid(*property), engine::Ref<ItemProperty>(property));
    }
}

void Item::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_size", _size);
}

} // namespace nestwild::items
