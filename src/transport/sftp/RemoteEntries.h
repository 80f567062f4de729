#pragma once

#include "model/FileSnapshot.h"
#include "transport/sftp/SFTPClient.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>
#include <vector>

namespace vistrel {

// One entry of a remote folder, its name decoded.
struct RemoteEntry {
    QString name;
    QString longName;
    sftpwire::Attributes attributes;
};

// The entries of the folder at `path` in the server's order, "." and ".." left out. An empty
// name, one holding "/" or NUL or one that is not UTF-8 (replacing its bytes with U+FFFD
// could merge two names) and a size past the signed 64-bit range fail the whole listing with
// RemoteNameError::refused; two names that are canonically equal but spelled differently fail
// it with RemoteNameError::twin; entries past `remoteListingSizeLimit` (`listingEntryBytes`
// each) fail it with RemoteListingError::tooLarge as they arrive, so a server whose listing
// never ends is not read for ever. All name `label` as the folder when given, else `path`.
// Errors of the session pass unchanged.
QCoro::Task<std::vector<RemoteEntry>> listRemoteEntries(SFTPClient& sftp, QString path,
                                                        std::optional<QString> label = {});
// The same for a folder whose OPENDIR was already sent.
QCoro::Task<std::vector<RemoteEntry>> listOpenedRemoteEntries(SFTPClient& sftp,
                                                              SFTPReply<QByteArray> opening,
                                                              QString path,
                                                              std::optional<QString> label = {});

// What one entry counts against `remoteListingSizeLimit`: about what a listing holds of it in
// memory (its record, its names in UTF-16 at most), as an FTP listing counts the bytes it holds.
qint64 listingEntryBytes(const SFTPEntry& entry);

// The folder holding the item at `serverPath` ("/" for an item at the top); a trailing "/"
// is ignored.
QString remoteParentFolder(const QString& serverPath);

// Sends the close of a handle that was only read from without waiting for it (a failed close
// is ignored), then throws `failure` when there is one.
void closeAfterReading(SFTPClient& sftp, const QByteArray& handle,
                       const std::exception_ptr& failure);

// The three kinds of the lenient rule, used where a folder must be told from the rest.
enum class RemoteEntryKind { regularFile, directory, symbolicLink };

// Lenient: the permission's type bits when present (folder, link, anything else a file),
// else the long name's first letter ("d", "l", anything else a file).
RemoteEntryKind remoteEntryKind(const sftpwire::Attributes& attributes, const QString& longName);

// Strict, where an item must be proven a plain file: type bits when present and not zero,
// else the long name's first letter ("d", "-"); everything else, an absent or empty long name
// included, counts as a link.
SnapshotKind remoteEntrySnapshotKind(const sftpwire::Attributes& attributes,
                                     const std::optional<QString>& longName);

// The snapshot of an entry of the folder `relativeFolder` ("" at the root): size 0 when
// absent, the modification time only when the server sent both times, no digest.
FileSnapshot remoteEntrySnapshot(const QString& relativeFolder, const RemoteEntry& entry,
                                 SnapshotKind kind);

} // namespace vistrel
