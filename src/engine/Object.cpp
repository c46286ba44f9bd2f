/*
 * Gives each engine object an identity of its own: a shared liveness record and an id counted up
 * from 1. Handles test the record rather than the object, so it must outlive the object.
 */
#include "engine/Object.h"

#include "engine/detail/BlockPool.h"
#include "engine/detail/NoDestructor.h"

namespace Engine {

namespace {
std::int64_t NextInstanceId() {
    static std::int64_t next = 0;
    return ++next;
}

// The liveness records with their counts lie together in one pool, except under the address sanitizer.
template <class T>
struct LifeAllocator {
    using value_type = T;
    LifeAllocator() = default;
    template <class U>
    LifeAllocator(const LifeAllocator<U>&) {}
    static detail::BlockPool& Pool() {
        // allocate_shared rebinds the allocator, so T is the record joined with its counts, and
        // sizeof(T) covers both.
        static detail::NoDestructor<detail::BlockPool> pool(sizeof(T));
        return *pool;
    }
    T* allocate(std::size_t n) {
        if (ENGINE_POOLED_BLOCKS && n == 1) return static_cast<T*>(Pool().Allocate());
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, std::size_t n) {
        if (ENGINE_POOLED_BLOCKS && n == 1)
            Pool().Free(p);
        else
            std::allocator<T>().deallocate(p, n);
    }
    template <class U>
    bool operator==(const LifeAllocator<U>&) const {
        // The pool is static per T, so one instance may free another's block.
        return true;
    }
};
}  // namespace

Object::Object()
    : life_(std::allocate_shared<ObjectLife>(LifeAllocator<ObjectLife>())), instanceId_(NextInstanceId()) {}
Object::Object(const Object&) : Object() {}
Object::~Object() {
    life_->alive = false;
}

}  // namespace Engine
