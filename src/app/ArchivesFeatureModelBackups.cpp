// The automatic versions of the configuration and the archive password that encrypts them.
#include "app/AppSettings.h"
#include "app/ArchivesFeatureModel.h"
#include "app/SettingsStore.h"
#include "archives/ArchiveEncryption.h"
#include "archives/ConfigurationArchiveEncryptionError.h"
#include "archives/ConfigurationArchiveError.h"
#include "archives/ConfigurationBackupService.h"
#include "core/Clock.h"
#include "core/Error.h"
#include "core/LocalizedText.h"
#include "core/TaskHandle.h"
#include "local/LocalIO.h"
#include "model/LocalDestinationError.h"
#include "platform/CredentialStore.h"
#include "platform/FolderBookmarks.h"

#include <QPointer>

namespace vistrel {

namespace {

// The application folder the bookmark reaches, or backupAuthorizationExpired.
QString bookmarkedApplicationFolder(const FolderBookmarks& bookmarks, const QByteArray& bookmark) {
    ResolvedFolderBookmark resolved;
    try {
        // Whatever resolve throws leaves here as backupAuthorizationExpired, with the original
        // exception kept as its cause.
        resolved = bookmarks.resolve(bookmark);
    } catch (...) {
        throw ConfigurationArchiveError(ConfigurationArchiveError::Case::backupAuthorizationExpired,
                                        std::current_exception());
    }
    // A bookmark can resolve and still be stale; its path is refused too, so a caller gets a path
    // only from a current bookmark.
    if (resolved.isStale())
        throw ConfigurationArchiveError(
            ConfigurationArchiveError::Case::backupAuthorizationExpired);
    return resolved.path;
}

// The same, looked at on the stall-watched runner: a folder on a disk or share that stopped
// answering fails the version as unavailable once the stall limit has passed.
QCoro::Task<QString> resolveBackupRoot(std::shared_ptr<LocalIO> io,
                                       std::shared_ptr<const FolderBookmarks> bookmarks,
                                       QByteArray bookmark) {
    // The closure takes ownership of the bookmark store pointer and the bytes, so the work on the
    // runner refers to nothing in this coroutine's frame.
    auto resolve = [bookmarks = std::move(bookmarks), bookmark = std::move(bookmark)](LocalWork&) {
        return bookmarkedApplicationFolder(*bookmarks, bookmark);
    };
    try {
        // The await has to sit inside the try for the watchdog's error to be translated. A
        // backupAuthorizationExpired from the body is of another family and passes through
        // unchanged.
        co_return co_await io->run(localStallTimeout, std::move(resolve));
    } catch (const LocalDestinationError&) {
        // The body throws no error of this family: this is the watchdog's verdict.
        throw ConfigurationArchiveError(ConfigurationArchiveError::Case::backupFolderUnavailable,
                                        std::current_exception());
    }
}

} // namespace

bool ArchivesFeatureModel::canConfigureBackups() const {
    return !m_context.isBusy() && !m_backupInProgress && !m_archiveOperationInProgress &&
           !m_context.isPreparingAppFiles() && !m_context.isSavingChanges() &&
           !m_context.isTerminating() && !m_context.isResettingConfiguration();
}

QCoro::Task<bool> ArchivesFeatureModel::enableArchiveEncryption(QString password,
                                                                QString confirmation) {
    if (!canConfigureBackups())
        co_return false;
    // The model may be destroyed while the password is being saved; the guarded pointer then turns
    // null, and no member may be touched after the await until it has been checked.
    QPointer<ArchivesFeatureModel> self(this);
    setArchiveEncryptionError(std::nullopt);
    const std::shared_ptr<CredentialStore> keychain = m_services.keychain;
    // Errors are parked here instead of being handled in the catch blocks, so that one check of
    // self covers both outcomes before any member is used.
    std::exception_ptr failure;
    try {
        // Validation comes first, so a password it rejects never reaches the keychain.
        archiveEncryption::validatePassword(password, confirmation);
        auto saving = keychain->savePassword(std::move(password), archiveEncryptionAccount);
        co_await saving;
    } catch (const ConfigurationArchiveEncryptionError&) {
        failure = std::current_exception();
    } catch (...) {
        // Any other error, such as one from the keychain, is reported as keyUnavailable with its
        // cause attached.
        failure = std::make_exception_ptr(ConfigurationArchiveEncryptionError(
            ConfigurationArchiveEncryptionError::Case::keyUnavailable, std::current_exception()));
    }
    if (!self)
        co_return false;
    if (failure) {
        setArchiveEncryptionError(archiveErrorMessage(failure));
        co_return false;
    }
    // Encryption is switched on only once the password has been stored; a failed save leaves both
    // the state and the preference as they were.
    setArchiveEncryptionEnabled(true);
    m_services.preferences->setValue(settingsKeys::configurationArchiveEncryptionEnabled, true);
    // The versions written so far cannot be read with the new password, so none of them
    // counts as the current configuration any more.
    if (m_backupEnabled)
        scheduleAutomaticBackup(true);
    co_return true;
}

void ArchivesFeatureModel::setBackupEnabled(bool on) {
    if (m_backupInProgress || m_context.isBusy() || m_context.isTerminating() ||
        m_context.isPreparingAppFiles())
        return;
    // Switching on needs a chosen folder; switching off goes through without one.
    if (on && !m_services.preferences->data(settingsKeys::appFilesRootBookmark))
        return;
    setBackupEnabledState(on);
    m_services.preferences->setValue(settingsKeys::configurationBackupEnabled, on);
    // From revision 4, switching on gives 5 here and 6 in scheduleAutomaticBackup. Switching off
    // stops at 5, which is enough to disown the earlier run.
    ++m_backupRevision;
    if (m_backupTask)
        m_backupTask->cancel();
    if (on) {
        scheduleAutomaticBackup(false);
        m_context.recordSafetyNet();
    }
}

void ArchivesFeatureModel::backUpNow() {
    // A run that is still waiting does not count as in progress, so this call replaces it with one
    // that starts without the delay.
    if (canUseArchives() && m_backupEnabled && !m_backupInProgress)
        scheduleAutomaticBackup(true);
}

void ArchivesFeatureModel::pendingBackupArchive() {
    std::optional<ConfigurationArchive> archive = m_context.savedConfigurationArchive();
    if (!archive)
        return;
    // Without a baseline the saved configuration counts as changed. With one, a save that makes no
    // real difference schedules nothing.
    if (m_backupConfigurationBaseline && m_backupConfigurationBaseline->isEquivalent(*archive))
        return;
    // The baseline moves even when no version follows, so switching backups on later does
    // not count the changes made meanwhile twice.
    m_backupConfigurationBaseline = std::move(archive);
    scheduleAutomaticBackup(false);
}

void ArchivesFeatureModel::scheduleAutomaticBackup(bool force) {
    // Every early return comes before the revision is raised, so a call that cannot schedule
    // leaves an earlier run untouched.
    if (!m_backupEnabled || m_context.isPreparingAppFiles())
        return;
    std::optional<ConfigurationArchive> archive = m_context.savedConfigurationArchive();
    if (!archive)
        return;
    const std::optional<QByteArray> bookmark =
        m_services.preferences->data(settingsKeys::appFilesRootBookmark);
    if (!bookmark)
        return;
    // The number identifies this run. If run 5 is waiting when another call arrives, the new run
    // becomes 6 and endBackupRun(5) no longer changes the flag.
    const int revision = ++m_backupRevision;
    if (m_backupTask)
        m_backupTask->cancel();
    // The run writes the configuration as saved now, into the folder chosen now.
    auto body = [this, force, archive = std::move(*archive), bookmark = *bookmark,
                 revision](std::stop_token stop) {
        // runAutomaticBackup takes its arguments by value, so the coroutine frame holds its own
        // archive and bookmark and does not depend on this closure staying alive.
        return runAutomaticBackup(force, archive, bookmark, revision, std::move(stop));
    };
    m_backupTask = TaskHandle::start(std::move(body));
}

QCoro::Task<void> ArchivesFeatureModel::runAutomaticBackup(bool force, ConfigurationArchive archive,
                                                           QByteArray rootBookmark, int revision,
                                                           std::stop_token stop) {
    QPointer<ArchivesFeatureModel> self(this);
    const std::shared_ptr<Clock> clock = m_services.clock;
    if (!force) {
        try {
            // The delay gathers bursts: three schedules made before the sleep ends cancel the
            // first two runs and produce a single version. Cancellation is the only error expected
            // from it.
            auto waiting = clock->sleep(2, stop);
            co_await waiting;
        } catch (const CancellationError&) {
            // A newer schedule replaced this run; it owns the state now.
            co_return;
        }
        if (!self)
            co_return;
    }
    // Backups may have been switched off or the run cancelled during the wait, so the conditions
    // are tested again. This is the last point where a stop request has any effect.
    if (stop.stop_requested() || !m_backupEnabled || m_context.isPreparingAppFiles()) {
        endBackupRun(revision);
        co_return;
    }
    // Raised only now, so a waiting run does not block setBackupEnabled or canConfigureBackups.
    setBackupInProgress(true);

    // From here on the run no longer looks at cancellation: a started write completes.
    const std::shared_ptr<const FolderBookmarks> bookmarks = m_services.folderBookmarks;
    // The services are held locally because the model, and m_services with it, may be gone after
    // any of the awaits below.
    const std::shared_ptr<LocalIO> io = m_services.localIO;
    const std::shared_ptr<ConfigurationBackupService> service = m_services.backupService;
    std::optional<ConfigurationBackupResult> result;
    std::exception_ptr failure;
    try {
        // A background run never makes the keyring ask to be unlocked.
        auto asking = archiveEncryptionPassword(false);
        // The password is obtained before the folder is looked up, so a failure here ends the run
        // without touching the disk.
        QString password = co_await asking;
        auto locating = resolveBackupRoot(io, bookmarks, std::move(rootBookmark));
        const QString folder = co_await locating;
        auto saving = service->saveVersion(std::move(archive), folder, clock->now(),
                                           std::move(password), configurationBackupFolderName);
        result = co_await saving;
    } catch (...) {
        failure = std::current_exception();
    }
    // If the model is gone, a finished version stays written but its date is not recorded.
    if (!self)
        co_return;
    // Exactly one of failure and result is set here, which makes reading result below valid. A
    // failure leaves the last backup date unchanged.
    if (failure) {
        setBackupError(archiveErrorMessage(failure));
    } else {
        setLastBackupDate(result->createdAt);
        m_services.preferences->setValue(settingsKeys::configurationLastBackupDate,
                                         result->createdAt);
        // True means the old copies were pruned, so any earlier error is cleared. False still
        // counts as a successful backup, with its date recorded above, and only adds a warning.
        if (result->retentionLimitReached)
            setBackupError(std::nullopt);
        else
            setBackupError(WordedText::key(
                Fr::text("La configuration est sauvegardée, mais certaines anciennes copies "
                         "n’ont pas pu être supprimées. Vérifiez l’accès au dossier pour "
                         "conserver seulement cinq configurations.")));
    }
    endBackupRun(revision);
}

void ArchivesFeatureModel::showBackupEnabled(bool on) {
    // Changes the shown state alone: unlike setBackupEnabled, it writes no preference and
    // schedules or cancels nothing.
    setBackupEnabledState(on);
}

std::shared_ptr<TaskHandle> ArchivesFeatureModel::cancelScheduledBackup() {
    // Raising the revision disowns the current run, so its end will not clear the in-progress
    // flag; resetArchiveState does that itself.
    ++m_backupRevision;
    if (m_backupTask)
        m_backupTask->cancel();
    // The handle lets the caller follow a run that is already writing and will finish despite the
    // cancel. It is null when no run was started.
    return m_backupTask;
}

void ArchivesFeatureModel::followApplicationFolder(const QString& rootPath) {
    setBackupFolderName(configurationBackupFolderName);
    setBackupFolderPath(vistrel::backupFolderPath(rootPath));
}

void ArchivesFeatureModel::takeSavedConfigurationAsBaseline() {
    m_backupConfigurationBaseline = m_context.savedConfigurationArchive();
}

void ArchivesFeatureModel::resetArchiveState(const QString& rootPath) {
    followApplicationFolder(rootPath);
    setLastBackupDate(std::nullopt);
    setBackupError(std::nullopt);
    setBackupInProgress(false);
    m_backupTask.reset();
    setArchiveEncryptionEnabled(false);
    setArchiveEncryptionError(std::nullopt);
    setArchiveImportNeedsPassword(false);
    setArchiveImportError(std::nullopt);
    // With the baseline renewed, pendingBackupArchive schedules again only when a later save
    // differs from the configuration saved at this point.
    takeSavedConfigurationAsBaseline();
}

void ArchivesFeatureModel::endBackupRun(int revision) {
    // A superseded run leaves the flag to the newest one, which clears it however it ends.
    if (revision == m_backupRevision)
        setBackupInProgress(false);
}

} // namespace vistrel
