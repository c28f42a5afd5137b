#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldSlot.h"

#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

class SceneObject;
class Transform;

// A Ref<T> field, whatever T is: a SceneObject, a Transform, a component class
// or an interface that components implement.
class ReferenceSlot : public FieldSlot {
public:
    // What a bare "#id" gives: the object itself when the field takes objects,
    // its transform when it takes transforms, else the object's first component
    // that Accepts.
    virtual bool TakesObject() const = 0;
    virtual bool TakesTransform() const = 0;
    virtual bool Accepts(const Object& target) const = 0;
    // Null empties the field; a target that is not a T is refused (false).
    virtual bool Set(Object* target) = 0;
    // Null when empty or gone.
    virtual Object* Get() const = 0;
    virtual const std::type_info& TargetType() const = 0;

protected:
    ReferenceSlot() : FieldSlot(FieldKind::REFERENCE) {}
    ~ReferenceSlot() = default;
};

template <class T> class ReferenceSlotOf final : public ReferenceSlot {
public:
    ReferenceSlotOf() = default;
    explicit ReferenceSlotOf(Ref<T>& value) : _value(&value) {}
    void Retarget(Ref<T>& value) { _value = &value; }

    bool TakesObject() const override { return std::is_same_v<T, SceneObject> || std::is_same_v<T, Object>; }
    bool TakesTransform() const override { return std::is_same_v<T, Transform> || std::is_same_v<T, Object>; }
    bool Accepts(const Object& target) const override { return dynamic_cast<const T*>(&target) != nullptr; }

    bool Set(Object* target) override {
        if (target == nullptr) {
            *_value = Ref<T>();
            return true;
        }
        T* typed = dynamic_cast<T*>(target);
        if (typed == nullptr) {
            return false;
        }
        *_value = Ref<T>(typed);
        return true;
    }

    Object* Get() const override {
        T* target = _value->Get();
        if constexpr (std::is_base_of_v<Object, T>) {
            return target;
        } else {
            return dynamic_cast<Object*>(target);
        }
    }

    const std::type_info& TargetType() const override { return typeid(T); }

private:
    Ref<T>* _value = nullptr;
};

} // namespace engine
