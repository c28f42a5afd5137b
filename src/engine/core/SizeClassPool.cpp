#include "engine/core/SizeClassPool.h"

#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace engine {

void* SizeClassPool::Allocate(std::size_t size) {
    const std::size_t index = ClassOf(size);
    if (FreeBlock* block = _free[index]) {
        _free[index] = block->next;
        return block;
    }
    return Carve((index + 1) * Granule);
}

void SizeClassPool::Release(void* memory, std::size_t size) {
    const std::size_t index = ClassOf(size);
    auto* block = static_cast<FreeBlock*>(memory);
    block->next = _free[index];
    _free[index] = block;
}

void* SizeClassPool::Carve(std::size_t bytes) {
    if (_left < bytes) {
        auto* chunk = static_cast<std::byte*>(::operator new(ChunkBytes, std::align_val_t{ChunkBytes}));
#if defined(__linux__)
        // Only a hint: where the system keeps huge pages for those who ask, or has
        // none, the chunk is plain memory all the same.
        madvise(chunk, ChunkBytes, MADV_HUGEPAGE);
#endif
        _chunks.emplace_back(chunk);
        _next = chunk;
        _left = ChunkBytes;
    }
    void* carved = _next;
    _next += bytes;
    _left -= bytes;
    return carved;
}

void SizeClassPool::ChunkDeleter::operator()(std::byte* chunk) const {
    ::operator delete(chunk, ChunkBytes, std::align_val_t{ChunkBytes});
}

} // namespace engine
