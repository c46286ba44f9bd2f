#include "engine/detail/BlockPool.h"

#include <algorithm>

namespace Engine::detail {

namespace {
constexpr std::size_t kAlign = alignof(std::max_align_t);
constexpr std::size_t kChunkBytes = 64 * 1024;
}  // namespace

BlockPool::BlockPool(std::size_t size)
    : size_((std::max<std::size_t>(size, 1) + kAlign - 1) / kAlign * kAlign) {}

void* BlockPool::Allocate() {
    if (!free_.empty()) {
        void* block = free_.back();
        free_.pop_back();
        return block;
    }
    if (next_ == end_) {
        const std::size_t blocks = std::max<std::size_t>(1, kChunkBytes / size_);
        chunks_.push_back(std::make_unique_for_overwrite<std::byte[]>(blocks * size_));
        next_ = chunks_.back().get();
        end_ = next_ + blocks * size_;
    }
    void* block = next_;
    next_ += size_;
    return block;
}

void BlockPool::Free(void* block) {
    free_.push_back(block);
}

}  // namespace Engine::detail
