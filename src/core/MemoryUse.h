#pragma once

#include <span>

namespace vistrel {

// How the process asks the C library's allocator to hold memory. An analysis of 100,000 files
// makes lists the size of the tree and frees them again; by default glibc raises its threshold
// for giving a large block a mapping of its own each time such a block is freed (up to
// 32 MiB), so after the first whole-tree list is let go every later list of a few megabytes
// comes from the heap, and what the heap has grown by stays with the process. A fixed
// threshold maps every block above 4 MiB on its own and gives it back when freed; the
// per-file buffers stay below it and are reused. Fixing it also fixes the threshold above
// which a heap gives back its free top (128 KiB unless set): every free of a file's 256 KiB
// buffer then returned its pages and the next file's faulted them in again, a fifth of a
// nothing-changed analysis's time; the heaps now keep up to 1 MiB free at their top. Call
// once, first thing in `main`.
void settleAllocator();

// Gives the system back the whole pages of memory that was freed inside the allocator's heaps,
// which glibc otherwise keeps for later requests of that thread's heap. For the point where a
// phase has let go of its working memory and a larger one starts.
void releaseFreedMemory();

// The size of `threadReadBuffer`.
inline constexpr std::size_t threadReadBufferSize = 256 * 1024;

// A buffer the calling thread keeps for reading files through, one after another: the threads
// that hash or read back thousands of small files reuse it rather than taking a large block
// from their heap and giving it back for each file. One use at a time on a thread.
std::span<char> threadReadBuffer();

} // namespace vistrel
