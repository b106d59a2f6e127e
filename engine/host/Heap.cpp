#include "engine/host/Heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>
#include <memory>

namespace engine {

// Touching fresh memory page by page takes longer than decoding a picture into it. So there is one heap, in huge pages
// where the system has them, whose freed memory is used again instead of given back. A picture that finds no gap in it
// is mapped on its own: growing the heap for it would leave the gaps, and the heap would creep up as the game goes on.
void prepareHeap() {
    // What the busiest change of scene needs.
    constexpr int kHeapSize = 108 << 20;
    constexpr int kHugePage = 2 << 20;
    constexpr int kSmallestMapped = 256 << 10;
    constexpr int kMostMapped = 1024;

    // A sanitizer's heap refuses.
    if (!mallopt(M_ARENA_MAX, 1) || !mallopt(M_TRIM_THRESHOLD, 2 * kHeapSize) || !mallopt(M_MMAP_MAX, 0))
        return;
    if (const std::unique_ptr<void, decltype(&std::free)> block{std::aligned_alloc(kHugePage, kHeapSize), &std::free})
        madvise(block.get(), kHeapSize, MADV_HUGEPAGE);
    mallopt(M_MMAP_MAX, kMostMapped);
    mallopt(M_MMAP_THRESHOLD, kSmallestMapped);
}

} // namespace engine
