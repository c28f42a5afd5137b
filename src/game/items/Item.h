#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {
class Transform;
}

namespace nestwild::items {

class ItemProperty;

// Anything that can be carried, stacked, delivered, eaten or collected. What the
// item is comes from the property components on its own scene object, looked up
// by their exact class.
class Item : public engine::Component {
public:
    // Cached after the first call.
    engine::Transform& Transform();
    // The item's height in a stack.
    float Size() const { return _size; }

    bool HasProperty(std::type_index propType) const { return GetProperty(propType) != nullptr; }
    // Null when the item has no property of exactly that class.
    ItemProperty* GetProperty(std::type_index propType) const;

    template <class T> bool HasProperty() const { return HasProperty(typeid(T)); }
    template <class T> T* GetProperty() const { return static_cast<T*>(GetProperty(typeid(T))); }

    // Destroys the item's scene object, with the item and its properties.
    virtual void Dispose();

    void OnCreate() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& visitor) override;

    // Raised in the frame the item is destroyed, while it can still be read:
    // whatever holds it lets go there and then.
    engine::Event<Item&> DestroyedEvent;

protected:
    virtual void CreatePropertyDictionary();

private:
    // At most one property per class and rarely more than two per item: a short
    // list searched in place beats a hash map here.
    std::vector<std::pair<std::type_index, engine::Ref<ItemProperty>>> _properties;
    float _size = 1.0f;
    engine::Transform* _transform = nullptr;
};

} // namespace nestwild::items
