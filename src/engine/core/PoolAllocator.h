#pragma once

#include "engine/core/ObjectPool.h"

#include <cstddef>

namespace engine {

// Keeps a container's memory in the object pool: the small lists every scene
// object holds (its components, its children) come and go with the object, by
// the thousand in a scene unload, and would otherwise be as many trips through
// the general heap.
template <class T> class PoolAllocator {
public:
    using value_type = T;

    PoolAllocator() = default;
    template <class U> PoolAllocator(const PoolAllocator<U>& /*other*/) {}

    T* allocate(std::size_t count) { return static_cast<T*>(ObjectPool::Allocate(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t count) { ObjectPool::Release(memory, count * sizeof(T)); }

    template <class U> bool operator==(const PoolAllocator<U>& /*other*/) const { return true; }
};

} // namespace engine
