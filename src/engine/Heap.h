#pragma once

namespace Engine::Heap {

// Has the C library's allocator do now the housekeeping it leaves to later allocations after many frees
// (glibc merges its cached small free blocks and sorts the rest on the next large request). Called where a
// large structure was just torn down and rebuilt, so that the work does not fall on a frame of play.
void Settle();

}  // namespace Engine::Heap
