// Remote housekeeping: what an analysis found beside the plan (names with decomposed accents,
// leftover temporary uploads) offered to the user, and the run that repairs it.
#include "app/AppModel.h"
#include "core/Cancellation.h"
#include "core/LocalizedText.h"
#include "core/RelativePath.h"
#include "core/Unicode.h"
#include "model/ErrorChain.h"
#include "model/ErrorMessages.h"
#include "model/PathSafety.h"

#include <QLocale>
#include <QPointer>

#include <algorithm>

namespace vistrel {

namespace {

// A leftover upload younger than this may belong to a transfer still running elsewhere.
constexpr double interruptedUploadMinimumAge = 3600;

// Orders paths by the rules of the user's language; paths that the order holds equal keep the
// sequence in which they were found.
void sortForPeople(std::vector<RemoteFinding>& findings, AppLanguage language) {
    const unicode::PeopleOrder order{QLocale(localeIdentifier(language))};
    std::stable_sort(findings.begin(), findings.end(),
                     [&](const RemoteFinding& a, const RemoteFinding& b) {
                         return order(a.relativePath, b.relativePath);
                     });
}

// Turns the exception of validateRelativePath into a yes or no, so one bad path drops a single
// finding instead of ending the whole filter.
bool isValidFolderPath(const QString& path) {
    try {
        validateRelativePath(path);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Gives "a/b" for "a/b/c" and an empty string for "c", which callers read as the root of the
// destination. Doubled or trailing slashes are ignored.
QString parentPath(const QString& path) {
    QStringList components = path.split(u'/', Qt::SkipEmptyParts);
    if (!components.isEmpty())
        components.removeLast();
    return components.join(u'/');
}

// Only a count of exactly 1 takes the singular text; 0 uses the plural one. For names,
// isLocalTarget has no effect on the wording.
QString housekeepingResultText(RemoteHousekeepingKind kind, qsizetype handled, bool isLocalTarget,
                               AppLanguage language) {
    QString one;
    QString many;
    if (kind == RemoteHousekeepingKind::names) {
        one = Fr::text("1 nom renommé sur le serveur. Relancez l’analyse avant tout transfert.");
        many = Fr::text("%d noms renommés sur le serveur. Relancez l’analyse avant tout "
                        "transfert.");
    } else if (isLocalTarget) {
        one = Fr::text("1 fichier temporaire supprimé du dossier local cible.");
        many = Fr::text("%d fichiers temporaires supprimés du dossier local cible.");
    } else {
        one = Fr::text("1 fichier temporaire supprimé sur le serveur.");
        many = Fr::text("%d fichiers temporaires supprimés sur le serveur.");
    }
    if (handled == 1)
        return localizedText(one, language);
    // The number is put in after translation, so each translated text must keep its %d.
    return localizedText(many, language).replace(QStringLiteral("%d"), QString::number(handled));
}

} // namespace

// Sifts the decomposed names down to those that may be offered for renaming. A file needs only the
// policy's consent; a folder must pass further tests, since its contents move with it.
std::vector<RemoteFinding> AppModel::renamableNames(const std::vector<RemoteFinding>& decomposed,
                                                    const std::vector<SyncChange>& plan,
                                                    const std::vector<ExcludedItem>& excluded,
                                                    const ProtectionPolicy& policy) const {
    // Renaming a folder moves everything inside it, also what the user keeps out of reach.
    // The plan spells a path as the source does, the destination possibly otherwise, so
    // paths are compared in one normal form.
    QStringList blocked;
    // Gathers the paths that must stay where they are: the items the plan marks as protected, then
    // the excluded ones.
    for (const SyncChange& change : plan)
        if (change.action == ChangeAction::protected_)
            blocked << unicode::nfc(change.relativePath);
    for (const ExcludedItem& item : excluded)
        blocked << unicode::nfc(item.relativePath);

    std::vector<RemoteFinding> kept;
    for (const RemoteFinding& finding : decomposed) {
        if (!policy.allowsChange(finding.relativePath))
            continue;
        if (finding.isDirectory) {
            // With invalid rules it is not known what they were meant to protect, so no folder is
            // offered at all.
            if (policy.hasInvalidRules() || isInternalItemPath(finding.relativePath) ||
                !isValidFolderPath(finding.relativePath))
                continue;
            // The closing slash limits the match to real contents: "photos/" is a prefix of
            // "photos/a.jpg" but not of "photos-old/a.jpg".
            const QString inside = unicode::nfc(finding.relativePath) + u'/';
            const bool holdsBlocked =
                std::any_of(blocked.begin(), blocked.end(),
                            [&](const QString& path) { return path.startsWith(inside); });
            if (holdsBlocked)
                continue;
        }
        kept.push_back(finding);
    }
    sortForPeople(kept, m_appLanguage);
    return kept;
}

// Keeps the leftovers that are old enough and whose folder may be changed.
std::vector<RemoteFinding>
AppModel::removableInterruptedUploads(const std::vector<RemoteFinding>& interrupted, Date now,
                                      const ProtectionPolicy& policy) const {
    std::vector<RemoteFinding> kept;
    for (const RemoteFinding& finding : interrupted) {
        // The policy is asked about the folder that holds the upload, not about the temporary
        // file's own name. An upload at the root has no parent and skips this test.
        const QString parent = parentPath(finding.relativePath);
        if (!parent.isEmpty() && !policy.allowsChange(parent))
            continue;
        // An upload without a date cannot be shown to be old, so it is left out. At 3599 seconds a
        // file is still kept back; at 3600 it is offered.
        if (!finding.modifiedAt ||
            now.secondsSince(*finding.modifiedAt) < interruptedUploadMinimumAge)
            continue;
        kept.push_back(finding);
    }
    sortForPeople(kept, m_appLanguage);
    return kept;
}

// Tells whether there is something to offer, which does not depend on the connection. Whether the
// run may start is decided by canRunRemoteHousekeeping.
bool AppModel::canRenameDecomposedNames() const {
    return hasSelectedProfile() && !m_phase.isBusy() && !m_remoteFindings.names.empty();
}

bool AppModel::canRemoveInterruptedUploads() const {
    return hasSelectedProfile() && !m_phase.isBusy() &&
           !m_remoteFindings.interruptedUploads.empty();
}

// Also false while a housekeeping run is under way, so two runs never overlap.
bool AppModel::canRunRemoteHousekeeping() const {
    return hasSelectedProfile() && m_profile.isConnectionComplete() &&
           m_connectionState.kind() == ConnectionState::Kind::trusted && !m_phase.isBusy() &&
           !m_remoteHousekeeping && !m_isTerminating && !m_isPreparingAppFiles;
}

// Only records which proposal is open; nothing is changed on the destination until
// runRemoteHousekeeping is called.
void AppModel::requestRemoteHousekeeping(RemoteHousekeepingKind kind) {
    setRemoteHousekeepingRequest(kind);
}

void AppModel::closeRemoteHousekeeping() {
    setRemoteHousekeepingRequest(std::nullopt);
}

// The entry for a chosen subset of names; interrupted uploads do not pass through here.
void AppModel::startRemoteHousekeeping(const std::vector<RemoteFinding>& chosen) {
    runRemoteHousekeeping(RemoteHousekeepingKind::names, chosen);
}

void AppModel::runRemoteHousekeeping(RemoteHousekeepingKind kind,
                                     std::vector<RemoteFinding> findings) {
    // Only what the proposal offers, which the protections have sifted: the transports act on
    // whatever they are given. A finding that a newer analysis replaced or changed is dropped.
    const std::vector<RemoteFinding>& offered = kind == RemoteHousekeepingKind::names
                                                    ? m_remoteFindings.names
                                                    : m_remoteFindings.interruptedUploads;
    std::erase_if(findings, [&](const RemoteFinding& finding) {
        return std::find(offered.begin(), offered.end(), finding) == offered.end();
    });
    // Tested before any state changes, so a refused call leaves the open proposal and the current
    // messages as they were.
    if (!canRunRemoteHousekeeping() || findings.empty())
        return;
    setRemoteHousekeepingRequest(std::nullopt);
    // Set before the task starts, which makes canRunRemoteHousekeeping refuse a second call at
    // once. runHousekeeping clears it at its end.
    setRemoteHousekeeping(kind);
    setErrorMessage(std::nullopt);
    if (kind == RemoteHousekeepingKind::names)
        setStatusDetail(WordedText::key(Fr::text("Renommage des noms accentués sur le serveur…")));
    else if (m_profile.connectionProtocol == RemoteProtocol::local)
        setStatusDetail(WordedText::key(
            Fr::text("Suppression des fichiers temporaires dans le dossier local cible…")));
    else
        setStatusDetail(
            WordedText::key(Fr::text("Suppression des fichiers temporaires sur le serveur…")));

    // Profile and language are captured as copies, so the run keeps the destination it was started
    // for even if the profile is edited meanwhile.
    auto body = [this, kind, findings = std::move(findings), profile = m_profile,
                 language = m_appLanguage](std::stop_token stop) {
        return runHousekeeping(kind, findings, profile, language, std::move(stop));
    };
    m_operationTask = TaskHandle::start(std::move(body));
}

// Does the remote work and reports how it ended. Its arguments are taken by value, so they live in
// the coroutine and do not depend on the lambda that called it.
QCoro::Task<void> AppModel::runHousekeeping(RemoteHousekeepingKind kind,
                                            std::vector<RemoteFinding> findings,
                                            SyncProfile profile, AppLanguage language,
                                            std::stop_token stop) {
    QPointer<AppModel> self(this);
    const bool isLocalTarget = profile.connectionProtocol == RemoteProtocol::local;
    std::optional<HousekeepingOutcome> outcome;
    std::exception_ptr failure;
    try {
        auto reading = storedPassword(false);
        const QString password = co_await reading;
        // A stop asked for while the password was being read ends the run here, before a transport
        // is made. The exception is handled below as a stop.
        throwIfStopRequested(stop);
        const std::unique_ptr<DestinationTransport> transport =
            m_services.transportFactory->makeDestinationTransport(profile.connectionProtocol);
        if (kind == RemoteHousekeepingKind::names) {
            auto renaming = transport->normalizeNames(
                {findings, profile, CredentialSource::known(password), language, stop});
            outcome = co_await renaming;
        } else {
            auto removing = transport->removeInterruptedUploads(
                {findings, profile, CredentialSource::known(password), language, stop});
            outcome = co_await removing;
        }
    } catch (...) {
        // Kept for later, so that success, stop and failure are all reported in one place, after
        // the test that the model still exists.
        failure = std::current_exception();
    }
    if (!self)
        co_return;

    // Without a failure the outcome is always set, since both branches of the try assign it last.
    if (!failure) {
        finishRemoteHousekeeping(kind, outcome->handledPaths, outcome->failures, isLocalTarget);
    } else if (dynamic_cast<const CancellationError*>(exceptionObject(failure))) {
        // A stop the user asked for is not an error: only the status line changes.
        setStatusDetail(localizedText(Fr::text("L’opération a été arrêtée."), language));
    } else {
        const WordedText message = userFacingErrorWords(
            failure, profile.connectionProtocol,
            isLocalTarget ? OperationContext::fileOperation : OperationContext::transfer);
        setStatusDetail(message);
        setErrorMessage(message);
    }
    // Reached after success, stop and failure alike; without it no further housekeeping could
    // start.
    setRemoteHousekeeping(std::nullopt);
}

// A run can succeed in part, so the handled paths and the failures are treated separately. Items
// that failed stay in the proposal and can be tried again.
void AppModel::finishRemoteHousekeeping(RemoteHousekeepingKind kind, const QStringList& handled,
                                        const FailuresByPath& failures, bool isLocalTarget) {
    // Exact spellings: of two names that differ only in their accents' encoding, only the one
    // handled leaves the proposal.
    RemoteFindingsProposal proposal = m_remoteFindings;
    // Refers into the copy, so only the list of this kind shrinks before the whole proposal is set
    // again.
    std::vector<RemoteFinding>& list =
        kind == RemoteHousekeepingKind::names ? proposal.names : proposal.interruptedUploads;
    std::erase_if(
        list, [&](const RemoteFinding& finding) { return handled.contains(finding.relativePath); });
    setRemoteFindings(std::move(proposal));

    if (kind == RemoteHousekeepingKind::names && !handled.isEmpty()) {
        // The plan names the destination's items by their former names.
        setChanges({});
        // Progress and phase go with the emptied plan, so nothing still refers to it and a new
        // analysis has to come first. If no name was renamed, the plan stays valid and is kept.
        resetProgress();
        setPhase(AppPhase::Kind::ready);
    }
    // Counts only what was handled: with 3 uploads removed and 2 failed, the status says 3 and the
    // error message lists the other 2.
    setStatusDetail(housekeepingResultText(kind, handled.size(), isLocalTarget, m_appLanguage));

    if (failures.isEmpty())
        return;
    QStringList paths = failures.keys();
    // Sorted so that the message lists the paths in a fixed order, one line for each path with its
    // reason.
    std::sort(paths.begin(), paths.end(), unicode::canonicalLess);
    QStringList lines;
    for (const QString& path : paths)
        lines << path + QStringLiteral(" : ") + failures.value(path);
    setErrorMessage(lines.join(u'\n'));
}

} // namespace vistrel
