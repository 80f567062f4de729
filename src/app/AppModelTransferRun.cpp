// The transfer of a confirmed plan: its start, the run through the destination, the manifest
// of verified files, the end states and the history record.
#include "app/AppModel.h"
#include "app/SourceBookmark.h"
#include "core/Cancellation.h"
#include "core/LocalizedText.h"
#include "core/MemoryUse.h"
#include "core/Unicode.h"
#include "engine/DeploymentState.h"
#include "engine/TransferEventHandling.h"
#include "model/ErrorChain.h"
#include "model/ErrorMessages.h"
#include "model/LocalDestinationError.h"

#include <QPointer>
#include <QSet>

#include <algorithm>

namespace vistrel {

namespace {

// The transports call back on the thread that awaits them, the model's; each event is applied
// before the transport goes on.
QCoro::Task<void> deliverTransferEvent(QPointer<AppModel> model, TransferEvent event) {
    if (model)
        model->handleTransferEvent(event);
    co_return;
}

} // namespace

void AppModel::startTransfer() {
    setShowTransferConfirmation(false);
    if (!canTransfer())
        return;
    if (m_operationTask)
        m_operationTask->cancel();

    const Date now = m_services.clock->now();
    setPhase(AppPhase::Kind::transferring);
    setShowsAnalysisProgress(false);
    m_transferStartedAt = now;
    switch (m_profile.connectionProtocol) {
    case RemoteProtocol::local:
        setStatusDetail(
            WordedText::key(Fr::text("Préparation de la copie vers le dossier local cible…")));
        break;
    case RemoteProtocol::ftpPlain:
        setStatusDetail(WordedText::key(Fr::text("Préparation du transfert FTP non chiffré…")));
        break;
    default:
        setStatusDetail(WordedText::key(Fr::text("Préparation du transfert sécurisé…")));
        break;
    }

    // The analysis's working memory is free by now, in the heaps of the threads that used it;
    // the transfer's lists follow.
    releaseFreedMemory();
    // Shares the plan: the model keeps it for what remains after the run.
    ChangeSelection changes = selectedPendingChanges(m_plan.shared());
    TransferProgress progress;
    progress.totalFiles = int(changes.size());
    progress.totalBytes = m_plan.selectedUploadBytes();
    progress.startedAt = now;
    setProgress(std::move(progress));
    prepareTransferResults(changes);

    // The run keeps this copy of the profile to its end: the profile may be edited meanwhile,
    // and the manifest must go to the destination the files went to.
    // The body runs once, so it hands its changes on instead of copying them.
    auto body = [this, changes = std::move(changes),
                 profile = m_profile](std::stop_token stop) mutable {
        return runTransfer(std::move(changes), std::move(profile), std::move(stop));
    };
    m_operationTask = TaskHandle::start(std::move(body));
}

void AppModel::prepareTransferResults(const ChangeSelection& changes) {
    setAutoDeploymentReport(AutoDeploymentReport(changes));
    m_transferFileResults.clear();
    m_transferFailureWords.clear();
    m_transferResultChanges = changes;
    m_transferResultStatuses.assign(changes.size(),
                                    DeploymentRecord::FileResult::Status::notTransferred);
    m_transferResultMessages.clear();
    m_transferResultRows.clear();
}

void AppModel::setTransferFileResults(std::vector<DeploymentRecord::FileResult> value) {
    m_transferFileResults = std::move(value);
    m_transferFailureWords.clear();
    m_transferResultChanges.clear();
    m_transferResultStatuses.clear();
    m_transferResultMessages.clear();
    m_transferResultRows.clear();
}

void AppModel::settleTransferFileResults() {
    const ChangeSelection& changes = m_transferResultChanges;
    if (m_transferResultStatuses.size() != changes.size())
        return;
    std::vector<DeploymentRecord::FileResult> results;
    results.reserve(changes.size());
    for (std::size_t row = 0; row < changes.size(); ++row) {
        const SyncChange& change = changes[row];
        const auto message = m_transferResultMessages.constFind(row);
        results.push_back({change.relativePath, change.action, m_transferResultStatuses[row],
                           message != m_transferResultMessages.cend()
                               ? std::optional<QString>(*message)
                               : std::nullopt});
    }
    const QHash<QString, WordedText> words = std::move(m_transferFailureWords);
    // Lets go of the plan before the model changes it, which would otherwise copy it whole.
    setTransferFileResults(std::move(results));
    m_transferFailureWords = words;
}

void AppModel::recordTransferFileResult(const QString& path, std::optional<qsizetype> reportRow,
                                        DeploymentRecord::FileResult::Status status,
                                        std::optional<QString> message) {
    const ChangeSelection& changes = m_transferResultChanges;
    if (m_transferResultStatuses.size() != changes.size() || changes.size() == 0) {
        recordFileResult(m_transferFileResults, path, status, std::move(message));
        return;
    }
    // The report's rows are the results' own, unless it was replaced meanwhile.
    std::optional<std::size_t> row;
    if (reportRow && m_autoDeploymentReport &&
        m_autoDeploymentReport->rows.size() == changes.size() &&
        changes[std::size_t(*reportRow)].relativePath ==
            m_autoDeploymentReport->rows[std::size_t(*reportRow)].change.relativePath)
        row = std::size_t(*reportRow);
    if (!row) {
        // Without the report, an index of their own; a path listed twice is settled in its
        // first row.
        if (m_transferResultRows.isEmpty()) {
            m_transferResultRows.reserve(qsizetype(changes.size()));
            for (std::size_t i = changes.size(); i-- > 0;)
                m_transferResultRows.insert(changes[i].relativePath, i);
        }
        const auto found = m_transferResultRows.constFind(path);
        if (found != m_transferResultRows.cend())
            row = *found;
    }
    // The results are built from the same changes as the events, so the spelling is normally
    // identical; an equivalent spelling still finds its file.
    for (std::size_t i = 0; !row && i < changes.size(); ++i)
        if (unicode::canonicallyEqual(changes[i].relativePath, path))
            row = i;
    if (!row)
        return;
    m_transferResultStatuses[*row] = status;
    if (message)
        m_transferResultMessages.insert(*row, std::move(*message));
    else
        m_transferResultMessages.remove(*row);
}

void AppModel::handleTransferEvent(const TransferEvent& event) {
    // The report is changed in place: copying it for every event would cost the whole plan
    // for each chunk of each file. Byte counts of a row already shown as transferring leave
    // it alone and publish nothing.
    std::optional<qsizetype> reportRow;
    if (m_autoDeploymentReport) {
        const std::optional<qsizetype> row = m_autoDeploymentReport->row(event.path());
        reportRow = row;
        const bool alreadyShown = row && event.kind() == TransferEvent::Kind::transferred &&
                                  m_autoDeploymentReport->rows[std::size_t(*row)].state ==
                                      AutoDeploymentReport::State::transferring;
        if (row && !alreadyShown && m_autoDeploymentReport->applyAt(*row, event))
            noteAutoDeploymentReportRow(*row);
    }
    using Status = DeploymentRecord::FileResult::Status;
    if (event.kind() == TransferEvent::Kind::succeeded)
        recordTransferFileResult(event.path(), reportRow, Status::successful, std::nullopt);
    else if (const auto* failed = event.as<TransferEvent::Failed>()) {
        recordTransferFileResult(failed->path, reportRow, Status::failed, failed->message);
        if (failed->words)
            m_transferFailureWords.insert(failed->message, *failed->words);
    }
    TransferProgress progress = m_progress;
    applyTransferEvent(progress, event, m_services.clock->now(), m_appLanguage);
    setProgress(std::move(progress));
}

void AppModel::noteAutoDeploymentReportRow(qsizetype row) {
    // Gathered whether or not a list follows: asking costs each event more than a flag.
    if (std::size_t(row) >= m_isChangedReportRow.size())
        m_isChangedReportRow.resize(m_autoDeploymentReport->rows.size(), 0);
    if (!m_isChangedReportRow[std::size_t(row)]) {
        m_isChangedReportRow[std::size_t(row)] = 1;
        m_changedReportRows.push_back(row);
    }
    if (m_reportRowsQueued)
        return;
    m_reportRowsQueued = true;
    QMetaObject::invokeMethod(this, &AppModel::sendAutoDeploymentReportRows, Qt::QueuedConnection);
}

void AppModel::sendAutoDeploymentReportRows() {
    m_reportRowsQueued = false;
    // Empty when the report was replaced meanwhile: its rows were other rows.
    if (m_changedReportRows.empty())
        return;
    std::vector<qsizetype> rows;
    rows.swap(m_changedReportRows);
    for (const qsizetype row : rows)
        m_isChangedReportRow[std::size_t(row)] = 0;
    Q_EMIT autoDeploymentReportRowsChanged(rows);
    Q_EMIT autoDeploymentReportChanged();
}

QCoro::Task<void> AppModel::runTransfer(ChangeSelection changes, SyncProfile profile,
                                        std::stop_token stop) {
    QPointer<AppModel> self(this);
    std::optional<DeploymentRun> run;
    std::optional<TransferOutcome> outcome;
    // The plan is shared and never changed: what the manifest records of each change is read
    // from it after the run, not copied out before.
    ChangeSelection transferred = changes;
    std::exception_ptr failure;
    try {
        // What the run takes from the model is taken before the keyring is awaited.
        const ProtectionPolicy protection = protectionPolicy();
        const AppLanguage language = m_appLanguage;
        auto reading = storedPassword(false);
        run.emplace(profile, co_await reading);
        throwIfStopRequested(stop);
        auto resolving = SourceBookmark::resolveSourceFolder(*m_services.localIO, profile,
                                                             m_services.folderBookmarks, stop);
        const QString source = co_await resolving;
        if (!self)
            co_return;
        const std::unique_ptr<DestinationTransport> transport =
            m_services.transportFactory->makeDestinationTransport(profile.connectionProtocol);
        TransferEventHandler report = [self](TransferEvent event) {
            return deliverTransferEvent(self, std::move(event));
        };
        auto applying = transport->applyChanges({std::move(changes), source, profile,
                                                 CredentialSource::known(run->password), protection,
                                                 language, std::move(report), stop});
        outcome = co_await applying;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    // The transport's working memory (its listings of the target's folders, its per-file
    // texts) is free by now, in the heaps of the threads that used it; its pages go back
    // before the manifest and the record are built, which would otherwise come on top.
    releaseFreedMemory();

    if (!failure) {
        if (outcome->interruptionWords) {
            showConnectionError(*outcome->interruptionWords, outcome->targetUnavailable);
            setErrorMessage(*outcome->interruptionWords);
        } else if (outcome->interruptionMessage) {
            showConnectionError(*outcome->interruptionMessage, outcome->targetUnavailable);
            setErrorMessage(outcome->interruptionMessage);
        }
        try {
            auto updating = updateManifest(*run, *outcome, std::move(transferred));
            co_await updating;
        } catch (...) {
            failure = std::current_exception();
        }
        if (!self)
            co_return;
    }

    settleTransferFileResults();
    if (!failure) {
        auto completing = completeTransfer(std::move(*outcome), std::move(profile));
        co_await completing;
    } else if (isCancellation(failure)) {
        auto stopping = stopTransfer(std::move(profile));
        co_await stopping;
    } else {
        auto failing = failTransfer(failure, std::move(profile));
        co_await failing;
    }
}

QCoro::Task<void> AppModel::updateManifest(DeploymentRun run, TransferOutcome outcome,
                                           ChangeSelection changes) {
    const std::shared_ptr<ManifestStore> store = m_services.manifestStore;
    const std::shared_ptr<WorkerPool> workers = m_services.workers;
    // A file is placed only by a change that succeeded, so the successes are looked up only
    // for deletions: a set of every success is some 5 MB at 100,000 files, held while the
    // manifest is written, at the run's highest memory.
    const bool deletes = std::any_of(changes.begin(), changes.end(), [](const SyncChange& change) {
        return change.action == ChangeAction::delete_;
    });
    QSet<QString> succeeded;
    if (deletes) {
        for (const QString& path : outcome.transferredPaths)
            succeeded.insert(unicode::nfc(path));
    }
    // Applied to the manifest as it stands on disk, under its lock: another process deploying
    // to the same destination meanwhile keeps its entries. Only a missing manifest counts as
    // empty; one that exists but cannot be read is not replaced by this run's few entries, or
    // every other verified file would lose its record. The placed files' entries are made
    // from their changes as the file is written, in the file's order.
    auto record = [store, profile = run.profile, succeeded = std::move(succeeded),
                   changes = std::move(changes), placed = std::move(outcome.placed),
                   now = m_services.clock->now()] {
        ManifestStore::Recording recording;
        std::vector<const SyncChange*> placedChanges;
        placedChanges.reserve(changes.size());
        for (const SyncChange& change : changes) {
            if (change.action == ChangeAction::delete_) {
                QString key = unicode::nfc(change.relativePath);
                if (succeeded.contains(key))
                    recording.removedKeys.push_back(std::move(key));
                continue;
            }
            if (change.local && change.local->sha256 &&
                placed.contains(unicode::nfc(change.relativePath)))
                placedChanges.push_back(&change);
        }
        std::sort(placedChanges.begin(), placedChanges.end(),
                  [](const SyncChange* a, const SyncChange* b) {
                      return a->relativePath < b->relativePath;
                  });
        recording.placed.count = placedChanges.size();
        recording.placed.entryAt = [&](std::size_t index) {
            const SyncChange& change = *placedChanges[index];
            const PlacedFile& file = *placed.constFind(unicode::nfc(change.relativePath));
            return ManifestEntry{change.relativePath, *change.local->sha256, file.size,
                                 file.modifiedAt, now};
        };
        store->record(profile, recording);
    };
    co_await workers->run(std::move(record));
}

QCoro::Task<void> AppModel::completeTransfer(TransferOutcome outcome, SyncProfile profile) {
    TransferProgress progress = m_progress;
    progress.finishedAt = m_services.clock->now();
    setProgress(std::move(progress));

    QSet<QString> succeeded;
    for (const QString& path : outcome.transferredPaths)
        succeeded.insert(unicode::nfc(path));
    // What was done leaves the plan by rows: the lists keep the failures where they stand.
    removeChanges(m_plan.rangesWhere([&](const SyncChange& change) {
        return succeeded.contains(unicode::nfc(change.relativePath));
    }));

    const qsizetype failures = outcome.failures.size();
    DeploymentRecord::Outcome code = DeploymentRecord::Outcome::successful;
    if (failures > 0) {
        setStatusDetail(localizedText(Fr::text("Transfert terminé avec %1 échec(s). Seuls ces "
                                               "échecs restent sélectionnés."),
                                      m_appLanguage)
                            .arg(failures));
        setPhase(AppPhase::Kind::partialFailure);
        code = DeploymentRecord::Outcome::partial;
    } else {
        setStatusDetail(
            WordedText::key(Fr::text("Tous les fichiers ont été transférés et vérifiés.")));
        setPhase(AppPhase::Kind::completed);
    }
    auto recording = recordDeployment(code, std::move(profile));
    co_await recording;
}

QCoro::Task<void> AppModel::stopTransfer(SyncProfile profile) {
    TransferProgress progress = m_progress;
    progress.finishedAt = m_services.clock->now();
    setProgress(std::move(progress));
    setChanges({});
    setExcludedItems({});
    setRemoteFindings({});
    setPhase(AppPhase::Kind::cancelled);
    setStatusDetail(WordedText::key(
        Fr::text("Transfert arrêté proprement. Relancez une analyse avant de reprendre.")));
    auto recording = recordDeployment(DeploymentRecord::Outcome::stopped, std::move(profile));
    co_await recording;
}

QCoro::Task<void> AppModel::failTransfer(std::exception_ptr error, SyncProfile profile) {
    const WordedText message =
        userFacingErrorWords(error, profile.connectionProtocol, OperationContext::transfer);
    if (classifyTransportError(error))
        showConnectionError(message, isLocalTargetFailure(error));
    TransferProgress progress = m_progress;
    progress.finishedAt = m_services.clock->now();
    setProgress(std::move(progress));
    setPhase(AppPhase::failed(message.in(m_appLanguage)));
    setStatusDetail(message);
    setErrorMessage(message);
    auto recording = recordDeployment(DeploymentRecord::Outcome::failed, std::move(profile));
    co_await recording;
}

} // namespace vistrel
