#pragma once

namespace engine {

// A key per type that costs one pointer comparison: the address of a constant of
// its own, the same in every translation unit of the program.
using TypeKey = const void*;

template <class T> TypeKey TypeKeyOf() {
    static constexpr char key = 0;
    return &key;
}

} // namespace engine
