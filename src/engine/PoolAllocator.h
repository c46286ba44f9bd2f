#pragma once

#include <cstddef>
#include <memory>

#include "engine/detail/BlockPool.h"
#include "engine/detail/NoDestructor.h"

namespace Engine {

// Single objects from one pool per type (detail::BlockPool), for objects made and freed in numbers through
// std::allocate_shared: making and freeing one costs a few instructions. Arrays, and every block under the
// address sanitizer, come from the heap. Main thread only.
template <typename T>
class PoolAllocator {
public:
    using value_type = T;

    PoolAllocator() = default;
    template <typename U>
    PoolAllocator(const PoolAllocator<U>& /*other*/) {}  // NOLINT: rebinding converts implicitly

    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        if (ENGINE_POOLED_COMPONENTS && count == 1) return static_cast<T*>(Pool().Allocate());
        return std::allocator<T>{}.allocate(count);
    }
    void deallocate(T* block, std::size_t count) {
        if (ENGINE_POOLED_COMPONENTS && count == 1)
            Pool().Free(block);
        else
            std::allocator<T>{}.deallocate(block, count);
    }

    template <typename U>
    bool operator==(const PoolAllocator<U>& /*other*/) const {
        return true;
    }

private:
    static detail::BlockPool& Pool() {
        static detail::NoDestructor<detail::BlockPool> pool(sizeof(T));
        return *pool;
    }
};

}  // namespace Engine
