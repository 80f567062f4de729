#pragma once

#include "app/ManualAccess.h"
#include "app/ManualDeletionPromptKey.h"
#include "core/AppLanguage.h"
#include "core/TaskHandle.h"
#include "editing/RemoteEditingSession.h"
#include "model/FileSnapshot.h"
#include "model/FolderListing.h"
#include "model/ManualRemoteAccess.h"
#include "model/ManualRowProgress.h"
#include "model/ManualTransferRecords.h"
#include "model/ManualTransferRow.h"
#include "model/OperationContext.h"
#include "model/SyncProfile.h"
#include "platform/WorkspaceFileLauncher.h"
#include "rules/ExclusionRule.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>
#include <qcoro/qcorotask.h>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stop_token>
#include <vector>

namespace vistrel {

class AppModel;
class ManualTransferService;
class RemoteEditingService;
class SettingsStore;

// The two-pane manual deployment: the folder open in each pane and its listing, the transfer
// queue, the requests waiting for a confirmation and the operations behind the screen. Built by
// the application model on first use and kept for the application's life; main thread only.
//
// A published property's signal goes out only when its value changes, as the application
// model's do (the queue's rows and the editing sessions announce each assignment). The state
// is declared here; the operations live in one ManualDeployment<Feature>.cpp file per feature.
// Every task holds the model through a QPointer and checks it after each wait; a result is
// applied only while the revision or profile it was made for is still current.
class ManualDeploymentModel final : public QObject {
    Q_OBJECT

public:
    using PaneSide = ManualPaneSide;

    // One waiting caller of an external request, resumed exactly once.
    class Completion;

    // `editing` and `launcher`: none builds the real ones (on the application model's workers
    // and transports, and the desktop's applications).
    ManualDeploymentModel(AppModel* appModel, std::shared_ptr<ManualTransferService> service,
                          std::shared_ptr<RemoteEditingService> editing = nullptr,
                          std::shared_ptr<FileOpeningApplicationLaunching> launcher = nullptr,
                          QObject* parent = nullptr);
    ~ManualDeploymentModel() override;

    // Published properties.
    const std::vector<FileSnapshot>& localEntries() const { return m_localEntries; }
    void setLocalEntries(std::vector<FileSnapshot> value);
    const std::vector<FileSnapshot>& remoteEntries() const { return m_remoteEntries; }
    void setRemoteEntries(std::vector<FileSnapshot> value);
    int localExcludedCount() const { return m_localExcludedCount; }
    void setLocalExcludedCount(int value);
    int remoteExcludedCount() const { return m_remoteExcludedCount; }
    void setRemoteExcludedCount(int value);
    // The entries of the folder shown that the pane cannot show, each with its reason.
    const std::vector<SkippedEntry>& localSkippedEntries() const { return m_localSkippedEntries; }
    void setLocalSkippedEntries(std::vector<SkippedEntry> value);
    const std::vector<SkippedEntry>& remoteSkippedEntries() const { return m_remoteSkippedEntries; }
    void setRemoteSkippedEntries(std::vector<SkippedEntry> value);
    const std::set<ManualPaneSide>& revealedExcludedSides() const {
        return m_revealedExcludedSides;
    }
    void setRevealedExcludedSides(std::set<ManualPaneSide> value);
    const QString& localDirectory() const { return m_localDirectory; }
    void setLocalDirectory(QString value);
    const QString& remoteDirectory() const { return m_remoteDirectory; }
    void setRemoteDirectory(QString value);
    // The panes whose entries are a listing of their open folder in this context; a pane
    // without one has not been listed yet (or its listing failed, or it was left).
    const std::set<ManualPaneSide>& listedSides() const { return m_listedSides; }
    void setListedSides(std::set<ManualPaneSide> value);
    bool isLoadingLocal() const { return m_isLoadingLocal; }
    void setIsLoadingLocal(bool value);
    bool isLoadingRemote() const { return m_isLoadingRemote; }
    // A reload checks the pane's access (the keyring, the source folder) before its listing
    // starts and the loading flag goes up: whoever waits for a quiet pane waits for both.
    bool isPreparingListing() const;
    void setIsLoadingRemote(bool value);
    bool isBusy() const { return m_isBusy; }
    void setIsBusy(bool value);
    bool isOpeningFile() const { return m_isOpeningFile; }
    void setIsOpeningFile(bool value);
    // The queue; a change of one row goes out as `rowChanged`, a change of the list as
    // `rowsChanged`.
    const std::vector<ManualTransferRow>& rows() const { return m_rows; }
    void setRows(std::vector<ManualTransferRow> value);
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    // Also hands the text to the application model's record of shown errors.
    void setErrorMessage(std::optional<QString> value);
    // Worded now, and worded again when the language changes.
    void setErrorMessage(WordedText words);
    const std::optional<ManualTransferRequest>& pendingTransfer() const {
        return m_pendingTransfer;
    }
    void setPendingTransfer(std::optional<ManualTransferRequest> value);
    const std::optional<ManualDeletionRequest>& pendingDeletion() const {
        return m_pendingDeletion;
    }
    void setPendingDeletion(std::optional<ManualDeletionRequest> value);
    bool isInspectingDeletion() const { return m_isInspectingDeletion; }
    void setIsInspectingDeletion(bool value);
    const std::optional<ExecutableOpeningRequest>& executableOpeningRequest() const {
        return m_executableOpeningRequest;
    }
    void setExecutableOpeningRequest(std::optional<ExecutableOpeningRequest> value);
    const std::vector<RemoteEditingSession>& editingSessions() const { return m_editingSessions; }
    // Stores the copy records of the new list afterwards.
    void setEditingSessions(std::vector<RemoteEditingSession> value);
    const std::optional<QUuid>& comparingEditingID() const { return m_comparingEditingID; }
    void setComparingEditingID(std::optional<QUuid> value);

    // Plain state.
    bool isVisible() const { return m_isVisible; }
    void setVisible(bool visible) { m_isVisible = visible; }
    const QString& contextIdentity() const { return m_contextIdentity; }
    const QString& currentBatch() const { return m_currentBatch; }
    std::size_t externalQueueLength() const { return m_externalQueue.size(); }
    const std::shared_ptr<TaskHandle>& operationTask() const { return m_operationTask; }
    const std::shared_ptr<TaskHandle>& openingTask() const { return m_openingTask; }
    // An operation is past its refusals and awaits its access check.
    bool isStartingOperation() const { return m_isStartingOperation; }
    bool isComparing() const { return m_comparingEditingID.has_value(); }
    bool isRecoveringEditingWorkspace() const { return m_isRecoveringEditingWorkspace; }
    const QSet<QUuid>& finishingEditingIDs() const { return m_finishingEditingIDs; }
    const std::vector<RemoteEditingCopyRecord>& unrecoveredCopyRecords() const {
        return m_unrecoveredCopyRecords;
    }
    const std::vector<RemoteEditingCopyRecord>& finishedCopyRecords() const {
        return m_finishedCopyRecords;
    }
    bool isWatchingEditingSession(const QUuid& id) const {
        return m_editingWatchTasks.contains(id);
    }

    // Lifecycle, reactions and common follow-ups (ManualDeploymentModel.cpp).
    // Connects to the application model's profile, connection state, phase and termination
    // and runs the four reactions at once; a no-op while bound to that same model.
    void bind(AppModel* appModel);
    // Stops the manual work of the moment: a deletion waiting or inspected, a file being
    // fetched for opening, and the running operation.
    void stop();
    // The text a failed manual operation shows; with `reportsConnection`, a transport failure
    // also marks the connection failed.
    QString failureMessage(const std::exception_ptr& error, OperationContext context,
                           bool reportsConnection);
    // The same message as words to keep: worded again in whichever language it is shown in.
    WordedText failureWords(const std::exception_ptr& error, OperationContext context,
                            bool reportsConnection);
    bool isDeletionPending() const { return m_isInspectingDeletion || m_pendingDeletion; }
    // Ends every waiting external request with `error`.
    void failExternalRequests(const std::exception_ptr& error);
    // Starts the next queued external request when the model is idle.
    void processPendingWork();
    // Awaits the running manual operation, when there is one.
    QCoro::Task<void> waitForOperation();
    // Forgets the rows, the pending transfer and the message (the configuration reset).
    void clearTransfers();
    // Stores the records of the sessions' copies behind those not yet recovered and those of
    // finished sessions not yet removed, when they differ from the stored ones.
    void persistEditingCopyRecords();

    // Pane listings and navigation (ManualDeploymentListing.cpp).
    void reloadPane(ManualPaneSide side, bool force);
    void cancelListingLoads();
    void cancelListingLoad(ManualPaneSide side);
    void openDirectory(const QString& path, ManualPaneSide side);
    void openParentDirectory(ManualPaneSide side);
    void toggleExcludedItemsRevealed(ManualPaneSide side);
    static std::set<ManualPaneSide> storedRevealedSides(const SyncProfile& profile,
                                                        const SettingsStore& preferences);
    // One folder of the local source folder, reached one component at a time without
    // following a link; hidden files included, internal items left out, in the order people
    // read names. Links, special files and names that cannot be shown are left out of the
    // entries and told in `skipped`, in the folder's order, each under its shown name.
    static FolderListing listLocalDirectory(const QString& sourceRoot, const QString& folder,
                                            std::stop_token stop);
    // The text that names the place the panes show: the profile's id and destination.
    static QString contextIdentityOf(const SyncProfile& profile);
    // Works out, on the workers, where each listed item of `paths` lies on disk for a drag out
    // of the local pane, as a transfer reaches its files: once the manual access check passes,
    // inside the local source folder it grants, through no link, the item still there. Each
    // call replaces the one before; a new local listing or another profile drops its answers.
    void resolveLocalFiles(const QStringList& paths);
    const std::shared_ptr<TaskHandle>& localFileResolution() const { return m_localFileResolution; }
    // The place the last resolution found for `path`, while the selected profile and the
    // local listing it was made for stand and nothing busy runs; none otherwise. No disk is
    // looked at, so a drag may ask it for each row.
    std::optional<QUrl> localFileURL(const QString& path) const;

    // Transfer requests and the external queue (ManualDeploymentRequests.cpp).
    void requestTransfer(const QStringList& paths, ManualPaneSide from,
                         const std::optional<QString>& destinationDirectory = std::nullopt);
    // Files dropped from the file manager, as local paths or URLs.
    void importFinderItems(const QList<QUrl>& urls, ManualPaneSide side,
                           const std::optional<QString>& destinationDirectory = std::nullopt);
    // Throws `staleSelection` when a path is not in the pane's listing; the outermost paths,
    // ascending.
    QStringList validatedSelection(const QStringList& paths, ManualPaneSide side) const;
    void confirmPendingTransfer();
    void dismissPendingTransfer(const std::optional<QUuid>& id = std::nullopt);
    // Queues a request from outside the panes and returns once its transfer has ended; throws
    // its error, or `CancellationError` when the caller is stopped or the request dismissed.
    QCoro::Task<void> submitExternalRequest(ManualTransferRequest request, QUuid completionID,
                                            std::stop_token stop);
    void startNextExternalRequest();
    void cancelExternalRequest(const QUuid& completionID);
    void completeExternalRequest(const ManualTransferRequest& request,
                                 const std::exception_ptr& error);

    // Transfer runs and the queue (ManualDeploymentTransferRun.cpp).
    void startTransfer(ManualTransferRequest request);
    void applyTransferEvent(const ManualTransferEvent& event, const QString& batchPrefix);
    void failBatch(const QString& batchPrefix, const QString& message);
    bool hasFinishedRows() const;
    void clearFinishedRows();
    // Where a request's items stand on the destination, relative to its root: the remote
    // items of a download, the places an upload delivers to; none for the file manager's
    // items copied into the source folder.
    static QStringList transferredDestinationPaths(const ManualTransferRequest& request);

    // Batch progress (ManualDeploymentProgress.cpp). A full pass over the batch's rows, for
    // where rows are set or changed in bulk; a run's events keep the sums by their one row.
    void refreshBatchProgress(const QString& batchPrefix);

    // Deletion (ManualDeploymentDeletion.cpp).
    void requestDeletion(const QStringList& paths, ManualPaneSide side);
    void cancelDeletion();
    void confirmDeletion(ManualDeletionMode mode);
    static QString manualDeletionPromptText(AppLanguage language, ManualDeletionPromptKey key);

    // Folder creation and renaming (ManualDeploymentFolders.cpp).
    void createFolder(const QString& name, ManualPaneSide side);
    void renameItem(const QString& path, const QString& newName, ManualPaneSide side);
    static bool containsControlCharacters(const QString& name);
    // What `createFolder` refuses with `invalidName`, the blank name included; the sheet
    // disables its button by the same rule.
    static bool refusesFolderName(const QString& name);

    // Opening files (ManualDeploymentOpening.cpp). Failures go to `errorMessage`.
    void openFile(const QString& path, ManualPaneSide side,
                  const std::optional<QString>& application, bool revealsInFileManager);
    void editRemoteFile(const QString& path, const std::optional<QString>& application,
                        bool executableConfirmed);
    // A file of the destination pane: an editing session for a server, a copy for a local
    // target folder; a file that looks executable asks first either way.
    void openRemoteFile(const QString& path, const std::optional<QString>& application);
    void confirmExecutableOpening();
    // Copies one item of the remote pane into the local file `destination` through the queue
    // and returns once its transfer has ended; throws its failure.
    QCoro::Task<void> exportRemoteFile(QString path, QString destination, bool skipsConfirmation,
                                       std::stop_token stop);
    void reopenEditingSession(const QUuid& id);
    // The applications an "Ouvrir avec" menu offers for the file `name`, from the desktop's
    // registry (kept a minute per type by the launcher).
    std::vector<FileOpeningApplicationLaunching::Application>
    applicationsForFile(const QString& name) const;

    // Editing sessions: the watch, recovery and the end at quit (ManualDeploymentEditing.cpp).
    std::optional<RemoteEditingSession> editingSession(const QUuid& id) const;
    bool hasUnsentEditingChanges() const;
    // Copies with unsent changes, and conflicts whose copy is still the baseline.
    int unsentEditingSessions() const;
    void startWatchingEditingSession(const QUuid& id);
    void recordEditingSave(const FileSnapshot& snapshot, const QUuid& id);
    // Removes the unchanged copies an abnormal end or a failed removal left behind and tells
    // about the others; a copy that still cannot be removed keeps its record.
    QCoro::Task<void> recoverEditingCopies();
    // Read when the quit prompt counts: each copy's digest for a session counted as unsent,
    // its baseline for the others.
    RemoteEditingQuitDigests editingDigestsAtQuitPrompt() const;
    // The clean-up at quit: every copy not being sent goes when it still holds what `digests`
    // says (a session opened since: its baseline), so nothing changed after the prompt is lost.
    QCoro::Task<void> endEditingSessionsForQuit(RemoteEditingQuitDigests digests);

    // Sending, finishing and comparing (ManualDeploymentEditingSend.cpp).
    void sendEditingSession(const QUuid& id, bool replacesComparedVersion);
    // Throws unless the session may still reach the destination with `profile`.
    void validateEditingSession(const QUuid& id, const SyncProfile& profile) const;
    void requestFinishEditing(const QUuid& id);
    void finishEditing(const QUuid& id);
    // The end of a finished session's copy removal: its record goes, or stays with a message
    // when the copy could not be removed.
    void settleFinishedCopy(const QString& copy,
                            const std::vector<RemoteEditingCopyRecord>& records,
                            const std::exception_ptr& failure);
    // Names a copy, given relative to the workspace, that stays because `failure` kept it
    // from being removed.
    QString unremovedCopyMessage(const QString& copy, const std::exception_ptr& failure);
    void finishAfterSendingIfRequested(const QUuid& id);
    void compareEditingSession(const QUuid& id);
    // Whether a saved copy is sent by itself, as the file-opening preferences say now;
    // `automaticSendingEnabledChanged` follows them.
    bool automaticSendingEnabled() const { return readsAutomaticSending(); }
    // Shows the copy of a tracked session in the file manager; nothing for one not tracked.
    void revealEditingCopy(const QUuid& id);
    // A rename asked for under the place the panes showed then (`contextIdentity`): under any
    // other it renames nothing and says the selection is stale.
    void renameItem(const QString& path, const QString& newName, ManualPaneSide side,
                    const QString& openedUnder);

Q_SIGNALS:
    void localEntriesChanged();
    void remoteEntriesChanged();
    void localExcludedCountChanged();
    void remoteExcludedCountChanged();
    void localSkippedEntriesChanged();
    void remoteSkippedEntriesChanged();
    void revealedExcludedSidesChanged();
    void localDirectoryChanged();
    void remoteDirectoryChanged();
    void listedSidesChanged();
    void isLoadingLocalChanged();
    void isLoadingRemoteChanged();
    void isBusyChanged();
    void isOpeningFileChanged();
    void rowsChanged();
    void rowChanged(int index);
    void errorMessageChanged();
    void pendingTransferChanged();
    void pendingDeletionChanged();
    void isInspectingDeletionChanged();
    void executableOpeningRequestChanged();
    void editingSessionsChanged();
    void comparingEditingIDChanged();
    void finishingEditingIDsChanged();
    void automaticSendingEnabledChanged();

private:
    using OperationBody =
        std::function<QCoro::Task<void>(ManualAccess access, std::stop_token stop)>;

    // Reactions.
    void profileDidChange();
    void connectionStateDidChange();
    void phaseDidChange();
    void terminationDidChange();
    void languageDidChange();
    void emptyRemotePane();
    // The pane now shows a listing of its open folder, or no longer does.
    void markListed(ManualPaneSide side, bool listed);
    // Runs `work` on the main thread's next turn while the model lives.
    void later(std::function<void(ManualDeploymentModel&)> work);
    // The refusals every operation starts with: no application model, busy, a deletion in
    // preparation, a busy phase, quitting.
    bool refusesWork() const;
    void reportFailure(const std::exception_ptr& error, bool reportsConnection);

    // Listings.
    QCoro::Task<void> loadListing(ManualPaneSide side, QUuid revision, ManualAccess access,
                                  QString folder, std::stop_token stop);
    // `skipped`: entries the pane leaves out, told in its footer while the rest is shown (and,
    // on the remote pane, in the error message too).
    // `root`: the local folder the listing was made in (local pane only).
    void applyListing(ManualPaneSide side, const QUuid& revision, const SyncProfile& profile,
                      std::vector<FileSnapshot> entries, std::vector<SkippedEntry> skipped,
                      bool cancelled);
    void applyListingFailure(ManualPaneSide side, const QUuid& revision,
                             const std::exception_ptr& error);
    void finishListingLoad(ManualPaneSide side, const QUuid& revision);
    QUuid& revisionOf(ManualPaneSide side) {
        return side == ManualPaneSide::local ? m_localRevision : m_remoteRevision;
    }
    const QString& directoryOf(ManualPaneSide side) const {
        return side == ManualPaneSide::local ? m_localDirectory : m_remoteDirectory;
    }

    // Transfers.
    QCoro::Task<void> prepareTransfer(QStringList paths, ManualPaneSide from,
                                      std::optional<QString> destinationDirectory);
    QCoro::Task<void> prepareFileManagerImport(QList<QUrl> urls, ManualPaneSide side,
                                               std::optional<QString> destinationDirectory);
    QCoro::Task<void> beginTransfer(ManualTransferRequest request);
    QCoro::Task<void> runTransfer(ManualTransferRequest request, ManualAccess access,
                                  QString prefix, std::stop_token stop);
    bool needsConfirmation(const ManualTransferRequest& request) const;
    ManualTransferEventHandler eventForwarder(const QString& prefix);
    void setRowState(ManualTransferRow& row, ManualTransferRow::State state);
    void rowWasChanged(const QString& id);
    void reindexRows();
    void cancelActiveRows(const QString& prefix);
    bool batchHasFailures(const QString& prefix) const;
    static QString newBatchPrefix();

    // Deletions and the other operations.
    QCoro::Task<void> prepareDeletion(QStringList selection, ManualPaneSide side);
    QCoro::Task<void> runDeletionConfirmation(ManualDeletionRequest request,
                                              ManualDeletionMode mode);
    QCoro::Task<void> runDeletion(ManualDeletionRequest request, ManualDeletionMode mode,
                                  ManualAccess access, QString prefix, std::stop_token stop);
    void performManualOperation(ManualPaneSide side, OperationBody body);
    // Keeps a just started run as the running operation unless it has already ended: a run
    // that ends before its first wait may have started the next operation, whose handle is
    // the one stop() and waitForOperation() must reach.
    void holdOperation(std::shared_ptr<TaskHandle> task);
    QCoro::Task<void> startManualOperation(ManualPaneSide side, OperationBody body);
    // What an operation on one side was granted: local write access when it writes locally
    // (`allowed`), then the manual access, or the refusal that came instead.
    struct OperationAccess {
        bool allowed = true;
        std::optional<ManualAccess> access;
        std::exception_ptr refusal;
    };
    // Asks for both; requests arriving meanwhile are queued and get their turn afterwards.
    // Nothing when this model or the application model went away during the wait.
    QCoro::Task<std::optional<OperationAccess>> checkOperationAccess(ManualPaneSide side);

    // Opening and editing.
    // The refusals of an opening: no application model, busy, opening, busy phase, quitting.
    bool refusesOpening() const;
    QCoro::Task<void> runOpening(QString path, ManualPaneSide side,
                                 std::optional<QString> application, bool revealsInFileManager,
                                 std::stop_token stop);
    QCoro::Task<void> runEditingStart(QUuid id, QString path, std::optional<QString> application,
                                      std::stop_token stop);
    void endOpening();
    QCoro::Task<void> watchEditingSession(QUuid id, FileSnapshot initial, std::stop_token stop);
    // Applies `event` to the session through the transition function; false when it does not
    // apply or the session is gone.
    bool applyEditingEvent(const QUuid& id, const RemoteEditingEvent& event);
    // Changes the first session with `id`.
    void updateEditingSession(const QUuid& id,
                              const std::function<void(RemoteEditingSession&)>& change);
    // Pauses the sessions opened with another profile value (the profile reaction).
    std::optional<WordedText> profileChangedEditingMessage() const;
    void pauseEditingSessionsOfOtherProfiles(const SyncProfile& profile);
    void askExecutableOpening(ExecutableOpeningRequest request);
    void stopEditingWatches();
    bool readsAutomaticSending() const;
    // Adds or takes out one id of `finishingEditingIDs`, announcing a change.
    void setFinishing(const QUuid& id, bool finishing);
    QCoro::Task<void> startSending(QUuid id, bool replacesComparedVersion);
    QCoro::Task<void> runSending(RemoteEditingSession session, ManualAccess access, QString prefix,
                                 std::stop_token stop);
    void refuseSending(const QUuid& id, const std::exception_ptr& error);
    QCoro::Task<void> runComparison(QUuid id, std::stop_token stop);
    AppLanguage language() const;

    // Opens the profile's destination for `body` after the check of its remote root.
    static QCoro::Task<void>
    withDestinationAccess(AppModel& appModel, SyncProfile profile, QString password,
                          std::function<QCoro::Task<void>(ManualRemoteAccess&)> body,
                          std::stop_token stop);
    // The same on the profile's browsing session, kept between listings; the password is read
    // only when the session logs in.
    static QCoro::Task<void>
    withBrowsingAccess(AppModel& appModel, SyncProfile profile,
                       std::function<QCoro::Task<void>(ManualRemoteAccess&)> body,
                       std::stop_token stop);

    std::vector<FileSnapshot> m_localEntries;
    std::vector<FileSnapshot> m_remoteEntries;
    int m_localExcludedCount = 0;
    int m_remoteExcludedCount = 0;
    std::vector<SkippedEntry> m_localSkippedEntries;
    std::vector<SkippedEntry> m_remoteSkippedEntries;
    std::set<ManualPaneSide> m_revealedExcludedSides;
    std::optional<std::vector<ExclusionRule>> m_shownExclusionRules;
    QString m_localDirectory;
    QString m_remoteDirectory;
    std::set<ManualPaneSide> m_listedSides;
    // A deployment's transfer ran since the phase was last idle: the destination changed.
    bool m_deploymentTransferred = false;
    // The source folder the local entries were listed in.
    // The places `resolveLocalFiles` found, by relative path, for the profile and the local
    // listing (its revision) they were found for.
    QHash<QString, QString> m_resolvedLocalFiles;
    QUuid m_resolvedLocalRevision;
    std::optional<SyncProfile> m_resolvedLocalProfile;
    std::shared_ptr<TaskHandle> m_localFileResolution;
    bool m_isLoadingLocal = false;
    bool m_isLoadingRemote = false;
    bool m_isBusy = false;
    bool m_isOpeningFile = false;
    std::vector<ManualTransferRow> m_rows;
    QHash<QString, int> m_rowIndex;
    std::optional<QString> m_errorMessage;
    // The words of `m_errorMessage` when it was set from them.
    std::optional<WordedText> m_errorWords;
    std::optional<ManualTransferRequest> m_pendingTransfer;
    std::optional<ManualDeletionRequest> m_pendingDeletion;
    bool m_isInspectingDeletion = false;
    // An operation is past its refusals and awaits its access check; nothing else may start.
    bool m_isStartingOperation = false;
    std::shared_ptr<TaskHandle> m_deletionInspectionTask;
    QUuid m_deletionInspectionRevision = QUuid::createUuid();
    std::optional<SyncProfile> m_deletionInspectionProfile;
    QPointer<AppModel> m_appModel;
    const std::shared_ptr<ManualTransferService> m_service;
    std::vector<QMetaObject::Connection> m_subscriptions;
    std::shared_ptr<TaskHandle> m_localTask;
    std::shared_ptr<TaskHandle> m_remoteTask;
    std::vector<std::shared_ptr<TaskHandle>> m_listingChecks;
    std::shared_ptr<TaskHandle> m_operationTask;
    QUuid m_localRevision = QUuid::createUuid();
    QUuid m_remoteRevision = QUuid::createUuid();
    QString m_contextIdentity;
    bool m_isVisible = false;
    QString m_currentBatch;
    std::optional<QString> m_localLoadingIdentity;
    std::optional<QString> m_remoteLoadingIdentity;
    std::vector<ManualTransferRequest> m_externalQueue;
    QHash<QUuid, std::shared_ptr<Completion>> m_externalCompletions;
    // Callers that withdrew their request while it awaited its access check.
    QSet<QUuid> m_withdrawnCompletions;
    std::optional<ExecutableOpeningRequest> m_executableOpeningRequest;
    // The profile the executable opening was asked about with: the same path under another
    // profile names another file.
    std::optional<SyncProfile> m_executableOpeningProfile;
    std::vector<RemoteEditingSession> m_editingSessions;
    std::optional<QUuid> m_comparingEditingID;
    const std::shared_ptr<RemoteEditingService> m_editingService;
    const std::shared_ptr<FileOpeningApplicationLaunching> m_fileLauncher;
    std::shared_ptr<TaskHandle> m_openingTask;
    std::shared_ptr<TaskHandle> m_editingComparisonTask;
    QHash<QUuid, std::shared_ptr<TaskHandle>> m_editingWatchTasks;
    QSet<QUuid> m_finishingEditingIDs;
    std::vector<RemoteEditingCopyRecord> m_unrecoveredCopyRecords;
    // Copies of finished sessions not removed yet: a removal under way, or one that failed.
    // Stored with the others, so a copy that stays is taken up by the next start's recovery.
    std::vector<RemoteEditingCopyRecord> m_finishedCopyRecords;
    bool m_isRecoveringEditingWorkspace = false;
    // When the application's progress was last written for a batch's byte counts.
    QElapsedTimer m_progressWritten;
    // The sums behind the application's progress for one batch, so that an event takes its
    // row's old share out and puts the new one in rather than going over every row again.
    // Not valid once rows change in a way it does not follow; the next full pass rebuilds it.
    struct BatchTally {
        QString prefix;
        bool valid = false;
        int rows = 0;
        int succeeded = 0;
        int failed = 0;
        int skipped = 0;
        int deletions = 0;
        int folderTransfers = 0;
        int items = 0;
        int completedItems = 0;
        qint64 totalBytes = 0;
        qint64 transferredBytes = 0;
        // The folder fraction: finished rows count whole, the others by their share done.
        int finishedRows = 0;
        int partialRows = 0;
        double partialSum = 0;
        void count(const ManualTransferRow& row, int sign);
    };
    BatchTally m_batchTally;
    void publishBatchProgress();
};

} // namespace vistrel
