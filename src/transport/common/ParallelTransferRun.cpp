#include "transport/common/ParallelTransferRun.h"

#include "core/BoundedParallel.h"
#include "core/Cancellation.h"
#include "core/LocalizedText.h"
#include "core/Unicode.h"
#include "model/ErrorChain.h"
#include "model/ErrorMessages.h"
#include "model/LocalDestinationError.h"
#include "model/ManualTransferError.h"
#include "model/TransferRequestValidation.h"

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

// The items of one phase, handed out one at a time: `take` gives the work the item at a
// position and lets go of it there, `leave` gives up an item that never started.
struct Phase {
    ParallelTransferRun* run = nullptr;
    std::size_t count = 0;
    std::function<TransferWorkItem(std::size_t)> take;
    std::function<SyncChange(std::size_t)> leave;
    TransferChangeWork work;
    std::size_t firstNotStarted = 0;
    const QLoggingCategory* log = nullptr;
    std::shared_ptr<TransferPlaces> places;
};

void logResult(const QLoggingCategory& log, const QString& path, ChangeAction action,
               const ParallelTransferRun::Result& result) {
    if (std::holds_alternative<ParallelTransferRun::Succeeded>(result))
        qCDebug(log).noquote() << (action == ChangeAction::delete_ ? "removed" : "placed") << path;
    else if (const auto* failed = std::get_if<ParallelTransferRun::Failed>(&result))
        qCWarning(log).noquote() << path << "failed:"
                                 << (failed->error ? errorChainText(failed->error)
                                                   : failed->message);
    else
        qCDebug(log).noquote() << "skipped" << path << "(nothing to do on the destination)";
}

QCoro::Task<void> runPhase(std::shared_ptr<Phase> phase, std::size_t concurrency,
                           std::stop_token stop) {
    phase->firstNotStarted = phase->count;
    // Each lane of the bounded helper takes the next item only once its previous one has been
    // folded in, so a stored connection failure is seen before anything else starts. Indices
    // are taken in order and a failure is never cleared, so the items skipped form the tail.
    std::function<QCoro::Task<void>(std::size_t, std::stop_token)> job =
        [phase](std::size_t index, std::stop_token token) -> QCoro::Task<void> {
        // Places are given in the order the lanes took their indices, so the changes that
        // never start still form the tail.
        TransferPlaces* places = phase->places.get();
        if (places) {
            auto taking = places->take();
            co_await taking;
            // Stopped while it waited: the phase ends stopped, as a change started now would.
            if (token.stop_requested()) {
                places->release();
                throw CancellationError();
            }
        }
        if (phase->run->connectionFailure) {
            phase->firstNotStarted = std::min(phase->firstNotStarted, index);
            if (places)
                places->release();
            co_return;
        }
        TransferWorkItem item = phase->take(index);
        const qint64 planIndex = item.index;
        if (places)
            places->hold(planIndex);
        const QString path = item.change.relativePath;
        const ChangeAction action = item.change.action;
        std::exception_ptr failure;
        std::optional<ParallelTransferRun::Result> result;
        try {
            auto running = phase->work(std::move(item), std::move(token));
            result.emplace(co_await running);
        } catch (...) {
            failure = std::current_exception();
        }
        // Folded in before the place passes on: the change that takes it must see a connection
        // failure of this one.
        if (result) {
            if (phase->log)
                logResult(*phase->log, path, action, *result);
            phase->run->record(*result);
        }
        if (places)
            places->handBack(planIndex);
        if (failure)
            std::rethrow_exception(failure);
    };
    const std::size_t lanes = phase->places ? phase->places->lanes() : concurrency;
    auto running = forEachBounded(lanes, phase->count, std::move(job), std::move(stop));
    co_await running;

    for (std::size_t i = phase->firstNotStarted; i < phase->count; ++i)
        phase->run->notStarted.push_back(phase->leave(i));
}

} // namespace

void ParallelTransferRun::record(const Result& result) {
    if (const auto* succeeded = std::get_if<Succeeded>(&result)) {
        successes.push_back({succeeded->index, succeeded->path});
        if (succeeded->snapshot)
            placed.insert(unicode::nfc(succeeded->path),
                          {succeeded->snapshot->size, succeeded->snapshot->modifiedAt});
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
    result.placed = placed;
    return result;
}

QCoro::Task<void> runTransferPhase(ParallelTransferRun& run, std::vector<TransferWorkItem> items,
                                   std::size_t concurrency, TransferChangeWork work,
                                   std::stop_token stop, std::shared_ptr<TransferPlaces> places) {
    auto held = std::make_shared<std::vector<TransferWorkItem>>(std::move(items));
    auto phase = std::make_shared<Phase>();
    phase->run = &run;
    phase->count = held->size();
    phase->take = [held](std::size_t i) { return std::move((*held)[i]); };
    phase->leave = [held](std::size_t i) { return std::move((*held)[i].change); };
    phase->work = std::move(work);
    phase->places = std::move(places);
    auto running = runPhase(std::move(phase), concurrency, std::move(stop));
    co_await running;
}

QCoro::Task<TransferOutcome> finishTransferRun(ParallelTransferRun run, RemoteProtocol protocol,
                                               AppLanguage language, TransferEventHandler report) {
    TransferOutcome outcome = run.outcome();
    // Any stored failure stopped the run, recognised by the classification or not: the
    // changes it kept from starting must read as failed, never as a quiet success.
    if (!run.connectionFailure)
        co_return outcome;
    const WordedText words =
        userFacingErrorWords(run.connectionFailure, protocol, OperationContext::transfer);
    const QString message = words.in(language);
    for (const SyncChange& change : run.notStarted) {
        outcome.failures.insert(unicode::nfc(change.relativePath), message);
        if (report) {
            auto reporting = report(TransferEvent::failed(change.relativePath, words, language));
            co_await reporting;
        }
    }
    outcome.interruptionMessage = message;
    outcome.interruptionWords = words;
    outcome.targetUnavailable = meansTargetUnavailable(run.connectionFailure);
    co_return outcome;
}

QCoro::Task<TransferOutcome> runParallelTransfer(ChangeSelection pending,
                                                 ParallelTransferSettings settings,
                                                 TransferChangeWork work, std::stop_token stop) {
    sortInApplicationOrder(pending);
    // The deletions close the application order. Both phases take their changes from this one
    // selection, each change copied for its work as it starts and let go when it ends: the
    // plan itself is shared with the caller, and a list per phase would hold it again.
    const auto changes = std::make_shared<ChangeSelection>(std::move(pending));
    const auto firstDeletion =
        std::size_t(std::find_if(changes->begin(), changes->end(),
                                 [](const SyncChange& change) {
                                     return change.action == ChangeAction::delete_;
                                 }) -
                    changes->begin());
    const auto phaseOver = [&changes, &work, &settings](ParallelTransferRun& run, std::size_t first,
                                                        std::size_t end) {
        auto phase = std::make_shared<Phase>();
        phase->run = &run;
        phase->count = end - first;
        phase->take = [changes, first](std::size_t i) {
            return TransferWorkItem{qint64(first + i), (*changes)[first + i]};
        };
        phase->leave = [changes, first](std::size_t i) { return (*changes)[first + i]; };
        phase->work = work;
        phase->log = settings.log;
        phase->places = settings.places;
        return phase;
    };

    ParallelTransferRun run;
    // Sized once: grown by doubling, each list would leave its earlier copies behind as holes.
    run.successes.reserve(changes->size());
    run.placed.reserve(qsizetype(firstDeletion));
    auto firstPhase = runPhase(phaseOver(run, 0, firstDeletion), settings.concurrency, stop);
    co_await firstPhase;

    if (run.connectionFailure) {
        for (std::size_t i = firstDeletion; i < changes->size(); ++i)
            run.notStarted.push_back((*changes)[i]);
    } else if (run.uploadFailed) {
        for (std::size_t i = firstDeletion; i < changes->size(); ++i) {
            const QString& path = (*changes)[i].relativePath;
            if (settings.log)
                qCDebug(*settings.log).noquote()
                    << "deletion of" << path << "skipped: an upload failed before";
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
            runPhase(phaseOver(run, firstDeletion, changes->size()), settings.concurrency, stop);
        co_await secondPhase;
    }
    changes->clear();
    if (settings.log)
        for (const SyncChange& change : run.notStarted)
            qCDebug(*settings.log).noquote()
                << change.relativePath << "not started: the run stopped at a failure";

    auto finishing = finishTransferRun(std::move(run), settings.protocol, settings.language,
                                       std::move(settings.report));
    co_return co_await finishing;
}

ChangeSelection validateServerTransferRequest(ChangeSelection changes,
                                              const ProtectionPolicy& protection) {
    return validateTransferRequest(std::move(changes), protection, [](const QString& path) {
        return std::make_exception_ptr(ManualTransferError::protectedPath(path));
    });
}

QString skippedServerDeletionMessage(AppLanguage language) {
    return localizedText(Fr::text("Suppression ignorée car un envoi précédent a échoué."),
                         language);
}

} // namespace vistrel
