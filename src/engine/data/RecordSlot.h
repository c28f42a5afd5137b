#pragma once

#include "engine/core/TypeName.h"
#include "engine/data/FieldSlot.h"

#include <string>
#include <type_traits>

namespace engine {

class Component;
class FieldVisitor;

// A plain record with its own Reflect: a nested object in authored data and
// one element of a stored record list.
template <class R>
concept ReflectedRecord = std::is_class_v<R> && !std::is_base_of_v<Component, R> &&
                          requires(R& record, FieldVisitor& visitor) { record.Reflect(visitor); };

class RecordSlot : public FieldSlot {
public:
    virtual void Reflect(FieldVisitor& visitor) = 0;
    virtual std::string TypeName() const = 0;

protected:
    RecordSlot() : FieldSlot(FieldKind::RECORD) {}
    ~RecordSlot() = default;
};

template <ReflectedRecord R> class RecordSlotOf final : public RecordSlot {
public:
    RecordSlotOf() = default;
    explicit RecordSlotOf(R& value) : _value(&value) {}
    void Retarget(R& value) { _value = &value; }

    void Reflect(FieldVisitor& visitor) override { _value->Reflect(visitor); }
    std::string TypeName() const override { return TypeNameOf<R>(); }

private:
    R* _value = nullptr;
};

} // namespace engine
