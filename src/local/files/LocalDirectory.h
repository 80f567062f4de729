#pragma once

#include "local/files/LocalWork.h"
#include "model/LocalFileReading.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace vistrel {

// A name in a folder with its `stat` record, taken without following a symbolic link.
struct LocalEntry {
    QString name;
    struct stat info {};
};

// An open folder of a local target, reached one component at a time from the session's root
// and identified by its descriptor, never by its path text: a folder moved, replaced or
// swapped for a link while an operation runs is detected instead of being written through.
// Owns its descriptor; `info` is the identity taken when it was opened and is never
// refreshed.
class LocalDirectory {
public:
    // Wraps an open directory descriptor. On failure the descriptor is closed and the
    // `SystemError` thrown.
    static std::shared_ptr<LocalDirectory> adopt(int descriptor);
    ~LocalDirectory();
    LocalDirectory(const LocalDirectory&) = delete;
    LocalDirectory& operator=(const LocalDirectory&) = delete;

    int descriptor() const { return m_descriptor; }
    const struct stat& info() const { return m_info; }

    // The folder's absolute path as the kernel knows it now; for error labels only.
    std::optional<QString> currentPath() const;

    // The names in the folder, without "." and "..", in the system's order. `relativePath`
    // (the folder's path below the target, empty for the root) only labels errors: a name
    // that is not UTF-8 fails with `ManualTransferError::unsupportedEntry`, two names in
    // different Unicode forms with `RemoteNameError::twin` unless `allowsTwins`.
    QStringList names(LocalWork& work, const QString& relativePath, bool allowsTwins = false) const;
    // `names` with the `stat` record of each; names that vanished meanwhile are left out.
    std::vector<LocalEntry> entries(LocalWork& work, const QString& relativePath) const;
    // A name's `stat` record, or the errno taking it met.
    struct NameRecord {
        struct stat info {};
        int error = 0;
    };
    // The records of `names` [first, last), in their order; several threads may take shares
    // of one folder's names at once.
    std::vector<NameRecord> records(LocalWork& work, const QStringList& names, qsizetype first,
                                    qsizetype last) const;
    // Appends the entries of `names` [first, first + records.size()) to `into`, as `entries`
    // makes them from the records: a name that vanished (ENOENT) is left out and any other
    // failure is thrown as the `fstatat` one, the first in the names' order.
    static void appendEntries(const QStringList& names, qsizetype first,
                              const std::vector<NameRecord>& records,
                              std::vector<LocalEntry>& into);
    LocalEntry entry(const QString& name) const;

    // The sub-folder `name`; absent when missing and `create` is false. A folder whose name
    // differs only in Unicode form is opened instead of creating a second one. A link, a
    // non-folder or a folder of another volume fails with `unsupportedEntry`.
    std::shared_ptr<LocalDirectory> child(const QString& name, bool create, LocalWork& work) const;

    // A read descriptor on the regular file `entry` describes, proven to be that file (a
    // FIFO swapped in returns at once); otherwise `ManualTransferError::changed`.
    FileHandle openRegularFile(const LocalEntry& entry) const;

private:
    LocalDirectory(int descriptor, const struct stat& info)
        : m_descriptor(descriptor)
        , m_info(info) {}

    int m_descriptor;
    struct stat m_info;
};

// Every name handed to the folder operations must be one component: not empty, "." or "..",
// without "/" or NUL. Whatever the caller passed, anything else is refused with
// `ManualTransferError::invalidPath`, so no relative path can climb out of the target.
QByteArray singleComponentName(const QString& name);

// Opens `name` below `directory` without following a symbolic link anywhere and without
// leaving `directory` (openat2 with RESOLVE_BENEATH and RESOLVE_NO_SYMLINKS where the kernel
// has it, openat with O_NOFOLLOW otherwise). Returns -1 with errno set on failure.
int openBeneath(int directory, const QByteArray& name, int flags, mode_t mode = 0);

struct DescriptorDigest {
    DigestText sha256;
    qint64 size = 0;
};

// What a hashing read leaves in the page cache. Reading a whole site to verify it must not push
// everything else out of memory, yet a file that was already cached (one just written and
// verified, or read by the previous analysis) is worth keeping there.
enum class AfterHashing {
    // Drop the file's pages when its first page was not cached before the read.
    restoreCache,
    dropPages,
    keepPages,
};

// Whether the first page of the file is in the page cache; reads nothing from the device.
bool isFirstPageCached(int descriptor);

// Hashes the whole file from offset 0 in 256 KiB chunks, one checkpoint per chunk.
DescriptorDigest sha256OfDescriptor(int descriptor, LocalWork& work,
                                    AfterHashing after = AfterHashing::restoreCache);
// Copies from the current offset of one to the current offset of the other until end of file.
void copyDescriptorContents(int source, int destination, LocalWork& work);
void writeAll(int descriptor, const QByteArray& bytes);
// Forces the file's data to permanent storage.
void syncToStorage(int descriptor);
// Splits on "/" and drops empty pieces.
QStringList relativePathComponents(const QString& path);

// Throws `SystemError` with errno, or EIO when errno holds no code.
[[noreturn]] void throwPosixError(const char* operation);

} // namespace vistrel
