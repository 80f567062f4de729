#include "transport/common/ParallelTransferRun.h"

#include "core/BoundedParallel.h"
#include "core/LocalizedText.h"
#include "core/Unicode.h"
#include "model/ErrorMessages.h"
#include "model/LocalDestinationError.h"

#include <algorithm>
#include <memory>

namespace vistrel {

namespace {

bool meansTargetUnavailable(const std::exception_ptr& error) {
    const LocalDestinationError* local = findLocalDestinationError(error);
    if (!local)
        return false;
    return local->errorCase() == LocalDestinationError::Case::volumeUnavailable ||
           local->errorCase() == LocalDestinationError::Case::targetAuthorizationExpired;
}

struct Phase {
    ParallelTransferRun* run = nullptr;
    std::vector<TransferWorkItem> items;
    TransferChangeWork work;
    std::size_t firstNotStarted = 0;
};

} // namespace

void ParallelTransferRun::record(const Result& result) {
    if (const auto* succeeded = std::get_if<Succeeded>(&result)) {
        successes.push_back({succeeded->index, succeeded->path});
        if (succeeded->snapshot)
            snapshots.insert(unicode::nfc(succeeded->path), *succeeded->snapshot);
    } else if (const auto* failed = std::get_if<Failed>(&result)) {
        failures.insert(unicode::nfc(failed->path), failed->message);
        if (classifyTransportError(failed->error))
            recordConnectionFailure(failed->error);
        else if (failed->isUpload)
            uploadFailed = true;
    }
}

void ParallelTransferRun::recordConnectionFailure(std::exception_ptr error) {
    if (!connectionFailure)
        connectionFailure = std::move(error);
}

TransferOutcome ParallelTransferRun::outcome() const {
    std::vector<Success> ordered = successes;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Success& a, const Success& b) { return a.index < b.index; });
    TransferOutcome result;
    result.transferredPaths.reserve(qsizetype(ordered.size()));
    for (const Success& success : ordered)
        result.transferredPaths.append(success.path);
    result.failures = failures;
    result.snapshots = snapshots;
    return result;
}

QCoro::Task<void> runTransferPhase(ParallelTransferRun& run, std::vector<TransferWorkItem> items,
                                   std::size_t concurrency, TransferChangeWork work,
                                   std::stop_token stop) {
    auto phase = std::make_shared<Phase>();
    phase->run = &run;
    phase->items = std::move(items);
    phase->work = std::move(work);
    phase->firstNotStarted = phase->items.size();

    // Each lane of the bounded helper takes the next item only once its previous one has been
    // folded in, so a stored connection failure is seen before anything else starts. Indices
    // are taken in order and a failure is never cleared, so the items skipped form the tail.
    std::function<QCoro::Task<void>(std::size_t, std::stop_token)> job =
        [phase](std::size_t index, std::stop_token token) -> QCoro::Task<void> {
        if (phase->run->connectionFailure) {
            phase->firstNotStarted = std::min(phase->firstNotStarted, index);
            co_return;
        }
        auto running = phase->work(phase->items[index], std::move(token));
        const ParallelTransferRun::Result result = co_await running;
        phase->run->record(result);
    };
    auto lanes = forEachBounded(concurrency, phase->items.size(), std::move(job), std::move(stop));
    co_await lanes;

    for (std::size_t i = phase->firstNotStarted; i < phase->items.size(); ++i)
        run.notStarted.push_back(phase->items[i].change);
}

QCoro::Task<TransferOutcome> finishTransferRun(ParallelTransferRun run, RemoteProtocol protocol,
                                               AppLanguage language, TransferEventHandler report) {
    TransferOutcome outcome = run.outcome();
    // Any stored failure stopped the run, recognised by the classification or not: the
    // changes it kept from starting must read as failed, never as a quiet success.
    if (!run.connectionFailure)
        co_return outcome;
    const QString message = userFacingErrorMessage(run.connectionFailure, protocol,
                                                   OperationContext::transfer, language);
    for (const SyncChange& change : run.notStarted) {
        outcome.failures.insert(unicode::nfc(change.relativePath), message);
        if (report) {
            auto reporting = report(TransferEvent::failed(change.relativePath, message));
            co_await reporting;
        }
    }
    outcome.interruptionMessage = message;
    outcome.targetUnavailable = meansTargetUnavailable(run.connectionFailure);
    co_return outcome;
}

QCoro::Task<TransferOutcome> runParallelTransfer(std::vector<SyncChange> pending,
                                                 ParallelTransferSettings settings,
                                                 TransferChangeWork work, std::stop_token stop) {
    sortInApplicationOrder(pending);
    // Each list sized once, and the emptied changes let go: with 100,000 changes, growing the
    // lists and keeping the moved-from ones would hold the plan up to three times over.
    const auto deletionCount =
        std::size_t(std::count_if(pending.cbegin(), pending.cend(), [](const SyncChange& change) {
            return change.action == ChangeAction::delete_;
        }));
    std::vector<TransferWorkItem> others;
    std::vector<TransferWorkItem> deletions;
    others.reserve(pending.size() - deletionCount);
    deletions.reserve(deletionCount);
    for (std::size_t i = 0; i < pending.size(); ++i) {
        auto& target = pending[i].action == ChangeAction::delete_ ? deletions : others;
        target.push_back({qint64(i), std::move(pending[i])});
    }
    pending = {};

    ParallelTransferRun run;
    auto firstPhase = runTransferPhase(run, std::move(others), settings.concurrency, work, stop);
    co_await firstPhase;

    if (run.connectionFailure) {
        for (TransferWorkItem& item : deletions)
            run.notStarted.push_back(std::move(item.change));
    } else if (run.uploadFailed) {
        for (const TransferWorkItem& item : deletions) {
            const QString& path = item.change.relativePath;
            run.failures.insert(unicode::nfc(path), settings.skippedDeletionMessage);
            if (settings.report) {
                auto reporting =
                    settings.report(TransferEvent::failed(path, settings.skippedDeletionMessage));
                co_await reporting;
            }
        }
        co_return run.outcome();
    } else {
        auto secondPhase =
            runTransferPhase(run, std::move(deletions), settings.concurrency, work, stop);
        co_await secondPhase;
    }

    auto finishing = finishTransferRun(std::move(run), settings.protocol, settings.language,
                                       std::move(settings.report));
    co_return co_await finishing;
}

QString skippedServerDeletionMessage(AppLanguage language) {
    return localizedText(Fr::text("Suppression ignorée car un envoi précédent a échoué."),
                         language);
}

} // namespace vistrel
