/*
 * Keeps the 32-byte library key in the desktop keyring and does the blocking work on a worker
 * pool. Both coroutines copy what they need into a closure, which runs readKey or writeKeyOnce
 * there. Creation looks the key up, stores it if absent and reads it back, all under one file
 * lock, so the first key stored wins and a later caller gets that key instead of its own. Keyring
 * failures leave here as ProfileStorageError with the service's message as the cause.
 */
#include "platform/SecretServiceProfileStorageKeyStore.h"

#include "core/Error.h"
#include "platform/ProfileStorageError.h"
#include "platform/SecretServiceItems.h"

#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vistrel {

namespace {

constexpr qsizetype keyLength = 32;

const secretservice::ItemIdentity keyItem{QString::fromUtf16(profileLibraryKeyService),
                                          QString::fromUtf16(profileLibraryKeyAccount)};

[[noreturn]] void keyUnavailable(std::exception_ptr cause = nullptr) {
    throw ProfileStorageError(ProfileStorageError::Case::keyUnavailable, std::move(cause));
}

// An exclusive lock on a file, held for the life of the object (the descriptor's close
// releases it, also when the process dies).
class FileLock {
public:
    explicit FileLock(const QString& path) {
        // O_CLOEXEC matters for the lock: a child process that inherited the descriptor would keep
        // it held after our close. O_NOFOLLOW makes the open fail if the last path component is a
        // symbolic link.
        m_fd = ::open(QFile::encodeName(path).constData(),
                      O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_fd < 0)
            keyUnavailable(std::make_exception_ptr(SystemError(errno)));
        // Blocks until the current holder lets go. A signal can interrupt the wait with EINTR,
        // which is no failure, so the wait starts again.
        while (::flock(m_fd, LOCK_EX) != 0) {
            if (errno == EINTR)
                continue;
            // Saved first because close may overwrite errno. The close is needed here since a
            // constructor that throws never reaches the destructor.
            const int error = errno;
            ::close(m_fd);
            keyUnavailable(std::make_exception_ptr(SystemError(error)));
        }
    }
    ~FileLock() { ::close(m_fd); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int m_fd = -1;
};

// The blocking halves of the store's operations, run on a worker.
std::optional<QByteArray> readKey(bool allowInteraction) {
    std::optional<QByteArray> key;
    try {
        key = secretservice::readSecret(keyItem, allowInteraction);
    } catch (const secretservice::Failure& failure) {
        keyUnavailable(std::make_exception_ptr(ForeignError(failure.message())));
    }
    // A missing key passes through as nothing, which writeKeyOnce takes as leave to create one; a
    // value of another length throws, so it is never overwritten.
    if (key && key->size() != keyLength)
        keyUnavailable();
    return key;
}

QByteArray writeKeyOnce(const QString& lockFilePath, const QByteArray& key, bool allowInteraction) {
    if (key.size() != keyLength)
        keyUnavailable();
    // Held until return, across look-up, store and read-back. Each FileLock opens the file anew,
    // so it also excludes other threads of this process.
    const FileLock lock(lockFilePath);
    if (auto stored = readKey(allowInteraction))
        return *stored;
    try {
        secretservice::storeSecret(keyItem, QString::fromUtf16(profileLibraryKeyLabel), key,
                                   "application/octet-stream", allowInteraction);
    } catch (const secretservice::Failure& failure) {
        keyUnavailable(std::make_exception_ptr(ForeignError(failure.message())));
    }
    // Read back rather than trust the write: the key in effect is the one a later load finds.
    auto stored = readKey(allowInteraction);
    if (!stored)
        keyUnavailable();
    return *stored;
}

} // namespace

SecretServiceProfileStorageKeyStore::SecretServiceProfileStorageKeyStore(
    std::shared_ptr<WorkerPool> workers, QString lockFilePath)
    : m_workers(std::move(workers))
    , m_lockFilePath(std::move(lockFilePath)) {}

QString SecretServiceProfileStorageKeyStore::defaultLockFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
           QStringLiteral("/vistrel-profile-key.lock");
}

QCoro::Task<std::optional<QByteArray>>
SecretServiceProfileStorageKeyStore::loadKey(bool allowInteraction) {
    // The local copy lives in the coroutine frame and keeps the pool alive even if this object is
    // destroyed while the task is suspended.
    const std::shared_ptr<WorkerPool> workers = m_workers;
    auto work = [allowInteraction] { return readKey(allowInteraction); };
    co_return co_await workers->run(std::move(work));
}

QCoro::Task<QByteArray> SecretServiceProfileStorageKeyStore::storeKey(QByteArray key,
                                                                      bool allowInteraction) {
    const std::shared_ptr<WorkerPool> workers = m_workers;
    // Captures the path by value rather than `this`, for the same reason.
    auto work = [lockFilePath = m_lockFilePath, key = std::move(key), allowInteraction] {
        return writeKeyOnce(lockFilePath, key, allowInteraction);
    };
    co_return co_await workers->run(std::move(work));
}

} // namespace vistrel
