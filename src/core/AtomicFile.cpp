/*
 * Replaces files by way of a temporary neighbour, creates missing private folders and moves
 * damaged files aside. Whole-array writes go through the version in parts, which writes, flushes,
 * closes and renames in that order. A failure up to and including the rename removes the temporary
 * file and leaves the target alone. Writing does not create the folder, so it has to exist
 * beforehand.
 */
#include "core/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {

namespace {

// Closes its descriptor when the scope ends, also by an exception; copying is deleted because two
// owners would close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

// A rename changes the folder's entries, so the folder needs its own flush for the new name to
// survive a power cut.
void syncFolder(const QByteArray& folder) {
    Descriptor fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        ::fsync(fd.get()); // best effort: some file systems refuse fsync on folders
}

} // namespace

QString FileWriteError::description() const {
    return QStringLiteral("Impossible d’écrire « %1 » : %2.")
        .arg(m_path, QString::fromLocal8Bit(std::strerror(m_errorNumber)));
}

void writeFileAtomically(const QString& path, const QByteArray& data,
                         const std::function<void(const QString&)>& beforeReplacing) {
    writeFileAtomicallyInParts(
        path, [&data](const FilePartSink& write) { write(data); }, beforeReplacing);
}

void writeFileAtomicallyInParts(const QString& path,
                                const std::function<void(const FilePartSink&)>& produce,
                                const std::function<void(const QString&)>& beforeReplacing) {
    const QFileInfo info(path);
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    // Beside the target, because rename cannot cross file systems. mkostemp overwrites the six X's
    // in this buffer, which from then on holds the real name.
    QByteArray temporary = folder + "/." + QFile::encodeName(info.fileName()) + ".tmp-XXXXXX";

    Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0)
        throw FileWriteError(path, errno);
    // The error arrives as an argument, read before unlink can overwrite errno.
    auto fail = [&](int error) {
        ::unlink(temporary.constData());
        throw FileWriteError(path, error);
    };
    if (::fchmod(fd.get(), 0600) != 0)
        fail(errno);
    // write may accept only part of the bytes: if 4 of 10 are taken, the next round offers the
    // other 6. An interrupted call is repeated with nothing lost.
    const FilePartSink write = [&](QByteArrayView part) {
        const char* cursor = part.data();
        qsizetype remaining = part.size();
        while (remaining > 0) {
            const ssize_t written = ::write(fd.get(), cursor, static_cast<size_t>(remaining));
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                fail(errno);
            }
            cursor += written;
            remaining -= written;
        }
    };
    try {
        produce(write);
    } catch (...) {
        // Whoever failed, the sink or the producer, no temporary file stays behind.
        ::unlink(temporary.constData());
        throw;
    }
    // Must precede the rename, or a crash could leave the target's name on contents that never
    // reached the disk.
    if (::fsync(fd.get()) != 0)
        fail(errno);
    // Released first so the destructor does not close the number again; closing here lets a late
    // write error still stop the replacement.
    if (::close(fd.release()) != 0)
        fail(errno);
    if (beforeReplacing) {
        try {
            beforeReplacing(QFile::decodeName(temporary));
        } catch (...) {
            ::unlink(temporary.constData());
            throw;
        }
    }
    if (::rename(temporary.constData(), target.constData()) != 0)
        fail(errno);
    syncFolder(folder);
}

// Climbs until it meets an existing folder, then creates downwards. With only "/a" present,
// "/a/b/c" collects "/a/b" before "/a/b/c", since each parent is prepended.
void ensurePrivateDirectory(const QString& path) {
    const QString absolute = QDir(path).absolutePath();
    QStringList missing;
    QString current = absolute;
    // One stat per level: asking "is it a folder?" and then "does it exist?" took a folder
    // another process made in between for a file in the way.
    for (;;) {
        struct stat status {};
        if (::stat(QFile::encodeName(current).constData(), &status) == 0) {
            if (S_ISDIR(status.st_mode))
                break;
            throw FileWriteError(current, ENOTDIR);
        }
        missing.prepend(current);
        const QString parent = QFileInfo(current).absolutePath();
        if (parent == current)
            break;
        current = parent;
    }
    for (const QString& folder : missing) {
        // EEXIST is accepted because another process may have created the folder since the stat
        // above.
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
            throw FileWriteError(folder, errno);
        // The umask may have narrowed the mode; a private folder must be exactly 0700.
        ::chmod(QFile::encodeName(folder).constData(), 0700);
    }
}

QString moveDamagedFileAside(const QString& path, Date now) {
    const QFileInfo info(path);
    const QString stamp =
        now.toDateTime().toTimeZone(QTimeZone::utc()).toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    // Only the last suffix is dropped: "a.b.json" becomes "a.b.damaged-", the stamp and ".json".
    const QString stem =
        info.absolutePath() + u'/' + info.completeBaseName() + QStringLiteral(".damaged-") + stamp;
    QString target = stem + QStringLiteral(".json");
    for (int number = 2; QFileInfo::exists(target); ++number)
        target = stem + u'-' + QString::number(number) + QStringLiteral(".json");
    const QByteArray moved = QFile::encodeName(target);
    if (::rename(QFile::encodeName(path).constData(), moved.constData()) != 0)
        throw SystemError(errno, QStringLiteral("rename"));
    // A failure here is thrown after the move, so the original path is already vacant.
    if (::chmod(moved.constData(), 0600) != 0)
        throw SystemError(errno, QStringLiteral("chmod"));
    return target;
}

} // namespace vistrel
