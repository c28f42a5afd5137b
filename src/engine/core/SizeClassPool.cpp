#include "engine/core/SizeClassPool.h"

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
        _chunks.push_back(std::make_unique<std::byte[]>(ChunkBytes));
        _next = _chunks.back().get();
        _left = ChunkBytes;
    }
    void* carved = _next;
    _next += bytes;
    _left -= bytes;
    return carved;
}

} // namespace engine
