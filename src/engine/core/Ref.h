#pragma once

#include "engine/core/DeadReference.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/TypeName.h"

#include <cstdint>
#include <functional>
#include <type_traits>

namespace engine {

// A weak, generation-checked handle on an Object, or on an interface that a
// component implements. It never dangles: once the target is freed it reads
// empty. Equality is identity (slot and generation), also after the target is gone.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Assign(target); }
    Ref(T& target) { Assign(&target); }

    // Upcasts and interface conversions that the compiler can check.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
    Ref(const Ref<U>& other) {
        if (U* target = other.Get()) {
            _pointer = target;
            _slot = other.Slot();
            _generation = other.Generation();
        }
    }

    bool Alive() const { return _slot != 0 && ObjectRegistry::IsAlive(_slot, _generation); }
    explicit operator bool() const { return Alive(); }

    // Null once the target is gone.
    T* Get() const { return Alive() ? _pointer : nullptr; }

    T* operator->() const {
        if (!Alive()) {
            throw DeadReference(TypeNameOf<T>());
        }
        return _pointer;
    }
    T& operator*() const { return *operator->(); }

    // Checked downcast (message data, interface to concrete class): empty when the
    // target is gone or is not a U.
    template <class U> Ref<U> As() const {
        T* target = Get();
        if (target == nullptr) {
            return {};
        }
        return Ref<U>(dynamic_cast<U*>(target));
    }

    bool operator==(const Ref& other) const { return _slot == other._slot && _generation == other._generation; }
    bool operator==(std::nullptr_t) const { return !Alive(); }

    // Identity of the handle, for hashing and ordering.
    std::uint32_t Slot() const { return _slot; }
    std::uint32_t Generation() const { return _generation; }

private:
    void Assign(T* target) {
        if (target == nullptr) {
            return;
        }
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            object = target;
        } else {
            object = dynamic_cast<const Object*>(target);
        }
        if (object == nullptr) {
            return;
        }
        _pointer = target;
        _slot = object->Slot();
        _generation = object->Generation();
    }

    T* _pointer = nullptr;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

} // namespace engine

template <class T> struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept {
        return (static_cast<std::size_t>(ref.Slot()) << 32) ^ ref.Generation();
    }
};
