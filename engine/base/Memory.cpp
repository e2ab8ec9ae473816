/*
 * Tunes glibc's allocator for the whole process; with another C library both functions do nothing.
 */
#include "engine/base/Memory.h"

#include <malloc.h>

namespace engine {

void shareOneHeap() {
#ifdef __GLIBC__
    constexpr int kLargestBlock = 16 * 1024 * 1024;
    ::mallopt(M_ARENA_MAX, 1);
    ::mallopt(M_MMAP_THRESHOLD, kLargestBlock);
    ::mallopt(M_TRIM_THRESHOLD, 4 * kLargestBlock);
#endif
}

void returnFreeMemory() {
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
}

} // namespace engine
