#include "engine/Heap.h"

#include <cstdlib>

namespace Engine::Heap {

void Settle() {
#if defined(__GLIBC__)
    // A request above glibc's small-block sizes and below its mapping threshold merges and sorts the free
    // blocks before it is served. The volatile pointer keeps the pair from being optimised away.
    constexpr std::size_t kLargeRequest = 4096;
    void* volatile block = std::malloc(kLargeRequest);
    std::free(block);
#endif
}

}  // namespace Engine::Heap
