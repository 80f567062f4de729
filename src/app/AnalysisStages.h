#pragma once

// What the analysis run decides between its waits, from values alone: the model's run
// (AppModelAnalysisRun.cpp) waits for the scans and the save and writes what these return.

#include "core/Date.h"
#include "model/AnalysisProgress.h"
#include "model/ManifestEntry.h"
#include "model/RemoteProtocol.h"
#include "model/SyncChange.h"
#include "model/TransferProgress.h"
#include "model/WordedText.h"

#include <QtGlobal>

#include <exception>
#include <optional>
#include <vector>

namespace vistrel {

// The status while the destination is read, after the source.
WordedText destinationReadingStatus(bool isLocalTarget);

// Every identical file seen on both sides with its digest, verified again as of `now`: what
// the manifest's save adds. Taken from the plan up front, so the save holds these entries
// (whose texts the plan shares) rather than a copy of the whole plan.
std::vector<ManifestEntry> verifiedAgain(const std::vector<SyncChange>& plan, Date now);

// The published plan's figures and the run's settings that decide how the analysis ends.
struct AnalysisEndInputs {
    AnalysisProgress progress;
    TransferProgress totals;
    qsizetype pendingChanges = 0;
    qint64 uploadBytes = 0;
    qsizetype conflicts = 0;
    Date now;
    bool isLocalTarget = false;
    // The run was asked to transfer as soon as the plan allows it.
    bool transferAfter = false;
    bool notificationsEnabled = false;
};

// How an analysis whose plan is published ends.
struct AnalysisEnd {
    enum class Next {
        // The plan waits for the user's confirmation.
        awaitConfirmation,
        // The same, and the user is told the analysis finished.
        notifyFinished,
        // The transfer asked for starts at once, without a notification.
        startTransfer,
    };
    AnalysisProgress progress;
    TransferProgress totals;
    // Replaces the plan's summary while conflicts hold the combined transfer back.
    std::optional<WordedText> conflictStatus;
    Next next = Next::awaitConfirmation;
};
AnalysisEnd analysisEnd(AnalysisEndInputs inputs);

// How a stopped or failed analysis is shown.
struct AnalysisFailure {
    bool cancelled = false;
    // The status text; for a failure also the phase's and the error banner's message.
    WordedText message;
    // The failure is a connection's or the target's: the connection's error is shown too.
    bool showsConnectionError = false;
    bool targetFailed = false;
    // Only a failure is announced, never a stop, and only where the user wants to be told.
    bool notifies = false;
};
AnalysisFailure analysisFailure(const std::exception_ptr& error, RemoteProtocol protocol,
                                bool notificationsEnabled);

} // namespace vistrel
