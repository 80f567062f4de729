#include "core/MemoryUse.h"

#include <malloc.h>

namespace vistrel {

void settleAllocator() {
#ifdef __GLIBC__
    constexpr int ownMappingFrom = 4 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, ownMappingFrom);
    constexpr int keptFreeTop = 1024 * 1024;
    mallopt(M_TRIM_THRESHOLD, keptFreeTop);
#endif
}

void releaseFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace vistrel
