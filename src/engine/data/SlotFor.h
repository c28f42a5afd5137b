/*
 * Maps a field's C++ type to the slot class that reflects it, entirely at compile time. SlotFor
 * reads the type that SlotTypeOf returns, and the traits unwrap Ref and std::vector to reach the
 * inner type.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/EnumSlot.h"
#include "engine/data/RecordSlot.h"
#include "engine/data/ReferenceSlot.h"
#include "engine/data/ValueSlot.h"

#include <type_traits>
#include <vector>

namespace engine {

template <class T> class ListSlotOf;

namespace detail {

// The specialisation's Target is what ReferenceSlotOf takes: Ref<Transform> gives Transform.
template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};
// Depends on its parameter, so the static_assert fires only when the last branch is instantiated,
// not when the template is parsed.
template <class> inline constexpr bool AlwaysFalse = false;

// Used only for its return type. Wrapping the slot in type_identity names it without constructing
// it, and the discarded branches leave one return type per T.
template <class T> auto SlotTypeOf() {
    if constexpr (PlainValue<T>) {
        return std::type_identity<ValueSlot<T>>{};
    } else if constexpr (NamedEnum<T>) {
        return std::type_identity<EnumSlotOf<T>>{};
    } else if constexpr (IsRef<T>::value) {
        return std::type_identity<ReferenceSlotOf<typename IsRef<T>::Target>>{};
    } else if constexpr (IsVector<T>::value) {
        return std::type_identity<ListSlotOf<typename IsVector<T>::Element>>{};
    } else if constexpr (ReflectedRecord<T>) {
        return std::type_identity<RecordSlotOf<T>>{};
    } else {
        static_assert(AlwaysFalse<T>, "not a field type: use bool, int, float, std::string, glm::vec2/vec3/quat, "
                                      "Color, TemplateRef, AuthoredCall(s), an enum with EnumNames, Ref<T>, "
                                      "std::vector of those, or a record with Reflect");
        return std::type_identity<void>{};
    }
}

} // namespace detail

// The slot class that reflects a field of type T.
template <class T> using SlotFor = typename decltype(detail::SlotTypeOf<T>())::type;

} // namespace engine
