// Transfer requests of the panes, of the file manager and of callers that wait for the
// outcome, the confirmation they may need and the queue of requests from outside the panes.
#include "app/AppModel.h"
#include "app/ManualDeploymentCompletion.h"
#include "app/ManualDeploymentModel.h"
#include "core/Cancellation.h"
#include "core/ResumeContext.h"
#include "manual/ManualPaths.h"
#include "model/ErrorChain.h"
#include "model/ManualDeploymentError.h"
#include "model/PathSafety.h"
#include "model/RemoteMutationGuard.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace vistrel {

namespace {

// Turns pane selections, file manager items and calls from other code into transfer requests and
// hands them on one at a time. A pane request goes through prepareTransfer straight to the
// confirmation or to startTransfer. The others wait in m_externalQueue until
// startNextExternalRequest finds the model free. A caller that waits is tied to its request by a
// completion ID, and completeExternalRequest must be reached for it, or the caller would wait for
// good. State is tested again after suspensions, because another request may have taken the place
// meanwhile.
std::exception_ptr staleSelection() {
    return std::make_exception_ptr(
        ManualDeploymentError(ManualDeploymentError::Case::staleSelection));
}

} // namespace

// Returns the chosen paths sorted, without duplicates and without items lying inside another
// chosen folder, which would otherwise be transferred twice. A single unlisted path rejects the
// whole selection. "a", "a/b.txt" and "ab" give "a" and "ab".
QStringList ManualDeploymentModel::validatedSelection(const QStringList& paths,
                                                      ManualPaneSide side) const {
    const std::vector<FileSnapshot>& entries =
        side == ManualPaneSide::local ? m_localEntries : m_remoteEntries;
    QSet<QString> listed;
    for (const FileSnapshot& entry : entries)
        listed.insert(entry.relativePath);
    QSet<QString> chosen;
    for (const QString& path : paths) {
        if (!listed.contains(path))
            throw ManualDeploymentError(ManualDeploymentError::Case::staleSelection);
        chosen.insert(path);
    }
    // A path lies inside another chosen one when one of its own folders was chosen: looked up
    // by each of its slashes, so ten thousand chosen files are not compared pair by pair.
    QStringList outermost;
    for (const QString& path : std::as_const(chosen)) {
        bool inside = false;
        // For "a/b/c.txt" this looks up "a", then "a/b". Cutting at slashes keeps "ab" from
        // counting as inside "a".
        for (qsizetype slash = path.indexOf(u'/'); slash >= 0 && !inside;
             slash = path.indexOf(u'/', slash + 1))
            inside = chosen.contains(path.left(slash));
        if (!inside)
            outermost.append(path);
    }
    outermost.sort();
    return outermost;
}

void ManualDeploymentModel::requestTransfer(const QStringList& paths, ManualPaneSide from,
                                            const std::optional<QString>& destinationDirectory) {
    // A request already waiting for its confirmation (an export's, say) keeps its place: a
    // second one would drop it and leave its caller waiting for good.
    if (refusesWork() || m_pendingTransfer)
        return;
    QPointer<ManualDeploymentModel> self(this);
    auto body = [self, paths, from, destinationDirectory](std::stop_token) -> QCoro::Task<void> {
        if (!self)
            co_return;
        auto preparing = self->prepareTransfer(paths, from, destinationDirectory);
        co_await preparing;
    };
    TaskHandle::start(std::move(body));
}

// Ends in one of three ways: a pending transfer to confirm, a started transfer, or a reported
// failure. A refused permission, a cancellation or a model that became busy ends it silently.
QCoro::Task<void>
ManualDeploymentModel::prepareTransfer(QStringList paths, ManualPaneSide from,
                                       std::optional<QString> destinationDirectory) {
    QPointer<ManualDeploymentModel> self(this);
    QPointer<AppModel> app = m_appModel;
    // A download writes into the local folder, so that permission is asked for before the access
    // check.
    if (from == ManualPaneSide::remote) {
        auto asking = app->requestLocalWriteAccess();
        const bool allowed = co_await asking;
        if (!allowed || !self || self->refusesWork() || self->m_pendingTransfer)
            co_return;
    }
    std::optional<ManualAccess> access;
    try {
        auto checking = app->requireManualAccess(true);
        access = co_await checking;
    } catch (...) {
        if (self && !isCancellation(std::current_exception()))
            self->reportFailure(std::current_exception(), true);
        co_return;
    }
    // Nothing suspends after this test, so what it establishes holds until the request is started.
    // The selection is validated only below, against the listing as it is now and not as it was at
    // the click.
    if (!self || self->refusesWork() || self->m_pendingTransfer ||
        !(app->profile() == access->profile))
        co_return;
    QStringList selection;
    QString folder;
    try {
        selection = validatedSelection(paths, from);
        if (selection.isEmpty())
            co_return;
        // Without an explicit destination the items go to the folder shown in the opposite pane.
        folder = destinationDirectory.value_or(from == ManualPaneSide::local ? m_remoteDirectory
                                                                             : m_localDirectory);
        validateRemoteMutationPath(folder);
    } catch (...) {
        reportFailure(std::current_exception(), true);
        co_return;
    }
    // Relative paths are preserved only when no destination was named. Items sent to a given
    // folder land directly in it, whatever the setting says.
    ManualTransferRequest request{
        QUuid::createUuid(),
        selection,
        from,
        folder,
        !destinationDirectory && app->settings().manualTransferSettings().preserveRelativePaths,
        app->profile()};
    if (needsConfirmation(request))
        setPendingTransfer(request);
    else
        startTransfer(std::move(request));
}

// A copy into the local pane has its origin on the local side but writes locally like a download,
// so it follows the download setting.
bool ManualDeploymentModel::needsConfirmation(const ManualTransferRequest& request) const {
    if (request.from == ManualPaneSide::remote || request.copiesLocally)
        return m_appModel->confirmsManualDownload();
    return m_appModel->confirmsManualUpload();
}

void ManualDeploymentModel::importFinderItems(const QList<QUrl>& urls, ManualPaneSide side,
                                              const std::optional<QString>& destinationDirectory) {
    if (refusesWork())
        return;
    QPointer<ManualDeploymentModel> self(this);
    auto body = [self, urls, side, destinationDirectory](std::stop_token) -> QCoro::Task<void> {
        if (!self)
            co_return;
        auto preparing = self->prepareFileManagerImport(urls, side, destinationDirectory);
        co_await preparing;
    };
    TaskHandle::start(std::move(body));
}

// Here side is the receiving pane, unlike from in prepareTransfer. A transfer awaiting
// confirmation does not stop the import, because its requests can wait in the queue.
QCoro::Task<void>
ManualDeploymentModel::prepareFileManagerImport(QList<QUrl> urls, ManualPaneSide side,
                                                std::optional<QString> destinationDirectory) {
    QPointer<ManualDeploymentModel> self(this);
    QPointer<AppModel> app = m_appModel;
    if (side == ManualPaneSide::local) {
        auto asking = app->requestLocalWriteAccess();
        const bool allowed = co_await asking;
        if (!allowed || !self || self->refusesWork())
            co_return;
    }
    std::optional<ManualAccess> access;
    try {
        auto checking = app->requireManualAccess(side == ManualPaneSide::remote);
        access = co_await checking;
    } catch (...) {
        if (self && !isCancellation(std::current_exception()))
            self->reportFailure(std::current_exception(), true);
        co_return;
    }
    if (!self || self->refusesWork() || !(app->profile() == access->profile))
        co_return;
    std::vector<ManualTransferRequest> requests;
    try {
        const QString folder = destinationDirectory.value_or(
            side == ManualPaneSide::local ? m_localDirectory : m_remoteDirectory);
        validateRelativePath(folder, true);
        QStringList files;
        for (const QUrl& url : urls) {
            // Requests are queued only after the whole list has passed, so one URL that is not a
            // local file rejects the import without leaving half of it behind.
            if (!url.isLocalFile())
                throw ManualDeploymentError(ManualDeploymentError::Case::staleSelection);
            // Cleaning removes a trailing slash, so "/a/b/" and "/a/b" count once, and the folder
            // still yields "b" as its file name below.
            const QString path = QDir::cleanPath(url.toLocalFile());
            if (!files.contains(path))
                files.append(path);
        }
        files.sort();
        for (const QString& file : std::as_const(files)) {
            const QString name = QFileInfo(file).fileName();
            validateRelativePath(name);
            // Each item gets its own request because the items may come from different folders.
            // "/home/pics/a.png" gives the name "a.png" and the source root "/home/pics".
            ManualTransferRequest request{
                QUuid::createUuid(), {name}, ManualPaneSide::local, folder, false, app->profile()};
            request.sourceRootOverride = QFileInfo(file).absolutePath();
            request.externalSources = {file};
            request.copiesLocally = side == ManualPaneSide::local;
            requests.push_back(std::move(request));
        }
    } catch (...) {
        reportFailure(std::current_exception(), true);
        co_return;
    }
    // No completion ID is set on these, so nobody waits for them. At most one request starts now;
    // the rest keep their place in the queue.
    m_externalQueue.insert(m_externalQueue.end(), requests.begin(), requests.end());
    startNextExternalRequest();
}

// Loops only to discard requests made for another profile, and hands on at most one. It is taken
// out of the queue first, so it cannot be started twice.
void ManualDeploymentModel::startNextExternalRequest() {
    while (!refusesWork() && !m_pendingTransfer && !m_externalQueue.empty()) {
        ManualTransferRequest request = m_externalQueue.front();
        m_externalQueue.erase(m_externalQueue.begin());
        if (!(request.profile == m_appModel->profile())) {
            completeExternalRequest(request, staleSelection());
            continue;
        }
        if (!request.skipsConfirmation && needsConfirmation(request))
            setPendingTransfer(std::move(request));
        else
            startTransfer(std::move(request));
        return;
    }
}

void ManualDeploymentModel::confirmPendingTransfer() {
    if (!m_pendingTransfer)
        return;
    // Copied and cleared before the start, so a repeated confirmation finds nothing to start.
    ManualTransferRequest request = *m_pendingTransfer;
    setPendingTransfer(std::nullopt);
    startTransfer(std::move(request));
}

// With an id, only that request is dismissed, so a late answer to an earlier question leaves a
// newer one alone. Without an id, whatever is pending goes.
void ManualDeploymentModel::dismissPendingTransfer(const std::optional<QUuid>& id) {
    if (id && (!m_pendingTransfer || m_pendingTransfer->id != *id))
        return;
    // A waiting caller must learn of the cancellation before the request holding its completion ID
    // is cleared.
    if (m_pendingTransfer)
        completeExternalRequest(*m_pendingTransfer, std::make_exception_ptr(CancellationError()));
    setPendingTransfer(std::nullopt);
    later([](ManualDeploymentModel& model) { model.processPendingWork(); });
}

QCoro::Task<void> ManualDeploymentModel::submitExternalRequest(ManualTransferRequest request,
                                                               QUuid completionID,
                                                               std::stop_token stop) {
    // Tested before anything is registered, so a caller already stopped leaves no entry behind.
    throwIfStopRequested(stop);
    request.completionID = completionID;
    const auto completion = std::make_shared<Completion>();
    // Must be registered before the queue is served: a request can be completed at once, for
    // instance when its profile no longer matches.
    m_externalCompletions.insert(completionID, completion);
    m_externalQueue.push_back(std::move(request));
    // The stop may come from any thread: it only asks the model's thread to withdraw the
    // request, through a context taken here, since the application object may be going away
    // on the main thread while the stop is requested.
    QPointer<ManualDeploymentModel> self(this);
    auto withdraw = [self, completionID, home = ResumeContext::currentThread()] {
        home.post([self, completionID] {
            if (self)
                self->cancelExternalRequest(completionID);
        });
    };
    // If the stop was already requested, the callback runs right here, which is harmless to the
    // order since it only posts. It stays registered until the coroutine ends.
    const std::stop_callback onStop(stop, std::move(withdraw));
    startNextExternalRequest();
    co_await *completion;
}

// Looks for the request where it can be: awaiting confirmation, in the queue, or already handed to
// a run. In the first two cases the caller is released from here.
void ManualDeploymentModel::cancelExternalRequest(const QUuid& completionID) {
    if (m_pendingTransfer && m_pendingTransfer->completionID == completionID) {
        dismissPendingTransfer(m_pendingTransfer->id);
        return;
    }
    const auto queued = std::find_if(
        m_externalQueue.begin(), m_externalQueue.end(),
        [&](const ManualTransferRequest& r) { return r.completionID == completionID; });
    if (queued != m_externalQueue.end()) {
        // Copied because erasing invalidates the iterator, while the completion ID is still
        // needed.
        const ManualTransferRequest request = *queued;
        m_externalQueue.erase(queued);
        completeExternalRequest(request, std::make_exception_ptr(CancellationError()));
        return;
    }
    // The posted stop can arrive after the request was completed. Its entry is then gone, and
    // cancelling here would hit an unrelated run.
    if (!m_externalCompletions.contains(completionID))
        return;
    // The caller is not released here: its completion stays registered while the run is being
    // cancelled.
    if (m_operationTask && !m_operationTask->isFinished())
        m_operationTask->cancel();
    else
        // Still awaiting its access check, with no run to stop yet: the run must not start.
        m_withdrawnCompletions.insert(completionID);
}

// Taking the entry out of the map ensures that a completion is finished only once. Requests
// without an ID, such as those of the file manager, have no one waiting and are passed over.
void ManualDeploymentModel::completeExternalRequest(const ManualTransferRequest& request,
                                                    const std::exception_ptr& error) {
    if (!request.completionID)
        return;
    const std::shared_ptr<Completion> completion =
        m_externalCompletions.take(*request.completionID);
    if (completion)
        completion->finish(error);
}

} // namespace vistrel
