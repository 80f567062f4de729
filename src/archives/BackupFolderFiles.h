#pragma once

#include "model/LocalFileReading.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <sys/stat.h>

namespace vistrel::backupfiles {

// Descriptor-relative file work inside one folder; names are single components.

// At most `limit` bytes from the descriptor's position, in chunks of 64 KiB; nothing when a
// read fails.
std::optional<QByteArray> readAtMost(int descriptor, qsizetype limit);

struct BoundedFile {
    QByteArray bytes;
    struct stat info;
};

// The file's bytes and metadata when it is a regular file of at most `limit` bytes, opened
// without following a link and without waiting on a FIFO; nothing otherwise (a link, another
// kind of item, a larger file). Throws ConfigurationArchiveError::unwritable when opening
// fails otherwise or the file cannot be examined or read.
std::optional<BoundedFile> readBoundedFile(int folder, const QString& name, qsizetype limit);

// lstat without following: true when the item exists, false for ENOENT; throws unwritable.
bool itemExists(int folder, const QString& name);

// Writes `bytes` to a new file "<prefix><UUID>.tmp" created O_EXCL with mode 0600 before its
// first byte, synced; returns its name. Throws unwritable and leaves nothing behind.
QString writeTemporaryFile(int folder, const QString& prefix, const QByteArray& bytes);

// Moves `from` to `to` without ever replacing an item at `to` (renameat2 RENAME_NOREPLACE,
// or link and unlink where the file system lacks it); false with errno when it fails.
bool moveWithoutReplacing(int folder, const QString& from, const QString& to);

void removeQuietly(int folder, const QString& name);

// The folder's entry names, "." and ".." left out; throws unwritable when it cannot be listed.
QStringList entriesOf(int folder);

} // namespace vistrel::backupfiles
