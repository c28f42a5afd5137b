#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// Blocks of a few hundred sizes, each size class with a list of the blocks freed
// in it: a release is a push, an allocation a pop or the next piece of the current
// chunk, so blocks made one after another sit one after another. Memory goes back
// only when the pool goes. Blocks are aligned as operator new aligns.
class SizeClassPool {
public:
    static constexpr std::size_t Granule = alignof(std::max_align_t);
    static constexpr std::size_t LargestBlock = 2048;

    SizeClassPool() = default;
    SizeClassPool(const SizeClassPool&) = delete;
    SizeClassPool& operator=(const SizeClassPool&) = delete;

    // `size` from 1 to LargestBlock; a release names the size the block was made for.
    void* Allocate(std::size_t size);
    void Release(void* memory, std::size_t size);

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    static constexpr std::size_t ClassCount = LargestBlock / Granule;
    // One huge page of the processor's, asked for as such: a park's objects and
    // components are walked every frame in no order a cache could foresee, and
    // with small pages each step of that walk also missed in the address cache.
    static constexpr std::size_t ChunkBytes = 2 * 1024 * 1024;
    struct ChunkDeleter {
        void operator()(std::byte* chunk) const;
    };

    static std::size_t ClassOf(std::size_t size) { return (size + Granule - 1) / Granule - 1; }
    void* Carve(std::size_t bytes);

    std::array<FreeBlock*, ClassCount> _free{};
    std::vector<std::unique_ptr<std::byte[], ChunkDeleter>> _chunks;
    std::byte* _next = nullptr;
    std::size_t _left = 0;
};

} // namespace engine
