#pragma once

#include "model/FileSnapshot.h"
#include "model/FolderListing.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <vector>

namespace vistrel {

// Receives the running byte count of one file (a total so far, not an increment).
using ByteProgressHandler = std::function<QCoro::Task<void>(qint64)>;

// The operations on one open destination that a transport lends to a manual operation for
// the duration of one body; none of them may be kept beyond it. Paths are relative to the
// destination's root (the empty path is the root); local files are absolute paths. The
// transport binds its own stop token into each operation, so a stop of the body's operation
// reaches them.
struct ManualRemoteAccess {
    // The direct children of a folder, in the destination's order, each named by the folder's
    // path, "/" and its name. Callers check that shape themselves before walking a listing.
    std::function<QCoro::Task<std::vector<FileSnapshot>>(QString relativePath)> list;
    // One folder whose parent exists.
    std::function<QCoro::Task<void>(QString relativePath)> createDirectory;
    // Places the local file under the path, replacing a file there. The digest is that of the
    // snapshot just taken of the local file, so the transport can check what it wrote.
    std::function<QCoro::Task<void>(QString localFile, QString relativePath, QString sha256,
                                    ByteProgressHandler progress)>
        upload;
    // Writes the file's content into the local file, which exists and is empty; the expected
    // snapshot lets the transport check what it received.
    std::function<QCoro::Task<void>(QString relativePath, QString localFile, FileSnapshot expected,
                                    ByteProgressHandler progress)>
        download;
    // One file, or one empty folder.
    std::function<QCoro::Task<void>(QString relativePath, bool isDirectory)> remove;

    // The four below may be absent (empty functions).

    // Removes the item named by the snapshot's path only while it still matches the snapshot;
    // otherwise fails and removes nothing.
    std::function<QCoro::Task<void>(FileSnapshot expected)> removeValidated;
    // Replaces an existing file only when it is recognised as the expected one; an absent
    // expectation means no file is expected there.
    std::function<QCoro::Task<void>(QString localFile, QString relativePath, QString sha256,
                                    std::optional<FileSnapshot> expected,
                                    ByteProgressHandler progress)>
        uploadValidated;
    std::function<QCoro::Task<void>(QString relativePath, QString newRelativePath)> rename;
    // The folder as `list` gives it, except that an entry `list` refuses for its name alone (a
    // backslash, which a server on another system may read as a separator) is left out and
    // named in `skipped`, so that a pane can show the rest; `list` serves when absent.
    std::function<QCoro::Task<FolderListing>(QString relativePath)> browse;

    // How many files the access moves well at once, when that is more than a transfer run
    // asks for (0: no more). A local target waits mostly for flushes, which the device
    // confirms together when several are in flight.
    int filesAtOnce = 0;
};

// Runs `body` with `access`, then drops the access and calls `afterBody` (which ends the
// lending, so that a kept operation fails), whether the body succeeded or not. The body's error
// goes on.
QCoro::Task<void> lendManualAccess(ManualRemoteAccess access,
                                   std::function<QCoro::Task<void>(ManualRemoteAccess&)> body,
                                   std::function<void()> afterBody);

// Ascending by relative path in code-point order of the NFC forms; stable, so canonically
// equal paths keep their order. Listings are sorted with it before they are walked.
void sortSnapshotsByPath(std::vector<FileSnapshot>& snapshots);

} // namespace vistrel
