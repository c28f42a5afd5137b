#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

// Whether a component is a T (a class or an interface), asked of its concrete
// type once per pair of types instead of a cast walking the class tree on every
// look-up. Concrete types are numbered process-wide, so the answers hold for
// every engine.
class ComponentTypes {
public:
    static std::uint32_t NumberOf(const std::type_info& type);

    // Whether every component of concrete type number `type`, such as `sample`, is a T.
    template <class T> static bool IsA(std::uint32_t type, Component& sample) {
        static std::vector<std::int8_t> known; // by type number: -1 not asked yet
        if (type >= known.size()) {
            known.resize(type + 1, -1);
        }
        if (known[type] < 0) {
            known[type] = dynamic_cast<T*>(&sample) != nullptr ? 1 : 0;
        }
        return known[type] == 1;
    }

    // The component as a T once it is known to be one.
    template <class T> static T* As(Component& component) {
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T*>(&component);
        } else {
            return dynamic_cast<T*>(&component);
        }
    }

    // The component as a T, or null. An attached component is numbered already;
    // one not attached yet is cast as it is.
    template <class T> static T* Cast(Component& component) {
        if (component._index == nullptr) {
            return dynamic_cast<T*>(&component);
        }
        return IsA<T>(component._indexType, component) ? As<T>(component) : nullptr;
    }
};

} // namespace engine
