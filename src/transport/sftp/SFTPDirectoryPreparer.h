#pragma once

#include "transport/sftp/SFTPClient.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <future>
#include <mutex>

namespace vistrel {

// Makes sure the folders above a remote item exist, for the uploads of one run, checking or
// creating each folder at most once while it lives. Concurrent uploads that need the same
// folder wait on the one check (a shared future) instead of racing to create it. Its calls
// block, for the worker threads the uploads run on.
class SFTPDirectoryPreparer {
public:
    explicit SFTPDirectoryPreparer(SFTPClient& sftp)
        : m_sftp(sftp) {}

    // Ensures every folder above `itemPath`, from the top down (/a, then /a/b for /a/b/f);
    // nothing for an item at the root. Throws the first failure.
    void ensurePath(const QString& itemPath);
    // Whether every folder above `itemPath` is already known to exist, so that ensurePath
    // would send nothing and wait for nothing: a caller may then skip the worker thread.
    // Never blocks.
    bool isPathPrepared(const QString& itemPath) const;
    // One folder: a STAT, and a MKDIR (empty attribute set) when the STAT fails. A folder
    // that was made or found stays known; a failed check is forgotten by the caller that
    // started it, so the next call tries again, while every caller waiting on it gets its
    // error.
    void ensureDirectory(const QString& path);
    // Forgets every remembered folder above `path` (not `path` itself), after an upload into
    // them failed.
    void forgetDirectories(const QString& path);

    // Callers waiting on a check another caller started; lets a test order its replies.
    int waitingCallers() const;

private:
    void check(const QString& path);

    SFTPClient& m_sftp;
    mutable std::mutex m_lock;
    struct Check {
        std::shared_future<void> done;
        // Tells this check from a later one for the same folder, after a forget.
        std::uint64_t number;
    };
    QHash<QString, Check> m_confirmed;
    std::uint64_t m_checks = 0;
    int m_waiting = 0;
};

} // namespace vistrel
