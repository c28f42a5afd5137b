#pragma once

#include "engine/data/FieldSlot.h"

namespace engine {

// A plain value: bool, int, float, string, vectors, rotation, colour, template
// reference, authored calls.
template <class T> class ValueSlot final : public FieldSlot {
public:
    ValueSlot() : FieldSlot(ValueKindOf<T>::Kind) {}
    explicit ValueSlot(T& value) : FieldSlot(ValueKindOf<T>::Kind), _value(&value) {}

    T& Value() const { return *_value; }
    void Retarget(T& value) { _value = &value; }

private:
    T* _value = nullptr;
};

} // namespace engine
