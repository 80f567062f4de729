/*
 * Runs a manual transfer, and splits the saving of one remote item under a chosen name into two
 * stages. The item is first downloaded into a private temporary folder, then copied by a worker
 * into the user's folder and verified there. A wrapped event handler holds back the download's
 * success and notes it in flags shared with the waiting coroutine. Success is reported only after
 * the second stage.
 */
#include "core/Cancellation.h"
#include "core/Uuid.h"
#include "core/WorkerPool.h"
#include "local/files/LocalDirectory.h"
#include "manual/FilePromiseDelivery.h"
#include "manual/ManualTransferService.h"
#include "model/ErrorChain.h"
#include "model/ManualDeploymentError.h"
#include "model/ManualTransferError.h"
#include "model/ManualTransferFailureMessage.h"
#include "model/PathSafety.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>

namespace vistrel {

namespace {

// "vistrel-promise-<UUID>" with mode 0700 in the real path of the temporary folder.
QString makePromiseFolder() {
    char resolved[PATH_MAX];
    if (!::realpath(QFile::encodeName(QDir::tempPath()).constData(), resolved))
        throwPosixError("realpath");
    const QString path = QFile::decodeName(resolved) + QStringLiteral("/vistrel-promise-") +
                         newUuidText(UuidCase::upper);
    // `mkdir` fails on an existing name, so a folder somebody else prepared is never used.
    if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0)
        throwPosixError("mkdir");
    return path;
}

// The result is dropped: this runs from a destructor, which has nobody to hand a failure to.
void removePromiseFolder(const QString& path) {
    QDir(path).removeRecursively();
}

// Takes the private folder away on every way out of the export, a report that throws
// included: what it holds is a copy of the user's server file in the shared temporary folder.
class PromiseFolderRemoval {
public:
    explicit PromiseFolderRemoval(QString path)
        : m_path(std::move(path)) {}
    // A copy would delete the folder at its own end, while the export may still be using it.
    PromiseFolderRemoval(const PromiseFolderRemoval&) = delete;
    PromiseFolderRemoval& operator=(const PromiseFolderRemoval&) = delete;
    ~PromiseFolderRemoval() { removePromiseFolder(m_path); }

private:
    QString m_path;
};

// What the export learns from the run's events, which it passes on but for `succeeded`: the
// queue must hear of success only once the item is in the user's folder.
struct ExportOutcome {
    bool downloadSucceeded = false;
    bool failureReported = false;
};

} // namespace

QCoro::Task<void> ManualTransferService::submitTransfer(ManualRemoteAccess& access,
                                                        ManualTransferArguments arguments,
                                                        SyncProfile profile, std::stop_token stop) {
    // Only the address is kept, so `access` must live until this task ends.
    arguments.remoteAccess = &access;
    arguments.destinationProtocol = profile.connectionProtocol;
    if (arguments.from == ManualPaneSide::remote && arguments.destinationName) {
        auto exporting = exportItem(std::move(arguments), std::move(stop));
        co_await exporting;
        co_return;
    }
    auto running = transfer(std::move(arguments), std::move(stop));
    co_await running;
}

QCoro::Task<void> ManualTransferService::exportItem(ManualTransferArguments arguments,
                                                    std::stop_token stop) {
    const QString name = *arguments.destinationName;
    validateRelativePath(name);
    // The delivery looks for exactly one item, directly in the private folder under `name`;
    // several paths, a subfolder or kept relative paths would put it elsewhere.
    if (name.contains(u'/') || arguments.paths.size() != 1 ||
        !arguments.destinationDirectory.isEmpty() || arguments.preserveRelativePaths)
        throw ManualTransferError::invalidPath(name);
    const QString selected = arguments.paths.first();
    validateRelativePath(selected);

    auto making = [] { return makePromiseFolder(); };
    const QString promiseFolder = co_await m_pool.run(std::move(making));
    const PromiseFolderRemoval removal(promiseFolder);
    const QString dropFolder = arguments.localRoot;
    const ManualTransferEventHandler report = arguments.report;
    // Shared because the handler travels into `transfer` with `run`, while the flags are read here
    // afterwards.
    const auto outcome = std::make_shared<ExportOutcome>();

    ManualTransferArguments run = arguments;
    run.from = ManualPaneSide::remote;
    run.paths = QStringList{selected};
    run.destinationDirectory.clear();
    run.preserveRelativePaths = false;
    // For the name `a.txt` the download lands in `promiseFolder/a.txt`, and the delivery copies it
    // to `dropFolder/a.txt`.
    run.localRoot = promiseFolder;
    run.fileConcurrency = 1;
    run.destinationExclusions = ExclusionPolicy();
    run.report = [outcome, report](ManualTransferEvent event) -> QCoro::Task<void> {
        if (event.as<ManualTransferEvent::Succeeded>()) {
            outcome->downloadSucceeded = true;
            co_return;
        }
        if (event.as<ManualTransferEvent::Failed>())
            outcome->failureReported = true;
        auto passing = report(std::move(event));
        co_await passing;
    };

    // `co_await` is not allowed inside a catch block, so the failure is kept and handled after it.
    std::exception_ptr failure;
    try {
        auto downloading = transfer(std::move(run), stop);
        co_await downloading;
    } catch (...) {
        failure = std::current_exception();
    }
    // A thrown failure goes on unchanged. A failure already passed on as an event ends the task
    // quietly, so it is not reported twice.
    if (failure || !outcome->downloadSucceeded) {
        if (failure)
            std::rethrow_exception(failure);
        // Returning quietly would tell the caller the item was saved.
        if (!outcome->failureReported)
            throw ManualDeploymentError(ManualDeploymentError::Case::operationFailed);
        co_return;
    }

    try {
        // A stop that came too late for the download still ends the export before the user's
        // folder is touched.
        throwIfStopRequested(stop);
        auto delivering = [source = QString(promiseFolder + u'/' + name),
                           destination = QString(dropFolder + u'/' + name),
                           stop] { deliverFilePromise(source, destination, stop); };
        co_await m_pool.run(std::move(delivering));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        // The event names the remote path the caller selected, not the name it was saved under.
        auto reporting = report(ManualTransferEvent{ManualTransferEvent::Succeeded{selected}});
        co_await reporting;
        co_return;
    }
    // Once a stop is requested, whatever error the delivery ended with counts as cancellation and
    // no failure event is sent.
    if (stop.stop_requested() || isCancellation(failure))
        throw CancellationError();
    // A failed delivery is reported as an event and the task ends normally, unlike an exception
    // from the download, which reaches the caller.
    const WordedText words = manualTransferFailureWords(failure, arguments.destinationProtocol,
                                                        OperationContext::fileOperation);
    auto reporting = report(ManualTransferEvent::failed(selected, words, arguments.language));
    co_await reporting;
}

} // namespace vistrel
