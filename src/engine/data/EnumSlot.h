/*
 * Gives the loader one interface to enum fields of different types, so that names and indexes can
 * be handled without knowing the enum. The typed slot points at the field and casts between its
 * value and an index into EnumNames.
 */
#pragma once

#include "engine/core/TypeName.h"
#include "engine/data/EnumNames.h"
#include "engine/data/FieldSlot.h"

#include <cassert>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// An enum field: authored by name, stored by index.
class EnumSlot : public FieldSlot {
public:
    virtual std::span<const std::string_view> Names() const = 0;
    virtual int Index() const = 0;
    // `index` is within Names().
    virtual void SetIndex(int index) = 0;
    virtual std::string TypeName() const = 0;

protected:
    EnumSlot() : FieldSlot(FieldKind::ENUM) {}
    ~EnumSlot() = default;
};

template <NamedEnum E> class EnumSlotOf final : public EnumSlot {
public:
    EnumSlotOf() = default;
    // The slot does not own the value, which must outlive its use here. A default-constructed slot
    // needs Retarget before Index or SetIndex.
    explicit EnumSlotOf(E& value) : _value(&value) {}
    void Retarget(E& value) { _value = &value; }

    std::span<const std::string_view> Names() const override { return EnumNames<E>::names; }
    // The cast works as an index only if the enumerators run 0, 1, 2 and so on in the order of the
    // names.
    int Index() const override { return static_cast<int>(*_value); }
    void SetIndex(int index) override {
        assert(index >= 0 && static_cast<std::size_t>(index) < EnumNames<E>::names.size());
        *_value = static_cast<E>(index);
    }
    std::string TypeName() const override { return TypeNameOf<E>(); }

private:
    E* _value = nullptr;
};

} // namespace engine
