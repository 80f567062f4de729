/*
 * Turns the values an analysis run hands over into status words, manifest entries and a decision
 * about what follows. A published plan passes through analysisEnd, an exception through
 * analysisFailure. The functions here share no state and depend on their arguments alone, so none
 * relies on another having run first.
 */
#include "app/AnalysisStages.h"

#include "core/LocalizedText.h"
#include "model/ErrorChain.h"
#include "model/ErrorMessages.h"

#include <algorithm>

namespace vistrel {

WordedText destinationReadingStatus(bool isLocalTarget) {
    return WordedText::key(isLocalTarget ? Fr::text("Lecture du dossier local cible…")
                                         : Fr::text("Lecture de l’arborescence du serveur…"));
}

std::vector<ManifestEntry> verifiedAgain(const std::vector<SyncChange>& plan, Date now) {
    const auto isVerifiedAgain = [](const SyncChange& change) {
        // Both sides are tested before anything is dereferenced: the entry takes its digest from
        // the local side, its size and date from the remote one.
        return change.action == ChangeAction::identical && change.local && change.remote &&
               change.local->sha256;
    };
    std::vector<ManifestEntry> entries;
    // Sized once: grown one entry at a time, the list would be copied into one twice its
    // size beside the plan and the manifest.
    entries.reserve(std::size_t(std::count_if(plan.cbegin(), plan.cend(), isVerifiedAgain)));
    for (const SyncChange& change : plan) {
        if (!isVerifiedAgain(change))
            continue;
        entries.push_back(ManifestEntry{change.relativePath, *change.local->sha256,
                                        change.remote->size, change.remote->modifiedAt, now});
    }
    return entries;
}

AnalysisEnd analysisEnd(AnalysisEndInputs inputs) {
    AnalysisEnd end;
    end.progress = std::move(inputs.progress);
    end.progress.fraction = 1.0;
    end.progress.finishedAt = inputs.now;
    end.progress.currentPath.clear();
    end.totals = std::move(inputs.totals);
    // The totals now count only what is left to send: 3 pending changes give 3, however many files
    // were examined.
    end.totals.totalFiles = int(inputs.pendingChanges);
    end.totals.totalBytes = inputs.uploadBytes;
    if (inputs.conflicts > 0)
        end.conflictStatus = WordedText::key(
            inputs.isLocalTarget ? Fr::text("Des modifications dans le dossier local cible "
                                            "nécessitent votre choix avant le transfert combiné.")
                                 : Fr::text("Des modifications distantes nécessitent votre choix "
                                            "avant le transfert combiné."));
    // One conflict is enough to hold back a requested transfer: with 5 pending changes and 1
    // conflict, the run falls through to the notification, or keeps awaitConfirmation when
    // notifications are off.
    if (inputs.transferAfter && inputs.conflicts == 0 && inputs.pendingChanges > 0)
        end.next = AnalysisEnd::Next::startTransfer;
    else if (inputs.notificationsEnabled)
        end.next = AnalysisEnd::Next::notifyFinished;
    return end;
}

AnalysisFailure analysisFailure(const std::exception_ptr& error, RemoteProtocol protocol,
                                bool notificationsEnabled) {
    // Tested first, so a stop returns before any error classification and its other flags keep
    // their false defaults.
    if (isCancellation(error))
        return {.cancelled = true, .message = WordedText::key(Fr::text("Analyse arrêtée."))};
    return {.message = userFacingErrorWords(error, protocol, OperationContext::analysis),
            .showsConnectionError = classifyTransportError(error).has_value(),
            .targetFailed = isLocalTargetFailure(error),
            .notifies = notificationsEnabled};
}

} // namespace vistrel
