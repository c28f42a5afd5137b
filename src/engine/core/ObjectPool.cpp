/*
 * Routes each request by its size to one shared pool or to the general heap; Release repeats the
 * size test of Allocate, so a block must come back with the size it was requested with.
 */
#include "engine/core/ObjectPool.h"

#include "engine/core/SizeClassPool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define NESTWILD_POOL_BYPASS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NESTWILD_POOL_BYPASS 1
#endif
#endif

namespace engine {

#ifndef NESTWILD_POOL_BYPASS
namespace {

bool Pooled(std::size_t size) {
    // Zero and oversized requests fail this test on both paths, so they never reach the pool.
    return size != 0 && size <= SizeClassPool::LargestBlock;
}

SizeClassPool& Pool() {
    // Never destroyed: an object of static lifetime may be freed after it would be.
    static auto* pool = new SizeClassPool(); // NOLINT(cppcoreguidelines-owning-memory)
    return *pool;
}

} // namespace
#endif

void* ObjectPool::Allocate(std::size_t size) {
#ifndef NESTWILD_POOL_BYPASS
    if (Pooled(size)) {
        return Pool().Allocate(size);
    }
#endif
    return ::operator new(size);
}

void ObjectPool::Release(void* memory, std::size_t size) {
    if (memory == nullptr) {
        return;
    }
#ifndef NESTWILD_POOL_BYPASS
    if (Pooled(size)) {
        Pool().Release(memory, size);
        return;
    }
#endif
    ::operator delete(memory, size);
}

} // namespace engine
