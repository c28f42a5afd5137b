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
    // How many concrete types have a number so far.
    static std::uint32_t Count() { return _count; }

    // What is known of the concrete types against one T. A type can only be judged
    // with a component of it at hand, so the numbers not judged yet wait in a list
    // until a search meets one of their components.
    struct Matches {
        std::vector<std::int8_t> known; // by type number: -1 not asked yet
        // Judged to be a T.
        std::vector<std::uint32_t> types;
        std::vector<std::uint32_t> unjudged;
        // Type numbers below this are judged or in `unjudged`.
        std::uint32_t listed = 0;
    };
    template <class T> static Matches& MatchesOf() {
        static Matches matches;
        return matches;
    }

    // Whether every component of concrete type number `type`, such as `sample`, is a T.
    template <class T> static bool IsA(std::uint32_t type, Component& sample) {
        std::vector<std::int8_t>& known = MatchesOf<T>().known;
        if (type >= known.size()) {
            known.resize(type + 1, -1);
        }
        if (known[type] < 0) {
            known[type] = dynamic_cast<T*>(&sample) != nullptr ? 1 : 0;
        }
        return known[type] == 1;
    }

    // What is known of type number `type` against T: 1 a T, 0 not one, -1 not asked yet.
    template <class T> static std::int8_t Known(std::uint32_t type) {
        const std::vector<std::int8_t>& known = MatchesOf<T>().known;
        return type < known.size() ? known[type] : std::int8_t{-1};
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

private:
    static inline std::uint32_t _count = 0;
};

} // namespace engine
