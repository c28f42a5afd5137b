#pragma once

#include "engine/data/FieldKind.h"

namespace engine {

template <class T> class ValueSlot;

// One reflected field, type-erased, for the duration of one visit. The slot
// points at the component's own member, so writing through it sets the field.
// Slots live on the stack of the Reflect call and are never owned through the base.
class FieldSlot {
public:
    FieldSlot(const FieldSlot&) = delete;
    FieldSlot& operator=(const FieldSlot&) = delete;

    FieldKind Kind() const { return _kind; }

    // The value of a plain-value slot, or null when the slot holds something else.
    template <class T> T* As() {
        if (_kind != ValueKindOf<T>::Kind) {
            return nullptr;
        }
        return &static_cast<ValueSlot<T>*>(this)->Value();
    }

protected:
    explicit FieldSlot(FieldKind kind) : _kind(kind) {}
    ~FieldSlot() = default;

private:
    FieldKind _kind;
};

} // namespace engine
