// Opening files of either pane in a local application: a local-source file where it is, a file
// of a local target folder as a copy in the editing workspace, a server file as an editing
// session; the executable question, and the download of one remote item into a local file.
#include "app/AppModel.h"
#include "app/ManualDeploymentModel.h"
#include "core/Cancellation.h"
#include "core/LocalizedText.h"
#include "core/WorkerPool.h"
#include "editing/RemoteEditingService.h"
#include "local/files/LocalFilePrimitives.h"
#include "manual/ManualPaths.h"
#include "model/ErrorChain.h"
#include "model/ManualDeploymentError.h"
#include "model/ManualTransferError.h"
#include "model/MessageFormat.h"
#include "model/PathSafety.h"
#include "platform/WorkspaceFileLauncher.h"

#include <QDir>
#include <QFileInfo>

namespace vistrel {

namespace {

// Opens one file at a time in a desktop application, from either pane, and downloads the single
// remote items this needs. An opening raises m_isOpeningFile, runs as a coroutine held in
// m_openingTask, and gives both back through endOpening. With a real protocol a remote file goes
// through editRemoteFile and runEditingStart and becomes an editing session; otherwise openFile
// and runOpening find or fetch the file and launch it. Both paths download through
// exportRemoteFile, which queues a manual transfer and waits for its outcome. The user may switch
// profile or quit while a coroutine is suspended, so it compares the profile and tests its
// pointers again before going on.
[[noreturn]] void throwStaleSelection() {
    throw ManualDeploymentError(ManualDeploymentError::Case::staleSelection);
}

// The path must match exactly, and a folder of that name gives null as an absent path does. The
// pointer refers into the given list, so it must not be kept across a refresh or a suspension.
const FileSnapshot* listedRegularFile(const std::vector<FileSnapshot>& entries,
                                      const QString& path) {
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const FileSnapshot& e) {
        return e.relativePath == path && e.kind == SnapshotKind::regularFile;
    });
    return found != entries.end() ? &*found : nullptr;
}

// The exclusions are derived from the given profile on each call. editRemoteFile asks early,
// before anything is created, and exportRemoteFile asks again when the download is requested.
void throwIfExcluded(const SyncProfile& profile, const QString& path) {
    if (manualpaths::destinationExclusions(profile).excludes(path))
        throw ManualTransferError::excludedPath(path);
}

} // namespace

// The null test must stay first, since the later operands dereference m_appModel. m_isOpeningFile
// makes openings exclude each other until endOpening.
bool ManualDeploymentModel::refusesOpening() const {
    return !m_appModel || m_isBusy || m_isOpeningFile || m_appModel->phase().isBusy() ||
           m_appModel->isTerminating();
}

AppLanguage ManualDeploymentModel::language() const {
    return m_appModel ? m_appModel->appLanguage() : AppLanguage::french;
}

// The flag is lowered before the pending work is processed, so that work no longer finds an
// opening in progress. Runs at the end of the opening's own coroutine.
void ManualDeploymentModel::endOpening() {
    setIsOpeningFile(false);
    m_openingTask.reset();
    processPendingWork();
}

// The tests run before the flag is raised, so a refused or unlisted file leaves no opening to end.
// Exclusions are not tested here: for the remote side exportRemoteFile does it.
void ManualDeploymentModel::openFile(const QString& path, ManualPaneSide side,
                                     const std::optional<QString>& application,
                                     bool revealsInFileManager) {
    if (refusesOpening())
        return;
    const std::vector<FileSnapshot>& entries =
        side == ManualPaneSide::remote ? m_remoteEntries : m_localEntries;
    if (!listedRegularFile(entries, path)) {
        reportFailure(std::make_exception_ptr(
                          ManualDeploymentError(ManualDeploymentError::Case::staleSelection)),
                      false);
        return;
    }
    setIsOpeningFile(true);
    QPointer<ManualDeploymentModel> self(this);
    // The closure holds copies of the arguments, since the caller's references may be gone once
    // the task has suspended.
    auto body = [self, path, side, application,
                 revealsInFileManager](std::stop_token stop) -> QCoro::Task<void> {
        if (!self)
            co_return;
        auto opening = self->runOpening(path, side, application, revealsInFileManager, stop);
        co_await opening;
    };
    std::shared_ptr<TaskHandle> task = TaskHandle::start(std::move(body));
    // The body may already have ended inside start, and endOpening has then reset m_openingTask.
    // Storing the finished handle after that would leave a task that nothing clears.
    if (!task->isFinished())
        m_openingTask = std::move(task);
}

// Works in two stages: find the local file to show, downloading it first for the remote side, then
// launch or reveal it. Arguments are taken by value because the coroutine outlives the call.
// Errors are collected in failure and handled once after the try, where the model's survival is
// tested first.
QCoro::Task<void> ManualDeploymentModel::runOpening(QString path, ManualPaneSide side,
                                                    std::optional<QString> application,
                                                    bool revealsInFileManager,
                                                    std::stop_token stop) {
    QPointer<ManualDeploymentModel> self(this);
    std::optional<ManualAccess> access;
    QString base;
    QPointer<AppModel> app = m_appModel;
    // The manual access waits for the keyring: its refusal is reported as one made before the
    // opening began.
    bool accessGranted = false;
    std::exception_ptr failure;
    try {
        auto checking = app->requireManualAccess(side == ManualPaneSide::remote);
        access = co_await checking;
        accessGranted = true;
        if (!self || !app)
            co_return;
        throwIfStopRequested(stop);
        // The path was picked from the listing of the profile shown at the time. If the profile
        // changed during the access check, the same path could name another file.
        if (!(app->profile() == access->profile) || app->isTerminating())
            throwStaleSelection();
        if (side == ManualPaneSide::local) {
            // The folder the path is resolved against: the source folder for a local file, the
            // editing workspace for a copy of a remote one.
            base = access->source;
        } else {
            auto finding = app->editingWorkspace();
            base = co_await finding;
            if (!self || !app)
                co_return;
            throwIfStopRequested(stop);
        }
        // Runs on a worker, so it captures plain values and never touches the model. The remote
        // side only obtains a destination in the workspace. The local side looks at the disk
        // again, because the listing may be older than the file: an item that has since become a
        // folder is refused.
        auto resolve = [side, path, base, stop]() -> QString {
            if (side == ManualPaneSide::remote)
                return uniqueFileURL(path, base, stop);
            const FileSnapshot item = snapshotLocalItem(path, base, false, stop);
            if (item.kind != SnapshotKind::regularFile)
                throw ManualTransferError::unsupportedEntry(path);
            return resolveContainedLocalPath(path, base, false);
        };
        const QString file = co_await app->workers()->run(std::move(resolve));
        if (!self || !app)
            co_return;
        throwIfStopRequested(stop);
        if (!(app->profile() == access->profile))
            throwStaleSelection();
        if (side == ManualPaneSide::remote) {
            // Passes true to skip the confirmation, since asking to open the file already asks for
            // its download. The launch below must wait for this, or the application would be
            // handed a file not yet written.
            auto exporting = exportRemoteFile(path, file, true, stop);
            co_await exporting;
            if (!self || !app)
                co_return;
            throwIfStopRequested(stop);
            if (!(app->profile() == access->profile))
                throwStaleSelection();
        }
        // Covers the local side too, which has not looked at termination since its access was
        // granted: nothing is launched while the application is quitting.
        if (app->isTerminating())
            throwStaleSelection();
        if (revealsInFileManager) {
            m_fileLauncher->reveal(file);
        } else {
            auto launching = m_fileLauncher->open(file, application);
            co_await launching;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    // A switch of profile stops the download; the user is told why nothing opened.
    if (failure && access && app && !(app->profile() == access->profile))
        failure = std::make_exception_ptr(
            ManualDeploymentError(ManualDeploymentError::Case::staleSelection));
    // A plain cancellation ends silently, but one caused by a profile switch was turned into a
    // stale selection above and is shown. The flag is true for a remote opening or a refused
    // access; a local file that fails after access was granted gives false || false, so false.
    if (failure && !isCancellation(failure))
        reportFailure(failure, !accessGranted || side == ManualPaneSide::remote);
    endOpening();
}

// The order of the tests matters. The executable question comes first, so it is asked even when a
// session exists. An existing session is then reopened without looking at exclusions, the session
// limit or the listing, because its copy is already local. Only a new session has to pass those
// three.
void ManualDeploymentModel::editRemoteFile(const QString& path,
                                           const std::optional<QString>& application,
                                           bool executableConfirmed) {
    if (refusesOpening() || m_isRecoveringEditingWorkspace ||
        m_appModel->profile().connectionProtocol == RemoteProtocol::local)
        return;
    // The call ends here with the question. confirmExecutableOpening calls again with
    // executableConfirmed set, and the remaining tests run at that time on the state found then.
    if (!executableConfirmed && looksExecutable(path)) {
        askExecutableOpening(
            ExecutableOpeningRequest{QUuid::createUuid(), path, application, true});
        return;
    }
    const SyncProfile& profile = m_appModel->profile();
    for (const RemoteEditingSession& session : m_editingSessions) {
        // The whole profile must match, so the same path under a changed profile does not reuse
        // the old copy. The application asked for here is not passed on: the session reopens with
        // the one it was created with.
        if (session.path == path && session.profile == profile) {
            reopenEditingSession(session.id);
            return;
        }
    }
    try {
        throwIfExcluded(profile, path);
    } catch (...) {
        reportFailure(std::current_exception(), true);
        return;
    }
    // Ten sessions may exist at once and an eleventh is refused. The message is stored as a
    // function of the language, not as finished text.
    if (m_editingSessions.size() >= 10) {
        setErrorMessage(WordedText::of([](AppLanguage language, const TranslationTables& tables) {
            return RemoteEditingError(RemoteEditingError::Case::tooManySessions)
                .userMessage(false, language, tables)
                .value_or(QString());
        }));
        return;
    }
    if (!listedRegularFile(m_remoteEntries, path)) {
        reportFailure(std::make_exception_ptr(
                          ManualDeploymentError(ManualDeploymentError::Case::staleSelection)),
                      false);
        return;
    }
    // Chosen before the task starts and handed through it, this becomes the identity of the
    // session and the key by which it is watched.
    const QUuid id = QUuid::createUuid();
    setIsOpeningFile(true);
    QPointer<ManualDeploymentModel> self(this);
    auto body = [self, id, path, application](std::stop_token stop) -> QCoro::Task<void> {
        if (!self)
            co_return;
        auto starting = self->runEditingStart(id, path, application, stop);
        co_await starting;
    };
    std::shared_ptr<TaskHandle> task = TaskHandle::start(std::move(body));
    if (!task->isFinished())
        m_openingTask = std::move(task);
}

// Prepares a place in the workspace, downloads into it, hashes the copy, records the session,
// starts watching and only then launches. A failure before the session is recorded leaves none
// behind; a failed launch is reported but the session stays, so the copy can be opened again.
QCoro::Task<void> ManualDeploymentModel::runEditingStart(QUuid id, QString path,
                                                         std::optional<QString> application,
                                                         std::stop_token stop) {
    QPointer<ManualDeploymentModel> self(this);
    QPointer<AppModel> app = m_appModel;
    // Held as a shared pointer of its own, so the service outlives its suspended calls even if the
    // model is destroyed meanwhile.
    const std::shared_ptr<RemoteEditingService> service = m_editingService;
    std::exception_ptr failure;
    // Kept outside the try so that the handling below can tell a profile switch from other errors.
    // It stays empty when access is refused, and that error is then reported unchanged.
    std::optional<SyncProfile> opened;
    try {
        auto checking = app->requireManualAccess(true);
        const ManualAccess access = co_await checking;
        opened = access.profile;
        if (!self || !app)
            co_return;
        throwIfStopRequested(stop);
        if (!(app->profile() == access.profile) || app->isTerminating())
            throwStaleSelection();
        auto finding = app->editingWorkspace();
        const QString workspace = co_await finding;
        if (!self || !app)
            co_return;
        throwIfStopRequested(stop);
        const QString folderName = workspaceFolderName(access.profile, app->profiles());
        const Date openedAt = app->clock()->now();
        auto preparing = service->prepareDestination(workspace, folderName, path, openedAt, stop);
        const RemoteEditingService::PreparedDestination prepared = co_await preparing;
        if (!self || !app)
            co_return;
        auto exporting = exportRemoteFile(path, prepared.url, true, stop);
        co_await exporting;
        if (!self || !app)
            co_return;
        throwIfStopRequested(stop);
        if (!(app->profile() == access.profile) || app->isTerminating())
            throwStaleSelection();
        auto hashing = service->snapshot(prepared.url, stop);
        const FileSnapshot copy = co_await hashing;
        if (!self || !app)
            co_return;
        // The snapshot is handed to the session as the state of the copy at opening. Without a
        // hash there would be no content to compare with, so the copy counts as an incomplete
        // transfer.
        if (!copy.sha256)
            throw RemoteEditingError(RemoteEditingError::Case::incompleteTransfer);
        RemoteEditingSession session = RemoteEditingSession::opened(
            id, access.profile, path, prepared.url, workspace, application, copy);
        // Tells the user that an earlier copy was kept under another name. Only the file name goes
        // into the message, not its folder.
        if (prepared.preservedCopy)
            session.message = WordedText::key(
                Fr::text("Une ancienne copie locale a été conservée sous le nom « %@ »."),
                {QFileInfo(*prepared.preservedCopy).fileName()});
        // The list is copied, extended and put back through its setter. The session must be listed
        // before watching begins, since the watch is given only the id, and watching begins before
        // the launch so that an early save falls within it.
        std::vector<RemoteEditingSession> sessions = m_editingSessions;
        sessions.push_back(std::move(session));
        setEditingSessions(std::move(sessions));
        startWatchingEditingSession(id);
        auto launching = m_fileLauncher->open(prepared.url, application);
        co_await launching;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure && opened && app && !(app->profile() == *opened))
        failure = std::make_exception_ptr(
            ManualDeploymentError(ManualDeploymentError::Case::staleSelection));
    if (failure && !isCancellation(failure))
        reportFailure(failure, true);
    endOpening();
}

// Splits by protocol: a local target folder gets a plain copy without a session. The executable
// question is asked here only for that case, because editRemoteFile asks it itself.
void ManualDeploymentModel::openRemoteFile(const QString& path,
                                           const std::optional<QString>& application) {
    if (!m_appModel)
        return;
    if (m_appModel->profile().connectionProtocol != RemoteProtocol::local) {
        editRemoteFile(path, application, false);
        return;
    }
    if (looksExecutable(path)) {
        askExecutableOpening(
            ExecutableOpeningRequest{QUuid::createUuid(), path, application, false});
        return;
    }
    openFile(path, ManualPaneSide::remote, application, false);
}

// Remembers the profile before the request is set, so that an answer can be checked against it.
// Callers must have tested m_appModel, which is dereferenced here.
void ManualDeploymentModel::askExecutableOpening(ExecutableOpeningRequest request) {
    m_executableOpeningProfile = m_appModel->profile();
    setExecutableOpeningRequest(std::move(request));
}

// Copies the request and clears both fields before acting, so a second confirmation finds nothing
// to open.
void ManualDeploymentModel::confirmExecutableOpening() {
    if (!m_executableOpeningRequest || !m_appModel)
        return;
    const ExecutableOpeningRequest request = *m_executableOpeningRequest;
    const bool sameProfile =
        m_executableOpeningProfile && *m_executableOpeningProfile == m_appModel->profile();
    m_executableOpeningProfile.reset();
    setExecutableOpeningRequest(std::nullopt);
    // The answer was about the file of the profile asked with, not about whatever the same path
    // names now.
    if (!sameProfile)
        return;
    // Both calls go through their usual tests again, so a file that left the listing while the
    // question was shown is reported as stale. Passing true keeps the question from being asked
    // twice.
    if (request.editing)
        editRemoteFile(request.path, request.application, true);
    else
        openFile(request.path, ManualPaneSide::remote, request.application, false);
}

// Needs an absolute destination and a listed, valid path that is not excluded, and throws
// otherwise instead of reporting, leaving that to the caller. The download takes its turn in the
// external queue, and the coroutine resumes when the request is completed.
QCoro::Task<void> ManualDeploymentModel::exportRemoteFile(QString path, QString destination,
                                                          bool skipsConfirmation,
                                                          std::stop_token stop) {
    if (!m_appModel || !destination.startsWith(u'/') || m_appModel->isTerminating())
        throwStaleSelection();
    validateRelativePath(path);
    throwIfExcluded(m_appModel->profile(), path);
    // Only the path is compared, not the kind, so a listed folder can be exported too.
    const bool listed =
        std::any_of(m_remoteEntries.begin(), m_remoteEntries.end(),
                    [&](const FileSnapshot& entry) { return entry.relativePath == path; });
    if (!listed)
        throwStaleSelection();
    const QFileInfo place(QDir::cleanPath(destination));
    // The request carries the current profile, which lets startNextExternalRequest drop it if the
    // profile changes while it waits in the queue.
    ManualTransferRequest request{QUuid::createUuid(), {path}, ManualPaneSide::remote,
                                  QString(),           false,  m_appModel->profile()};
    // For a download these fields describe the destination despite their names. For
    // "/work/site/a.txt" the root is "/work/site", the single external source is the full path and
    // destinationName is "a.txt".
    request.sourceRootOverride = place.absolutePath();
    request.externalSources = {place.absoluteFilePath()};
    request.destinationName = place.fileName();
    request.skipsConfirmation = skipsConfirmation;
    const QUuid completionID = QUuid::createUuid();
    request.completionID = completionID;
    auto waiting = submitExternalRequest(std::move(request), completionID, stop);
    co_await waiting;
}

std::vector<FileOpeningApplicationLaunching::Application>
ManualDeploymentModel::applicationsForFile(const QString& name) const {
    return m_fileLauncher->applications(name);
}

// Needs neither access nor a download, as it works on the session's local copy alone. That is why
// only m_isOpeningFile is tested and not refusesOpening. An unknown id does nothing.
void ManualDeploymentModel::reopenEditingSession(const QUuid& id) {
    const std::optional<RemoteEditingSession> session = editingSession(id);
    if (!session || m_isOpeningFile)
        return;
    setIsOpeningFile(true);
    QPointer<ManualDeploymentModel> self(this);
    const std::shared_ptr<RemoteEditingService> service = m_editingService;
    // The body holds the launcher and the service directly and touches the model only at the end,
    // so the copy still opens if the model goes away in between.
    const std::shared_ptr<FileOpeningApplicationLaunching> launcher = m_fileLauncher;
    auto body = [self, service, launcher, copy = session->localURL,
                 application = session->application](std::stop_token stop) -> QCoro::Task<void> {
        std::exception_ptr failure;
        try {
            // Refuses a copy that is gone, was replaced by something else or is being written.
            auto checking = service->snapshot(copy, stop);
            co_await checking;
            throwIfStopRequested(stop);
            auto launching = launcher->open(copy, application);
            co_await launching;
        } catch (...) {
            failure = std::current_exception();
        }
        if (!self)
            co_return;
        // Unlike the other openings, a stop is shown too: the user asked for this copy.
        if (failure)
            self->reportFailure(failure, false);
        self->endOpening();
    };
    std::shared_ptr<TaskHandle> task = TaskHandle::start(std::move(body));
    if (!task->isFinished())
        m_openingTask = std::move(task);
}

} // namespace vistrel
