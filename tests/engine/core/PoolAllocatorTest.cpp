/*
 * Checks when a block goes back to the allocator and when it is handed out again, with
 * std::allocate_shared keeping the object and its reference counts in one block. A counter held by
 * reference follows construction and destruction, while compared addresses show which block an
 * object got. A vector then grows through the same allocator.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/PoolAllocator.h"

using Engine::PoolAllocator;

namespace {

struct Counted {
    explicit Counted(int& alive) : alive_(alive) { ++alive_; }
    ~Counted() { --alive_; }
    int& alive_;
    std::array<char, 200> payload{};
};

// An object dies with its last reference; its block, shared with the reference counts, comes back with the
// last weak reference and is the next one's.
TEST(PoolAllocator, SharedObjectsLiveAsLongAsTheirReferencesAndTheirBlocksComeBack) {
    int alive = 0;
    auto first = std::allocate_shared<Counted>(PoolAllocator<Counted>{}, alive);
    std::weak_ptr<Counted> watched = first;
    const void* block = first.get();
    EXPECT_EQ(alive, 1);
    first.reset();
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(watched.expired());
    auto second = std::allocate_shared<Counted>(PoolAllocator<Counted>{}, alive);
    EXPECT_NE(second.get(), block) << "the block is still held by the weak references";
    second.reset();
    // This must come before the third allocation. The expired weak reference still holds the
    // block, so its address could not be handed out until now.
    watched.reset();
    const auto third = std::allocate_shared<Counted>(PoolAllocator<Counted>{}, alive);
    EXPECT_EQ(alive, 1);
#if ENGINE_POOLED_COMPONENTS
    EXPECT_EQ(third.get(), block) << "a block that came back is the next one's";
#endif
}

TEST(PoolAllocator, ArraysComeFromTheHeap) {
    std::vector<int, PoolAllocator<int>> values;
    for (int i = 0; i < 100; ++i) values.push_back(i);
    EXPECT_EQ(values.size(), 100u);
    EXPECT_EQ(values.front(), 0);
    EXPECT_EQ(values.back(), 99);
}

}  // namespace
