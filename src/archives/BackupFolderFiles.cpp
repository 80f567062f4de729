/*
 * File operations on names inside a folder the caller holds open as a descriptor. New content goes
 * through writeTemporaryFile, whose returned name moveWithoutReplacing can then turn into the
 * final one without overwriting. In readBoundedFile an empty result means an item that is not
 * acceptable, while a failing system call throws unwritable.
 */
#include "archives/BackupFolderFiles.h"

#include "archives/ConfigurationArchiveError.h"
#include "core/Uuid.h"
#include "local/files/LocalDirectory.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace vistrel::backupfiles {

namespace {

using Case = ConfigurationArchiveError::Case;

constexpr qsizetype readChunk = 65'536;

[[noreturn]] void unwritable() {
    throw ConfigurationArchiveError(Case::unwritable);
}

QByteArray encoded(const QString& name) {
    return QFile::encodeName(name);
}

} // namespace

std::optional<QByteArray> readAtMost(int descriptor, qsizetype limit) {
    QByteArray bytes;
    // The buffer grows by at most one chunk and is cut back to what read delivered, so short reads
    // leave no gap. A zero count is the end of the file. A result exactly limit long may mean that
    // more follows.
    while (bytes.size() < limit) {
        const qsizetype start = bytes.size();
        bytes.resize(start + std::min(readChunk, limit - start));
        const ssize_t count =
            ::read(descriptor, bytes.data() + start, static_cast<size_t>(bytes.size() - start));
        if (count < 0 && errno == EINTR) {
            bytes.resize(start);
            continue;
        }
        if (count < 0)
            return std::nullopt;
        bytes.resize(start + count);
        if (count == 0)
            break;
    }
    return bytes;
}

std::optional<BoundedFile> readBoundedFile(int folder, const QString& name, qsizetype limit) {
    // O_NONBLOCK keeps the open from waiting on a FIFO without a writer, and O_NOFOLLOW makes a
    // symbolic link fail with ELOOP, which is answered below as unacceptable rather than as an
    // error.
    FileHandle file(openBeneath(folder, encoded(name),
                                O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
    if (!file.isOpen()) {
        if (errno == ELOOP)
            return std::nullopt;
        unwritable();
    }
    BoundedFile result{};
    if (::fstat(file.descriptor(), &result.info) != 0)
        unwritable();
    if (!S_ISREG(result.info.st_mode) || result.info.st_size < 0 || result.info.st_size > limit)
        return std::nullopt;
    // The file can grow after fstat, so one byte more than allowed is requested: with a limit of
    // 100, a result of 101 bytes shows that it is too large.
    auto bytes = readAtMost(file.descriptor(), limit + 1);
    if (!bytes)
        unwritable();
    result.bytes = std::move(*bytes);
    if (result.bytes.size() > limit)
        return std::nullopt;
    return result;
}

bool itemExists(int folder, const QString& name) {
    // The link itself is examined, so a dangling symbolic link still counts as an existing item.
    struct stat info {};
    if (::fstatat(folder, encoded(name).constData(), &info, AT_SYMLINK_NOFOLLOW) == 0)
        return true;
    if (errno == ENOENT)
        return false;
    unwritable();
}

QString writeTemporaryFile(int folder, const QString& prefix, const QByteArray& bytes) {
    const QString name = prefix + newUuidText() + QStringLiteral(".tmp");
    FileHandle file(openBeneath(folder, encoded(name),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file.isOpen())
        unwritable();
    const char* cursor = bytes.constData();
    qsizetype remaining = bytes.size();
    // The umask can take bits away from the mode given at creation; fchmod sets exactly 0600.
    bool written = ::fchmod(file.descriptor(), 0600) == 0;
    while (written && remaining > 0) {
        const ssize_t count = ::write(file.descriptor(), cursor, static_cast<size_t>(remaining));
        if (count < 0 && errno == EINTR)
            continue;
        // A short write moves the cursor on and the loop continues. A count of zero is treated as
        // a failure, which keeps the loop from spinning.
        written = count > 0;
        cursor += std::max<ssize_t>(count, 0);
        remaining -= std::max<ssize_t>(count, 0);
    }
    // The bytes are synced before the name is returned, so a later rename does not expose content
    // still waiting to be written. On failure the partial file is removed.
    if (!written || ::fsync(file.descriptor()) != 0) {
        removeQuietly(folder, name);
        unwritable();
    }
    return name;
}

bool moveWithoutReplacing(int folder, const QString& from, const QString& to) {
    const QByteArray source = encoded(from);
    const QByteArray target = encoded(to);
    if (::renameat2(folder, source.constData(), folder, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // EINVAL and ENOSYS mean that the flag is not supported here, and the link fallback is tried.
    // Other errors, such as EEXIST for a taken name, give false.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // link(2) refuses an existing target too, so the fallback never replaces either.
    if (::linkat(folder, source.constData(), folder, target.constData(), 0) != 0)
        return false;
    ::unlinkat(folder, source.constData(), 0);
    return true;
}

void removeQuietly(int folder, const QString& name) {
    ::unlinkat(folder, encoded(name).constData(), 0);
}

QStringList entriesOf(int folder) {
    // fdopendir takes over the descriptor and closedir closes it, so a duplicate is used and the
    // caller's stays open. If fdopendir fails, the duplicate is still owned here and is closed
    // below.
    const int copy = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    DIR* directory = copy >= 0 ? ::fdopendir(copy) : nullptr;
    if (!directory) {
        if (copy >= 0)
            ::close(copy);
        throw ConfigurationArchiveError(Case::unwritable);
    }
    // The copy shares the original's offset, which an earlier listing left at the end.
    ::rewinddir(directory);
    QStringList names;
    while (const dirent* entry = ::readdir(directory)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name != u"." && name != u"..")
            names.append(name);
    }
    ::closedir(directory);
    return names;
}

} // namespace vistrel::backupfiles
