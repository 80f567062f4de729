// The application model's side of the manual deployment: whether an operation may touch the
// profile's folders and destination now, the confirmation of the local source folder before it
// is written into, and the application status while an operation runs.
#include "app/AppModel.h"
#include "app/SessionProtectionAccessError.h"
#include "app/SourceBookmark.h"
#include "core/Cancellation.h"
#include "core/LocalizedText.h"
#include "local/files/LocalIO.h"
#include "manual/ManualTransferService.h"
#include "model/ErrorMessages.h"
#include "model/LocalDestinationError.h"
#include "model/ManualDeploymentError.h"

#include <QFileInfo>
#include <QPointer>

namespace vistrel {

// The constructor is handed the pool and the factory themselves, not the shared pointers. The
// deleter therefore captures both pointers: its body deletes the service first, and the captured
// copies are released only afterwards, so neither object can go before the service that was built
// on it.
std::shared_ptr<ManualTransferService>
makeManualTransferService(std::shared_ptr<WorkerPool> workers,
                          std::shared_ptr<DestinationTransportFactory> transports) {
    auto* service = new ManualTransferService(*workers, *transports);
    return std::shared_ptr<ManualTransferService>(
        service, [workers, transports](ManualTransferService* held) { delete held; });
}

// Checks everything that needs no waiting first, then gathers what the operation needs: a copy of
// the profile, the resolved source folder, the password if one is wanted, and the protection
// policy. As this is a coroutine, the errors thrown here reach the caller when it awaits the task.
QCoro::Task<ManualAccess> AppModel::requireManualAccess(bool requiresDestination, bool browses) {
    using Case = ManualDeploymentError::Case;
    if (!hasSelectedProfile() || m_phase.isBusy() || m_isTerminating)
        throw ManualDeploymentError(Case::staleSelection);
    const bool isLocal = m_profile.connectionProtocol == RemoteProtocol::local;
    if (!m_profile.hasSourceBookmark())
        throw ManualDeploymentError(isLocal ? Case::localSourceRequired : Case::sourceRequired);
    // Looked at only when the operation touches the destination. Complete connection fields are
    // not enough: the connection state must have reached trusted, so a profile just edited back to
    // disconnected is refused here.
    if (requiresDestination && (!m_profile.isConnectionComplete() ||
                                m_connectionState.kind() != ConnectionState::Kind::trusted))
        throw SessionProtectionAccessError(
            isLocal ? SessionProtectionAccessError::Case::localTargetRequired
                    : SessionProtectionAccessError::Case::connectionRequired);
    QPointer<AppModel> self(this);
    // Taken as checked: the caller compares the profile with the model's after the waits.
    ManualAccess access{m_profile, QString(), QString(), protectionPolicy()};
    // Asked for before the folder is looked at, while the edited profile is still the one
    // checked.
    std::optional<QCoro::Task<QString>> reading;
    // A QCoro task starts running when it is called, so the password read is already under way
    // while the folder is resolved below. Browsing leaves the password empty.
    if (requiresDestination && !browses)
        reading.emplace(storedPassword(false));
    auto resolving = SourceBookmark::resolveSourceFolder(*m_services.localIO, access.profile,
                                                         m_services.folderBookmarks);
    access.source = co_await resolving;
    if (reading)
        access.password = co_await *reading;
    // Both waits are over and the model may have been destroyed during either one. The operation
    // then ends as cancelled instead of handing out access for a model that is gone.
    if (!self)
        throw CancellationError();
    co_return access;
}

QCoro::Task<QString> AppModel::editingWorkspace() {
    // Kept by the task: the model may go while the workspace is looked for.
    const std::shared_ptr<LocalIO> io = m_services.localIO;
    auto finding = m_fileOpeningPreferences.workspaceDirectory(*io);
    co_return co_await finding;
}

namespace {

// The folder `path` names once links and dots are resolved, looked at on the stall-watched
// runner; empty when it does not exist or did not answer.
QCoro::Task<QString> canonicalFolder(std::shared_ptr<LocalIO> io, QString path) {
    // The closure owns its copy of the path, so the work on the runner does not refer to this
    // coroutine's frame.
    auto look = [path = std::move(path)](LocalWork&) {
        return QFileInfo(path).canonicalFilePath();
    };
    try {
        // Only LocalDestinationError becomes an empty result; another kind of exception goes on to
        // the caller.
        co_return co_await io->run(localStallTimeout, std::move(look));
    } catch (const LocalDestinationError&) {
        co_return QString();
    }
}

} // namespace

// Returns true when writing is already allowed or has just been confirmed, and false otherwise,
// sometimes without a message. The user has to pick the current source folder again; the pick is
// compared with it in canonical form, then a new bookmark is made and stored in the profile. Each
// wait is followed by the same checks, because the model, the profile or the phase may have
// changed meanwhile.
QCoro::Task<bool> AppModel::requestLocalWriteAccess() {
    if (!hasSelectedProfile() || m_phase.isBusy() || m_isTerminating)
        co_return false;
    if (m_profile.sourceAllowsWriting)
        co_return true;
    const bool isLocal = m_profile.connectionProtocol == RemoteProtocol::local;
    if (!m_profile.hasSourceBookmark()) {
        setErrorMessage(WordedText::key(
            isLocal ? Fr::text("Choisissez le dossier local source dans Profils › Dossiers avant "
                               "de continuer.")
                    : Fr::text("Choisissez un dossier local autorisé avant de continuer.")));
        co_return false;
    }
    QPointer<AppModel> self(this);
    // A full copy, compared after each wait: editing a single field during the wait is enough to
    // drop the request.
    const SyncProfile asked = m_profile;
    auto looking = canonicalFolder(m_services.localIO, m_profile.sourcePath);
    const QString folder = co_await looking;
    // The pointer is tested first, since the other conditions read members of the model.
    if (!self || !(m_profile == asked) || !hasSelectedProfile() || m_phase.isBusy() ||
        m_isTerminating)
        co_return false;
    FolderChooser::Request request;
    request.title = localizedText(Fr::text("Autoriser les modifications locales"), m_appLanguage);
    request.message = localizedText(
        isLocal ? Fr::text("Confirmez le dossier local source pour permettre les copies depuis le "
                           "dossier local cible, les créations et les suppressions dans ce "
                           "dossier.")
                : Fr::text("Confirmez le dossier local pour permettre les téléchargements, "
                           "créations et suppressions dans ce dossier."),
        m_appLanguage);
    request.acceptLabel = localizedText(Fr::text("Autoriser"), m_appLanguage);
    // Empty when the source folder is missing or did not answer. The dialog still opens, but the
    // comparison further down then refuses whatever is chosen.
    request.startFolder = folder;
    if (!m_services.folderChooser)
        co_return false;
    // The chooser may go with the model while its dialog is open.
    const std::shared_ptr<FolderChooser> chooser = m_services.folderChooser;
    auto choosing = chooser->chooseFolder(std::move(request));
    const std::optional<QString> chosen = co_await choosing;
    // The dialog may stay open for long: the answer applies only while the edited profile is
    // still the one it was asked for (its id and every field, the source folder among them),
    // and while nothing busy started meanwhile.
    if (!self || !chosen || !(m_profile == asked) || !hasSelectedProfile() || m_phase.isBusy() ||
        m_isTerminating)
        co_return false;
    auto lookingAtChoice = canonicalFolder(m_services.localIO, *chosen);
    const QString chosenFolder = co_await lookingAtChoice;
    if (!self || !(m_profile == asked) || !hasSelectedProfile() || m_phase.isBusy() ||
        m_isTerminating)
        co_return false;
    // The empty test comes first because two folders that cannot be found would both give an empty
    // string and compare equal. With a source /srv/www that links to /data/www, choosing either
    // one gives /data/www and passes; choosing /data or /data/www/img is refused.
    if (folder.isEmpty() || chosenFolder != folder) {
        setErrorMessage(WordedText::key(
            isLocal ? Fr::text("Sélectionnez le dossier local source actuel. Pour changer de "
                               "racine, utilisez Profils › Dossiers.")
                    : Fr::text("Sélectionnez le dossier local actuel. Pour changer de racine, "
                               "utilisez Profils > Dossiers.")));
        co_return false;
    }
    QByteArray bookmark;
    try {
        // The bookmark store and the folder are captured by value, so the work does not reach into
        // the model from the runner.
        auto make = [bookmarks = m_services.folderBookmarks, chosenFolder](LocalWork&) {
            return bookmarks->make(chosenFolder);
        };
        // Held locally so that the runner outlives the wait even if the model does not.
        const std::shared_ptr<LocalIO> io = m_services.localIO;
        bookmark = co_await io->run(localStallTimeout, std::move(make));
    } catch (...) {
        // The message needs the model's protocol and language, so it is built only while the model
        // exists. The exception is turned into text inside the handler, where
        // std::current_exception still returns it.
        if (self)
            setErrorMessage(userFacingErrorMessage(std::current_exception(),
                                                   m_profile.connectionProtocol,
                                                   OperationContext::fileOperation, m_appLanguage));
        co_return false;
    }
    // If the profile changed while the bookmark was being made, the bookmark is dropped and the
    // profile keeps its former one.
    if (!self || !(m_profile == asked) || !hasSelectedProfile() || m_phase.isBusy() ||
        m_isTerminating)
        co_return false;
    // Only the bookmark and the write flag change; the source path stays as it was, since the
    // chosen folder was found to be the same one.
    SyncProfile updated = m_profile;
    updated.sourceBookmark = bookmark;
    updated.sourceAllowsWriting = true;
    setProfile(std::move(updated));
    // After a failed load, or while the application files are being prepared, the permission stays
    // in the edited profile and is not committed to the profile list here. Otherwise the draft is
    // committed before the need for saving is worked out.
    if (!m_configurationLoadFailed && !m_isPreparingAppFiles) {
        commitProfileDraft();
        refreshNeedsSaving();
        if (m_automaticSavingEnabled)
            configurationDidChange();
    }
    co_return true;
}

// Drops the results of an earlier analysis and resets the progress before the phase becomes
// transferring, so the new operation does not start with old figures.
void AppModel::beginManualOperation() {
    setChanges({});
    setExcludedItems({});
    setRemoteFindings(RemoteFindingsProposal{});
    resetProgress();
    setPhase(AppPhase::Kind::transferring);
    setStatusDetail(WordedText::key(Fr::text("Déploiement manuel en cours…")));
}

// Changes the phase and nothing else: the work itself is not cancelled here. The final phase comes
// from finishManualOperation.
void AppModel::stopManualOperation() {
    setPhase(AppPhase::Kind::stopping);
}

void AppModel::reportManualProgress(TransferProgress progress) {
    setProgress(std::move(progress));
}

// Cancellation wins over failures: with both flags true the phase becomes cancelled, not
// partialFailure. The progress is not reset, so the last reported figures remain.
void AppModel::finishManualOperation(bool cancelled, bool hadFailures) {
    setChanges({});
    setExcludedItems({});
    setRemoteFindings(RemoteFindingsProposal{});
    if (cancelled) {
        setPhase(AppPhase::Kind::cancelled);
        setStatusDetail(WordedText::key(Fr::text("Transfert manuel arrêté.")));
    } else if (hadFailures) {
        setPhase(AppPhase::Kind::partialFailure);
        setStatusDetail(WordedText::key(Fr::text("Opération manuelle terminée avec des échecs.")));
    } else {
        setPhase(AppPhase::Kind::completed);
        setStatusDetail(WordedText::key(Fr::text("Opération manuelle terminée.")));
    }
}

// A choice made for the session takes precedence over the profile's. With a session value of false
// and a profile value of true, the result is false; with no session value, it is true.
bool AppModel::confirmsManualUpload() const {
    return m_rules->sessionManualUploadConfirmation().value_or(m_profile.confirmManualUpload);
}

bool AppModel::confirmsManualDownload() const {
    return m_rules->sessionManualDownloadConfirmation().value_or(m_profile.confirmManualDownload);
}

// Built on first use and kept for later calls. A transfer service supplied in m_services is
// preferred; without one, a service is made from the shared workers and transport factory.
ManualDeploymentModel& AppModel::manualDeployment() {
    if (!m_manualDeployment) {
        std::shared_ptr<ManualTransferService> service = m_services.manualTransfers;
        if (!service)
            service = makeManualTransferService(m_services.workers, m_services.transportFactory);
        m_manualDeployment = std::make_unique<ManualDeploymentModel>(
            this, std::move(service), m_services.remoteEditing, m_services.fileLauncher);
        // Connected inside the creation branch so that it happens once; connecting on each call
        // would emit manualDeploymentBusyChanged several times for one change.
        connect(m_manualDeployment.get(), &ManualDeploymentModel::isBusyChanged, this,
                &AppModel::manualDeploymentBusyChanged);
    }
    return *m_manualDeployment;
}

} // namespace vistrel
