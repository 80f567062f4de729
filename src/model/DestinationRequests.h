#pragma once

#include "core/AppLanguage.h"
#include "core/LocalizableText.h"
#include "model/AnalysisEvent.h"
#include "model/ChangeSelection.h"
#include "model/CredentialSource.h"
#include "model/FileSnapshot.h"
#include "model/ManifestEntry.h"
#include "model/ManualRemoteAccess.h"
#include "model/RemoteFinding.h"
#include "model/SyncProfile.h"
#include "model/TransferOutcome.h"
#include "rules/ExcludedItemsRecorder.h"
#include "rules/ExclusionRule.h"
#include "rules/ProtectionPolicy.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace vistrel {

// Callbacks of the scan; the scan awaits each call before it goes on. The receiver moves to
// the main thread itself.
using ScanStatusHandler = std::function<QCoro::Task<void>(LocalizableText status)>;
using AnalysisEventHandler = std::function<QCoro::Task<void>(AnalysisEvent)>;

// The body of a manual operation, run while the destination is open.
using ManualAccessBody = std::function<QCoro::Task<void>(ManualRemoteAccess& access)>;

// What each operation of `DestinationTransport` is given, one value per operation. Every
// request names the profile (a copy: the operation may outlive the caller's), where the
// password comes from, and the stop of the operation. A local target reads no password.
// Requests are taken by value because the operations are coroutines that outlive the
// caller's expressions.

struct ConnectionTestRequest {
    SyncProfile profile{QUuid(), QString()};
    std::shared_ptr<CredentialSource> credentials;
    std::stop_token stop;
};

struct ScanRequest {
    SyncProfile profile{QUuid(), QString()};
    std::shared_ptr<CredentialSource> credentials;
    SnapshotsByPath localSnapshots;
    ManifestEntriesByPath manifest;
    ProtectionPolicy protection{std::nullopt};
    ExclusionPolicy exclusion;
    // Either may be null.
    std::shared_ptr<ExcludedItemsRecorder> excludedItems;
    std::shared_ptr<RemoteFindingsRecorder> findings;
    ScanStatusHandler status;
    AnalysisEventHandler progress;
    std::stop_token stop;
};

struct ReadAheadRequest {
    SyncProfile profile{QUuid(), QString()};
    // The source the scan that follows will be given, so the reading logs in with the same
    // password without reading it twice.
    std::shared_ptr<CredentialSource> credentials;
    // The folder being scanned, to choose which files to hash ahead.
    QString sourceFolder;
    ProtectionPolicy protection{std::nullopt};
    ExclusionPolicy exclusion;
    std::shared_ptr<ExcludedItemsRecorder> excludedItems;
    std::shared_ptr<RemoteFindingsRecorder> findings;
    std::stop_token stop;
};

struct ListingRequest {
    SyncProfile profile{QUuid(), QString()};
    std::shared_ptr<CredentialSource> credentials;
    // The folder; empty for the root.
    QString relativePath;
    std::stop_token stop;
};

struct TransferRequest {
    ChangeSelection changes;
    QString localSourceFolder;
    SyncProfile profile{QUuid(), QString()};
    std::shared_ptr<CredentialSource> credentials;
    ProtectionPolicy protection{std::nullopt};
    AppLanguage language = AppLanguage::french;
    TransferEventHandler report;
    std::stop_token stop;
};

// For both housekeeping runs.
struct HousekeepingRequest {
    std::vector<RemoteFinding> findings;
    SyncProfile profile{QUuid(), QString()};
    std::shared_ptr<CredentialSource> credentials;
    AppLanguage language = AppLanguage::french;
    std::stop_token stop;
};

struct ManualAccessRequest {
    SyncProfile profile{QUuid(), QString()};
    std::shared_ptr<CredentialSource> credentials;
    ManualAccessBody body;
    std::stop_token stop;
};

// Opening a session; `stop` ends the opening only, never the session opened.
struct SessionRequest {
    SyncProfile profile{QUuid(), QString()};
    std::shared_ptr<CredentialSource> credentials;
    std::stop_token stop;
};

} // namespace vistrel
