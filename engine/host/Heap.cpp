#include "engine/host/Heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>
#include <memory>

namespace engine {

// Touching fresh memory page by page takes longer than decoding a picture into it. So there is one heap, which uses
// freed memory again instead of giving it back, and grows in huge pages where the system has them.
void prepareHeap() {
    // Addresses only: more than the game ever holds.
    constexpr std::size_t kReserved = 256 << 20;
    constexpr std::size_t kHugePage = 2 << 20;

    // A sanitizer's heap refuses.
    if (!mallopt(M_MMAP_MAX, 0) || !mallopt(M_ARENA_MAX, 1) || !mallopt(M_TRIM_THRESHOLD, 2 * kReserved))
        return;
    if (const std::unique_ptr<void, decltype(&std::free)> block{std::aligned_alloc(kHugePage, kReserved), &std::free})
        madvise(block.get(), kReserved, MADV_HUGEPAGE);
}

} // namespace engine
