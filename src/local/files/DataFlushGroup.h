#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <vector>

namespace vistrel {

// Brings the data of copies written by concurrent runs to storage together. A flush of each
// new file costs the file system a journal commit and the device a cache flush; thousands of
// small copies then wait on the device one commit after another. Here the copies that reach
// their flush while another batch is being flushed wait for the next batch, and one `syncfs`
// covers each batch: every file of the file system, data and metadata, is on storage when it
// returns, so each copy of the batch is flushed as its own `fdatasync` would have left it, and
// each copy's own write-back failures are still read from its descriptor.
//
// Only for file systems whose `syncfs` waits for every file's data and commits their metadata
// (`coversEveryFile`); a copy on any other, or a batch whose `syncfs` reports a failure, is
// flushed by its own `fdatasync`, so each copy learns its own failure. Safe from any thread.
class DataFlushGroup {
public:
    // Copies flushed at once: a batch starts as soon as this many wait, or as soon as no run
    // is still writing one.
    static constexpr std::size_t batchSize = 64;

    // Whether `syncfs` on the file system holding `descriptor` flushes every file's data and
    // commits the metadata that reads it back (ext2/3/4, XFS, Btrfs, F2FS; tmpfs has no storage
    // to reach). Network and FUSE file systems are left out: their `syncfs` need not reach the
    // server.
    static bool coversEveryFile(int descriptor);

    // One run that may write a copy and flush it through the group. While it writes, copies
    // that wait for a batch may wait for it too, up to a short limit, so that it joins their
    // batch; it stops counting when it flushes or when it ends.
    class Writing {
    public:
        // No group: `flush` is a plain `fdatasync`.
        explicit Writing(DataFlushGroup* group);
        ~Writing();
        Writing(const Writing&) = delete;
        Writing& operator=(const Writing&) = delete;

        // Returns once `descriptor`'s data is on storage; throws `SystemError` ("fdatasync")
        // when it could not be written. At most once per run.
        void flush(int descriptor);

    private:
        DataFlushGroup* m_group;
        bool m_counted = false;
    };

private:
    struct Waiter {
        int descriptor = -1;
        bool done = false;
        int error = 0;
    };

    void enter();
    void leave();
    // Blocks until a batch holding `descriptor` has been flushed; the errno of its failure,
    // or 0.
    int flush(int descriptor);
    static void flushBatch(const std::vector<Waiter*>& batch);

    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<Waiter*> m_pending;
    std::size_t m_writing = 0;
    bool m_flushing = false;
};

} // namespace vistrel
