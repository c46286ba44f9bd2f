#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_POOLED_BLOCKS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_POOLED_BLOCKS 0
#endif
#endif
#ifndef ENGINE_POOLED_BLOCKS
#define ENGINE_POOLED_BLOCKS 1
#endif

namespace Engine::detail {

// Blocks of one size carved one after another from large chunks, a freed block reused first: objects of one
// type made in turn lie together. The freed blocks are kept in a list of their own, so that taking one reads
// the list, not the block (whose memory the next taker would otherwise wait for). Never gives memory back;
// made and used on the main thread only.
class BlockPool {
public:
    explicit BlockPool(std::size_t size);
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    void* Allocate();
    void Free(void* block);

private:
    std::size_t size_;
    std::vector<void*> free_;  // the last freed at the back
    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
    std::vector<std::unique_ptr<std::byte[]>> chunks_;
};

}  // namespace Engine::detail
