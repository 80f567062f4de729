#include "core/MemoryUse.h"

#include <malloc.h>
#include <memory>

namespace vistrel {

void settleAllocator() {
#ifdef __GLIBC__
    constexpr int ownMappingFrom = 4 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, ownMappingFrom);
    constexpr int keptFreeTop = 1024 * 1024;
    mallopt(M_TRIM_THRESHOLD, keptFreeTop);
#endif
}

std::span<char> threadReadBuffer() {
    // Not zero-filled: it is only ever read up to what was just read into it.
    thread_local const std::unique_ptr<char[]> buffer =
        std::make_unique_for_overwrite<char[]>(threadReadBufferSize);
    return {buffer.get(), threadReadBufferSize};
}

void releaseFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace vistrel
