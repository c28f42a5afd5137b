#include "engine/core/SizeClassPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace engine::testing {
namespace {

bool Aligned(const void* memory) {
    return reinterpret_cast<std::uintptr_t>(memory) % alignof(std::max_align_t) == 0;
}

// Many blocks of mixed sizes, past several chunks: each is aligned and none
// overlaps another, which a wrong size class or a carve past a chunk's end shows.
TEST(SizeClassPoolTest, BlocksOfMixedSizesAreAlignedAndNeverOverlap) {
    SizeClassPool pool;
    const std::size_t sizes[] = {1, 8, 16, 17, 200, 333, 1024, SizeClassPool::LargestBlock};
    std::vector<std::pair<std::byte*, std::size_t>> blocks;
    for (int round = 0; round < 200; ++round) {
        for (std::size_t size : sizes) {
            auto* block = static_cast<std::byte*>(pool.Allocate(size));
            ASSERT_TRUE(Aligned(block)) << size;
            std::memset(block, round & 0xff, size);
            blocks.emplace_back(block, size);
        }
    }
    std::sort(blocks.begin(), blocks.end());
    for (std::size_t i = 1; i < blocks.size(); ++i) {
        EXPECT_LE(blocks[i - 1].first + blocks[i - 1].second, blocks[i].first);
    }
    for (const auto& [block, size] : blocks) {
        pool.Release(block, size);
    }
}

// A freed block serves the next request of its class, and only of its class.
TEST(SizeClassPoolTest, AFreedBlockComesBackForItsOwnSizeClassOnly) {
    SizeClassPool pool;
    void* small = pool.Allocate(40);
    void* large = pool.Allocate(400);
    pool.Release(small, 40);
    pool.Release(large, 400);
    EXPECT_NE(pool.Allocate(100), small);
    EXPECT_EQ(pool.Allocate(48), small); // 40 and 48 share a class of 16-byte steps
    EXPECT_EQ(pool.Allocate(390), large);
}

} // namespace
} // namespace engine::testing
