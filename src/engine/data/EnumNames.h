#pragma once

#include <type_traits>

namespace engine {

// The authored names of an enum, in value order: the value of a name is its
// index. The enum's owner writes the specialization next to the enum:
//
//     template <> struct engine::EnumNames<ResourceType> {
//         static constexpr std::array<std::string_view, 3> names{"BOX", "MEAT", "GRASS"};
//     };
template <class E> struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::names; };

} // namespace engine
