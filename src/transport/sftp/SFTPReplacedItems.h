#pragma once

#include "core/OperationQueue.h"
#include "model/SyncChange.h"
#include "model/SyncProfile.h"
#include "transport/common/KindReplacements.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <qcoro/qcorotask.h>

#include <stop_token>
#include <vector>

namespace vistrel {

class SFTPClient;
class SFTPService;

// The items of the other kind that the uploads of one transfer remove from their paths (see
// `kindReplacements`): a file standing where a folder must go, or a folder whose files the plan
// deletes standing where a file must go. One run's replacements are made one at a time, so two
// uploads below the same old file replace it once; the deletion's own turn then finds its work
// done. Lives on the thread that runs the transfer's coroutines.
class SFTPReplacedItems {
public:
    explicit SFTPReplacedItems(const ChangeSelection& pending)
        : m_byUpload(kindReplacements(pending)) {}

    // Clears the path of `upload` on the server before it is placed. Every deletion still to
    // do is checked first (the item must be what the analysis saw) and a replaced folder must
    // hold nothing but those files and folders; otherwise the upload fails as changed after
    // the analysis and nothing is removed. Then the files go, deepest first, and the emptied
    // folders after them; a server that refuses to remove a folder fails the upload with its
    // reason. `served` builds the server paths.
    QCoro::Task<void> clearPathOf(SFTPService& service, SFTPClient& sftp, SyncProfile served,
                                  SyncChange upload, std::stop_token stop);

    // Whether an upload already removed the item of this deletion.
    bool wasRemoved(const QString& relativePath) const { return m_removed.contains(relativePath); }

private:
    const QHash<QString, KindReplacement> m_byUpload;
    OperationQueue m_turns;
    QSet<QString> m_removed;
};

} // namespace vistrel
