// A chosen local folder written into the edited profile, after the check a local-target
// profile's folders pass first.
#include "app/AppModel.h"
#include "core/LocalizedText.h"
#include "model/ErrorMessages.h"
#include "model/LocalDestinationError.h"

#include <QPointer>

namespace vistrel {

// Takes a bookmark already made by the caller, or makes one first. The folder is then written at
// once, unless the profile is local and already has a target bookmark: in that case the two
// folders must pass checkLocalFolders together before anything changes.
QCoro::Task<void> AppModel::applySourceFolder(QString path, std::optional<QByteArray> bookmark,
                                              bool allowsWriting) {
    // The model can be destroyed while a co_await is suspended, so this pointer is tested after
    // each one before any member is touched.
    QPointer<AppModel> self(this);
    const QUuid asked = m_profile.id;
    if (!bookmark) {
        auto making = makeFolderBookmark(path);
        bookmark = co_await making;
        if (!self || !folderAnswerApplies(asked))
            co_return;
    }
    const bool local = m_profile.connectionProtocol == RemoteProtocol::local;
    if (!bookmark) {
        setErrorMessage(WordedText::key(
            local ? Fr::text("Le dossier local source n’a pas pu être autorisé. Sélectionnez-le à "
                             "nouveau.")
                  : Fr::text("Le dossier local n’a pas pu être autorisé. Sélectionnez-le à "
                             "nouveau.")));
        co_return;
    }
    // Without a target there is no pair to check yet; the source is checked along with the target
    // when applyTargetFolder runs.
    if (!local || !m_profile.hasTargetBookmark()) {
        writeSourceFolder(path, *bookmark, allowsWriting);
        co_return;
    }
    // The profile is unchanged until the check has passed.
    SyncProfile candidate = m_profile;
    candidate.sourcePath = path;
    candidate.sourceBookmark = bookmark;
    // A fresh id marks this check as the current one. If m_folderCheck holds anything else when
    // the answer arrives, the answer is stale and is dropped.
    const QUuid check = QUuid::createUuid();
    setFolderCheck(check);
    auto checking = checkLocalFolders(std::move(candidate), true);
    const std::optional<LocalVolumeIdentity> volume = co_await checking;
    if (!self)
        co_return;
    // For a source change the volume only tells that the check passed; its value is not stored.
    if (volume && m_folderCheck == check && canApplyCheckedFolder(asked))
        writeSourceFolder(path, *bookmark, allowsWriting);
    clearFolderCheck(check);
}

void AppModel::writeSourceFolder(const QString& path, const QByteArray& bookmark,
                                 bool allowsWriting) {
    const bool local = m_profile.connectionProtocol == RemoteProtocol::local;
    // A new source folder does not touch a server connection; a local target is checked again
    // with its new source.
    if (local)
        setConnectionState(ConnectionState::Kind::disconnected);
    // The edits go into a copy that is set once, so path, bookmark and writing right never appear
    // half changed.
    SyncProfile edited = m_profile;
    edited.sourcePath = path;
    edited.sourceBookmark = bookmark;
    edited.sourceAllowsWriting = allowsWriting;
    setProfile(std::move(edited));
    m_rules->resetSessionState();
    discardPlan(WordedText::key(local ? Fr::text("Dossier local source modifié. Lancez une "
                                                 "nouvelle analyse.")
                                      : Fr::text("Dossier local modifié. Lancez une nouvelle "
                                                 "analyse.")));
    noteConfigurationChange();
    // Must follow setProfile, so that the connection is tried with the new folder.
    if (local)
        connectIfReady();
}

QCoro::Task<void> AppModel::applyTargetFolder(QString path) {
    if (m_folderCheck)
        co_return;
    const QString expired = Fr::text("L’autorisation du dossier local cible a expiré. "
                                     "Choisissez-le à nouveau dans Profils › Dossiers.");
    // The profile may have changed while the folder dialog was open, so its kind is tested again
    // here.
    if (!hasSelectedProfile() || m_profile.connectionProtocol != RemoteProtocol::local) {
        setErrorMessage(WordedText::key(expired));
        co_return;
    }
    QPointer<AppModel> self(this);
    const QUuid asked = m_profile.id;
    // Held from the start, so no other choice overlaps the bookmark's making.
    const QUuid check = QUuid::createUuid();
    setFolderCheck(check);
    auto making = makeFolderBookmark(path);
    const std::optional<QByteArray> bookmark = co_await making;
    // Another profile loaded meanwhile has ended this check.
    if (!self || m_folderCheck != check)
        co_return;
    if (!bookmark) {
        // Released before leaving: while m_folderCheck is set, the folder choosers and the typed
        // path refuse to start.
        clearFolderCheck(check);
        setErrorMessage(WordedText::key(expired));
        co_return;
    }
    SyncProfile candidate = m_profile;
    candidate.targetPath = path;
    candidate.targetBookmark = bookmark;
    // The recorded volume belongs to the former target. The candidate goes without it, and
    // writeTargetFolder stores the one the check returns.
    candidate.targetVolume.reset();
    auto checking = checkLocalFolders(std::move(candidate), false);
    const std::optional<LocalVolumeIdentity> volume = co_await checking;
    if (!self)
        co_return;
    // canApplyCheckedFolder comes last because it can show an error, which must not happen for a
    // failed or superseded check.
    if (volume && m_folderCheck == check && canApplyCheckedFolder(asked))
        writeTargetFolder(path, *bookmark, *volume);
    clearFolderCheck(check);
}

void AppModel::writeTargetFolder(const QString& path, const QByteArray& bookmark,
                                 const LocalVolumeIdentity& volume) {
    SyncProfile edited = m_profile;
    edited.targetPath = path;
    edited.targetBookmark = bookmark;
    edited.targetVolume = volume;
    setProfile(std::move(edited));
    m_rules->resetSessionState();
    setConnectionState(ConnectionState::Kind::disconnected);
    setConnectionErrorMessage(std::nullopt);
    discardPlan(
        WordedText::key(Fr::text("Dossier local cible modifié. Lancez une nouvelle analyse.")));
    noteConfigurationChange();
    connectIfReady();
}

// Returns the volume when the check passes. On failure it shows the error itself and returns
// nothing, so callers add no message of their own.
QCoro::Task<std::optional<LocalVolumeIdentity>> AppModel::checkLocalFolders(SyncProfile candidate,
                                                                            bool requireSource) {
    QPointer<AppModel> self(this);
    // Read before the candidate is moved into the check below.
    const QUuid id = candidate.id;
    const LocalFolderCheck check = m_services.checkLocalFolders;
    std::exception_ptr failure;
    try {
        // A missing check service counts as a failed check and takes the same path through the
        // catch, so no folder is applied unchecked.
        if (!check)
            throw LocalDestinationError(LocalDestinationError::Case::volumeUnavailable);
        auto checking = check(std::move(candidate), requireSource);
        co_return co_await checking;
    } catch (...) {
        failure = std::current_exception();
    }
    // A failure that arrives after the user moved to another profile is no longer theirs.
    if (self && hasSelectedProfile() && m_profile.id == id)
        setErrorMessage(userFacingErrorMessage(failure, RemoteProtocol::local,
                                               OperationContext::connection, m_appLanguage));
    co_return std::nullopt;
}

// Not a plain query: when an operation has started meanwhile it also sets an error message. The
// other refusals are silent, as the answer no longer concerns the profile on screen.
bool AppModel::canApplyCheckedFolder(const QUuid& id) {
    if (!hasSelectedProfile() || m_profile.id != id ||
        m_profile.connectionProtocol != RemoteProtocol::local || m_isTerminating)
        return false;
    if (m_phase.isBusy()) {
        setErrorMessage(WordedText::key(
            Fr::text("Le dossier choisi n’a pas été appliqué : une opération a commencé pendant "
                     "sa vérification. Choisissez-le à nouveau.")));
        return false;
    }
    return true;
}

// Clears only the check that the caller began. A coroutine that ends late therefore cannot release
// a newer one.
void AppModel::clearFolderCheck(const QUuid& id) {
    if (m_folderCheck == id)
        setFolderCheck(std::nullopt);
}

} // namespace vistrel
