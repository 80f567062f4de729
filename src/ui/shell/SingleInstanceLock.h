#pragma once

#include <QString>

#include <optional>

namespace vistrel {

// The exclusive flock lock that makes this process the only running copy for its user. The
// kernel drops it with the descriptor, so a copy that crashed never blocks the next start
// (a QLockFile left behind has no such guarantee). Holding the object holds the lock.
class SingleInstanceLock {
public:
    SingleInstanceLock(SingleInstanceLock&& other) noexcept;
    SingleInstanceLock& operator=(SingleInstanceLock&& other) noexcept;
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    ~SingleInstanceLock();

    // The lock file of the application `identifier` inside `folder`: "vistrel-instance-",
    // the SHA-256 of the identifier in lower-case hexadecimal, ".lock".
    static QString lockFilePath(const QString& identifier, const QString& folder);
    // The folder for the lock and the reopen socket: $XDG_RUNTIME_DIR, else Qt's runtime
    // location.
    static QString runtimeFolder();

    // The lock when this process now holds it; nothing when another process does. Throws
    // SystemError when the path cannot be opened (a symbolic link, a directory), is not a
    // regular file of ours with exactly one link (EACCES), or flock fails otherwise.
    static std::optional<SingleInstanceLock> acquire(const QString& path);

private:
    explicit SingleInstanceLock(int descriptor)
        : m_descriptor(descriptor) {}

    int m_descriptor;
};

} // namespace vistrel
