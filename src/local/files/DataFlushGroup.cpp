#include "local/files/DataFlushGroup.h"

#include "local/files/LocalDirectory.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace vistrel {

namespace {

// How long copies wait for a run that is still writing before they are flushed without it:
// a run stuck on its source must not hold back the copies already written.
constexpr auto writerWait = std::chrono::milliseconds(20);

#ifndef F2FS_SUPER_MAGIC
constexpr unsigned long F2FS_SUPER_MAGIC = 0xF2F52010;
#endif

int dataSync(int descriptor) {
    return ::fdatasync(descriptor) == 0 ? 0 : (errno > 0 ? errno : EIO);
}

} // namespace

bool DataFlushGroup::coversEveryFile(int descriptor) {
    struct statfs fileSystem {};
    if (::fstatfs(descriptor, &fileSystem) != 0)
        return false;
    switch (static_cast<unsigned long>(fileSystem.f_type)) {
    case EXT4_SUPER_MAGIC: // also ext2 and ext3
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case F2FS_SUPER_MAGIC:
    case TMPFS_MAGIC:
        return true;
    default:
        return false;
    }
}

DataFlushGroup::Writing::Writing(DataFlushGroup* group)
    : m_group(group) {
    if (m_group) {
        m_group->enter();
        m_counted = true;
    }
}

DataFlushGroup::Writing::~Writing() {
    if (m_counted)
        m_group->leave();
}

void DataFlushGroup::Writing::flush(int descriptor) {
    int error = 0;
    if (m_counted) {
        m_counted = false;
        error = m_group->flush(descriptor);
    } else {
        error = dataSync(descriptor);
    }
    if (error != 0) {
        errno = error;
        throwPosixError("fdatasync");
    }
}

void DataFlushGroup::enter() {
    std::lock_guard guard(m_lock);
    ++m_writing;
}

void DataFlushGroup::leave() {
    bool last = false;
    {
        std::lock_guard guard(m_lock);
        last = --m_writing == 0 && !m_pending.empty();
    }
    // The copies waiting may have been waiting for this run only. Waking them for every other
    // run that ends would wake a hundred threads per file.
    if (last)
        m_changed.notify_all();
}

int DataFlushGroup::flush(int descriptor) {
    Waiter self{descriptor};
    std::unique_lock lock(m_lock);
    --m_writing;
    m_pending.push_back(&self);
    while (!self.done) {
        if (m_flushing) {
            // The batch being flushed ends with a notification; this copy is in it or next.
            m_changed.wait(lock);
            continue;
        }
        // Not done and no batch being flushed: this copy waits in `m_pending`.
        const bool ready = m_pending.size() >= batchSize || m_writing == 0;
        if (!ready && m_changed.wait_for(lock, writerWait) == std::cv_status::no_timeout)
            continue;
        if (self.done || m_flushing)
            continue;
        // This run flushes whatever waits, its own copy among it or not.
        std::vector<Waiter*> batch;
        batch.swap(m_pending);
        m_flushing = true;
        lock.unlock();
        try {
            flushBatch(batch);
        } catch (...) {
            // Out of memory before a flush: none of the batch can count as written.
            for (Waiter* waiter : batch)
                waiter->error = ENOMEM;
        }
        lock.lock();
        m_flushing = false;
        for (Waiter* waiter : batch)
            waiter->done = true;
        m_changed.notify_all();
    }
    return self.error;
}

void DataFlushGroup::flushBatch(const std::vector<Waiter*>& batch) {
    std::vector<dev_t> devices(batch.size());
    for (std::size_t i = 0; i < batch.size(); ++i) {
        struct stat info {};
        if (::fstat(batch[i]->descriptor, &info) != 0)
            batch[i]->error = errno > 0 ? errno : EIO;
        devices[i] = info.st_dev;
    }
    std::vector<bool> handled(batch.size(), false);
    for (std::size_t first = 0; first < batch.size(); ++first) {
        if (handled[first] || batch[first]->error != 0)
            continue;
        // One file system at a time: a target can hold mount points.
        const int descriptor = batch[first]->descriptor;
        const bool synced = coversEveryFile(descriptor) && ::syncfs(descriptor) == 0;
        for (std::size_t i = first; i < batch.size(); ++i) {
            if (handled[i] || batch[i]->error != 0 || devices[i] != devices[first])
                continue;
            handled[i] = true;
            // A failed `syncfs` may concern any file of the file system; each file's own
            // flush tells whether it is the one.
            if (!synced)
                batch[i]->error = dataSync(batch[i]->descriptor);
            // `syncfs` reports the failures since its own descriptor was opened, which may be
            // after another file of the batch failed to be written. Each file's waiting
            // write-back reports that file's failures since it was opened, as its `fdatasync`
            // would, without asking the device for another flush.
            else if (::sync_file_range(batch[i]->descriptor, 0, 0,
                                       SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE |
                                           SYNC_FILE_RANGE_WAIT_AFTER) != 0)
                batch[i]->error = errno > 0 ? errno : EIO;
        }
    }
}

} // namespace vistrel
