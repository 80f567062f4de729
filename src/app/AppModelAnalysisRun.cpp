// The analysis run: both scans, the plan, what the scans found besides it and the manifest of
// verified files, ending with the plan published or with the transfer chained.
#include "app/AnalysisStages.h"
#include "app/AppModel.h"
#include "app/SourceBookmark.h"
#include "core/Cancellation.h"
#include "core/LocalizedText.h"
#include "core/MemoryUse.h"
#include "core/ResumeContext.h"
#include "core/TaskHandle.h"
#include "core/Unicode.h"
#include "engine/AutoDeploymentAction.h"
#include "engine/ManifestStore.h"
#include "model/ErrorChain.h"
#include "model/ErrorMessages.h"

#include <QDir>
#include <QPointer>

#include <algorithm>

namespace vistrel {

namespace {

// The model went away while the run waited: nothing is left to update.
void ensureModel(const QPointer<AppModel>& model) {
    if (!model)
        throw CancellationError();
}

// The scan's handlers may be called from a transport's own threads; the model lives on the
// main thread.
QCoro::Task<void> showScanStatus(QPointer<AppModel> model, LocalizableText status) {
    co_await resumeOnMainThread();
    if (model)
        model->showStatusDetail(WordedText::of(
            [status = std::move(status)](AppLanguage language, const TranslationTables& tables) {
                return status.in(language, tables);
            }));
}

QCoro::Task<void> reportScanEvent(QPointer<AppModel> model, AnalysisEvent event) {
    co_await resumeOnMainThread();
    if (model)
        model->applyAnalysisEvent(event);
}

// The outcome of reading the manifest, kept until the run asks for it.
struct ManifestLoad {
    ManifestStore::Known manifest;
    std::exception_ptr error;
};

// The entries of `table` whose path `texts` spells exactly the same take its text, as key and
// as path: every scan and the manifest spell each path in a text of their own, and at many
// thousand files those copies are a large part of what the analysis holds while it plans.
// Equal texts hash and compare the same, so the table stays as it was. A table shared with
// another holder is left as it is, since changing it would copy it whole.
template <class Entry, class Texts>
void shareTextsOfEqualPaths(QHash<QString, Entry>& table, const Texts& texts) {
    if (!table.isDetached())
        return;
    for (auto entry = table.begin(); entry != table.end(); ++entry) {
        const QString* path = texts(entry.key());
        if (!path)
            continue;
        if (entry->relativePath == *path)
            entry->relativePath = *path;
        // A key is never changed in place by QHash itself; an equal text keeps the table's
        // order and hashes intact.
        if (entry.key() == *path)
            const_cast<QString&>(entry.key()) = *path;
    }
}

// The source's spelling of the path under NFC key `key`, when the source holds it.
auto analysisSourceTexts(const SnapshotsByPath& local) {
    return [&local](const QString& key) -> const QString* {
        const auto found = local.constFind(key);
        return found != local.cend() ? &found->relativePath : nullptr;
    };
}

} // namespace

void AppModel::applyAnalysisEvent(const AnalysisEvent& event) {
    if (m_phase.kind() != AppPhase::Kind::analyzing)
        return;
    AnalysisProgress progress = m_analysisProgress;
    progress.apply(event);
    setAnalysisProgress(std::move(progress));
}

QString AppModel::analysisSummary(const std::vector<SyncChange>& changes) const {
    return localizedText(Fr::text("Analyse terminée • %1 ajout(s), %2 modification(s), "
                                  "%3 suppression(s), %4 protégé(s)"),
                         m_appLanguage)
        .arg(QString::number(countAdditions(changes)), QString::number(countModifications(changes)),
             QString::number(countDeletions(changes)), QString::number(countProtected(changes)));
}

QCoro::Task<void> AppModel::runAnalysis(DeploymentRun run, ProtectionPolicy protection,
                                        std::shared_ptr<ExcludedItemsRecorder> excluded,
                                        std::shared_ptr<RemoteFindingsRecorder> findings,
                                        bool transferAfter, std::stop_token stop) {
    QPointer<AppModel> self(this);
    std::exception_ptr failure;
    try {
        // A destination this version does not have says so before the keyring is asked.
        m_services.transportFactory->checkAvailable(run.profile.connectionProtocol);
        // Asked for before any other wait, while the edited profile is still the one captured.
        auto reading = storedPassword(false);
        run.password = co_await reading;
        auto stages = runAnalysisStages(run, std::move(protection), std::move(excluded),
                                        std::move(findings), transferAfter, std::move(stop));
        co_await stages;
    } catch (...) {
        failure = std::current_exception();
    }
    if (self && failure)
        failAnalysis(failure, run);
}

QCoro::Task<void> AppModel::runAnalysisStages(DeploymentRun run, ProtectionPolicy protection,
                                              std::shared_ptr<ExcludedItemsRecorder> excluded,
                                              std::shared_ptr<RemoteFindingsRecorder> findings,
                                              bool transferAfter, std::stop_token stop) {
    QPointer<AppModel> self(this);
    auto resolving = SourceBookmark::resolveSourceFolder(*m_services.localIO, run.profile,
                                                         m_services.folderBookmarks, stop);
    const QString sourceFolder = co_await resolving;
    ensureModel(self);
    const ExclusionPolicy exclusion(run.profile.exclusionRules);

    throwIfStopRequested(stop);
    // Built before anything starts, so a transport that cannot be made leaves nothing running.
    std::unique_ptr<DestinationTransport> transport =
        m_services.transportFactory->makeDestinationTransport(run.profile.connectionProtocol);
    // The manifest is read while the source is scanned: neither needs the other, and a large
    // manifest would otherwise add its reading to every analysis.
    const std::shared_ptr<ManifestStore> store = m_services.manifestStore;
    const auto manifestLoad = std::make_shared<ManifestLoad>();
    TaskHandle::Body readManifest = [manifestLoad, store, workers = m_services.workers,
                                     profile = run.profile](std::stop_token) -> QCoro::Task<void> {
        auto load = [store, profile] { return store->loadKnown(profile); };
        auto reading = workers->run(std::move(load));
        try {
            manifestLoad->manifest = co_await reading;
        } catch (...) {
            manifestLoad->error = std::current_exception();
        }
    };
    const std::shared_ptr<TaskHandle> loading = TaskHandle::start(std::move(readManifest));
    auto sourceScan = scanSource(sourceFolder, exclusion, excluded, protection, stop);
    // A transport that can read the destination while the source is scanned starts now; the
    // destination scan below reports what it read as if it had read it then.
    // Read before the run started; one source serves the reading ahead and the scan.
    const std::shared_ptr<CredentialSource> credentials = CredentialSource::known(run.password);
    const std::shared_ptr<TaskHandle> readingAhead = transport->readAhead(
        {run.profile, credentials, sourceFolder, protection, exclusion, excluded, findings, stop});

    SnapshotsByPath local;
    ManifestStore::Known manifest;
    std::exception_ptr failure;
    try {
        local = co_await sourceScan;
        ensureModel(self);
        // The scan's working memory (its walk's listings and its hashing queue) is free now,
        // while the destination is still being read.
        releaseFreedMemory();
        // A scan that ended before it noticed the stop leaves nothing worth reading the
        // destination for.
        throwIfStopRequested(stop);
        // A manifest that exists but cannot be read fails the analysis: starting from an
        // empty one would make the save below write over the record of every verified file.
        auto loaded = loading->wait();
        co_await loaded;
        ensureModel(self);
        if (manifestLoad->error)
            std::rethrow_exception(manifestLoad->error);
        manifest = std::move(manifestLoad->manifest);
        shareTextsOfEqualPaths(manifest.entries, analysisSourceTexts(local));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Nothing the run started outlives it.
        if (readingAhead) {
            readingAhead->cancel();
            auto ended = readingAhead->wait();
            co_await ended;
        }
        auto loadEnded = loading->wait();
        co_await loadEnded;
        std::rethrow_exception(failure);
    }

    setStatusDetail(destinationReadingStatus(run.isLocalTarget()));
    SnapshotsByPath remote;
    {
        ScanStatusHandler status = [self](LocalizableText text) {
            return showScanStatus(self, std::move(text));
        };
        AnalysisEventHandler progress = [self](AnalysisEvent event) {
            return reportScanEvent(self, std::move(event));
        };
        auto destinationScan = transport->scanDestination(
            {run.profile, credentials, local, manifest.entries, protection, exclusion, excluded,
             findings, std::move(status), std::move(progress), stop});
        remote = co_await destinationScan;
    }
    transport.reset();
    // A task resumes its awaiter from inside its own last step, so the scan's frame, with its
    // shares of the source snapshots and of the manifest, would live until this run next
    // waits: the save below would then copy the whole manifest when it changes it.
    co_await nextTurn();
    ensureModel(self);
    shareTextsOfEqualPaths(remote, analysisSourceTexts(local));

    // The scans' working memory is free now, spread over the heaps of the threads that used
    // it; the plan about to be made is the analysis's largest block.
    releaseFreedMemory();
    // The scans go as the plan is made, which would otherwise hold them beside it until the
    // run ends; the plan's texts are its own, made on this thread, not shares of those the
    // scans made on theirs. The manifest as read goes to the save, which reads the file again
    // only when it changed meanwhile.
    std::vector<SyncChange> plan =
        m_planner.planTaking({.local = std::move(local),
                              .remote = std::move(remote),
                              .manifest = manifest.entries,
                              .policy = protection,
                              .serverFolderSpellings = findings->serverFolderSpellings(),
                              .destination = {.isLocalTarget = run.isLocalTarget(),
                                              .namesIgnoreCase = findings->namesIgnoreCase()}});
    // What the plan left behind goes back before the manifest is saved on a worker whose heap
    // could not reuse it.
    releaseFreedMemory();
    std::vector<ManifestEntry> verified = verifiedAgain(plan, m_services.clock->now());
    std::vector<ExcludedItem> excludedItems = excluded->items(unicode::systemOrderingLocale());
    std::vector<RemoteFinding> renamable =
        renamableNames(findings->decomposedFindings(), plan, excludedItems, protection);
    setChanges(applyAutoDeploymentAction(std::move(plan), run.profile.autoRemoteConflictPolicy));
    setExcludedItems(std::move(excludedItems));
    setRemoteFindings(RemoteFindingsProposal{
        std::move(renamable), removableInterruptedUploads(findings->interruptedFindings(),
                                                          m_services.clock->now(), protection)});
    setConnectionState(ConnectionState::Kind::trusted);
    setStatusDetail(analysisSummary(m_plan.changes()));

    // Refreshed as it stands on disk now: another process may have recorded its own
    // transfers to this destination since the load.
    auto save = [store, verified = std::move(verified), profile = run.profile,
                 known = std::move(manifest)]() mutable {
        store->update(profile, std::move(known), [&](ManifestEntriesByPath& manifest) {
            for (const ManifestEntry& entry : verified)
                manifest.insert(unicode::nfc(entry.relativePath), entry);
        });
    };
    auto saving = m_services.workers->run(std::move(save));
    co_await saving;
    ensureModel(self);

    throwIfStopRequested(stop);
    setPhase(AppPhase::Kind::awaitingConfirmation);
    const AnalysisEndInputs figures{.progress = m_analysisProgress,
                                    .totals = m_progress,
                                    .pendingChanges = m_plan.selectedPendingCount(),
                                    .uploadBytes = m_plan.selectedUploadBytes(),
                                    .conflicts = qsizetype(m_plan.conflictPositions().size()),
                                    .now = m_services.clock->now(),
                                    .isLocalTarget = run.isLocalTarget(),
                                    .transferAfter = transferAfter,
                                    .notificationsEnabled =
                                        m_settings->transferNotificationsEnabled()};
    AnalysisEnd end = analysisEnd(figures);
    setAnalysisProgress(std::move(end.progress));
    setProgress(std::move(end.totals));
    if (end.conflictStatus)
        setStatusDetail(*end.conflictStatus);
    switch (end.next) {
    case AnalysisEnd::Next::startTransfer:
        startTransfer();
        break;
    case AnalysisEnd::Next::notifyFinished:
        postAnalysisFinishedNotification(m_analysisProgress.localFiles +
                                             m_analysisProgress.remoteFiles,
                                         figures.pendingChanges, figures.conflicts);
        break;
    case AnalysisEnd::Next::awaitConfirmation:
        break;
    }
}

QCoro::Task<SnapshotsByPath> AppModel::scanSource(QString sourceFolder, ExclusionPolicy exclusion,
                                                  std::shared_ptr<ExcludedItemsRecorder> excluded,
                                                  ProtectionPolicy protection,
                                                  std::stop_token stop) {
    // The scan posts its events to the main thread in the order it reports them and does not
    // wait for them, so a model that is busy or gone never holds it up. They go through the
    // context the scan's own end comes back through, so all of them are delivered before the
    // run resumes.
    QPointer<AppModel> self(this);
    SourceScanner::Progress report = [home = ResumeContext::mainThread(),
                                      self](const AnalysisEvent& event) {
        home.post([self, event] {
            if (self)
                self->applyAnalysisEvent(event);
        });
    };
    auto scan = [scanner = m_services.sourceScanner, sourceFolder, exclusion, excluded, protection,
                 report, stop] {
        return scanner->scan(sourceFolder, exclusion, excluded.get(), protection, report, stop);
    };
    auto scanning = m_services.workers->run(std::move(scan));
    SnapshotsByPath local = co_await scanning;
    co_return local;
}

void AppModel::failAnalysis(const std::exception_ptr& error, const DeploymentRun& run) {
    AnalysisProgress finished = m_analysisProgress;
    finished.finishedAt = m_services.clock->now();
    const AnalysisFailure failure = analysisFailure(error, run.profile.connectionProtocol,
                                                    m_settings->transferNotificationsEnabled());
    if (failure.cancelled) {
        setAnalysisProgress(std::move(finished));
        setPhase(AppPhase::Kind::cancelled);
        setStatusDetail(failure.message);
        return;
    }
    if (failure.showsConnectionError)
        showConnectionError(failure.message, failure.targetFailed);
    setPhase(AppPhase::failed(failure.message.in(m_appLanguage)));
    setStatusDetail(failure.message);
    setErrorMessage(failure.message);
    setAnalysisProgress(std::move(finished));
    if (failure.notifies)
        postAnalysisFailureNotification();
}

void AppModel::postAnalysisFinishedNotification(qint64 examinedFiles, qsizetype changesToTransfer,
                                                qsizetype conflictingChanges) {
    auto posting = postNotification(TransferNotificationContent::analysisFinished(
        m_appLanguage, examinedFiles, changesToTransfer, conflictingChanges));
    Q_UNUSED(posting) // runs to its end on its own
}

void AppModel::postAnalysisFailureNotification() {
    auto posting = postNotification(TransferNotificationContent::failure(
        m_appLanguage, TransferNotificationContent::FailedOperation::analysis));
    Q_UNUSED(posting) // runs to its end on its own
}

} // namespace vistrel
