/*
 * Hands out blocks of one rounded size, taking the last freed one first and otherwise carving the
 * next from the newest chunk.
 */
#include "engine/detail/BlockPool.h"

#include <algorithm>

namespace Engine::detail {

namespace {
constexpr std::size_t kAlign = alignof(std::max_align_t);
constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr std::size_t kAhead = 4;
}  // namespace

// Rounded up to a multiple of the alignment, so that blocks carved back to back all stay aligned:
// where kAlign is 16, sizes 0 and 1 give 16 and 40 gives 48.
BlockPool::BlockPool(std::size_t size)
    : size_((std::max<std::size_t>(size, 1) + kAlign - 1) / kAlign * kAlign) {}

void* BlockPool::Allocate() {
    if (!free_.empty()) {
        void* block = free_.back();
        free_.pop_back();
        // The block handed out a few calls later is likely cold: start fetching it for the writes to come.
        if (free_.size() >= kAhead) {
            auto* ahead = static_cast<const std::byte*>(free_[free_.size() - kAhead]);
            for (std::size_t line = 0; line < size_; line += 64) __builtin_prefetch(ahead + line, 1);
        }
        return block;
    }
    // Both pointers start null, so the first call comes here too.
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
