#pragma once

#include <QString>

namespace vistrel {

// An exclusive `flock` held from construction to destruction among every process of the
// user: the application and a command-line deployment may read, change and write back the
// same file of the application folder at once, and without it one of them writes back a
// state that misses the other's change. The lock is taken on a folder itself when the path
// names one (no file is added beside the files it guards), otherwise on a lock file created
// (0600) when missing and never removed; a link in its place is not followed. The kernel
// releases the lock when the process dies, so a killed run leaves nothing to clear.
//
// Where the file cannot be opened or the file system offers no locks (some network file
// systems), the lock is not held: callers keep their own in-process lock and go on, as the
// files they guard are still replaced atomically.
class ExclusiveFileLock {
public:
    explicit ExclusiveFileLock(const QString& path);
    ~ExclusiveFileLock();
    ExclusiveFileLock(const ExclusiveFileLock&) = delete;
    ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;

    bool isHeld() const { return m_isHeld; }

private:
    int m_descriptor = -1;
    bool m_isHeld = false;
};

} // namespace vistrel
