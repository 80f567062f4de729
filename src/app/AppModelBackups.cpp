// The automatic versions of the configuration and the archive password that encrypts them.
#include "app/AppModel.h"
#include "app/BadgesModel.h"
#include "archives/ArchiveEncryption.h"
#include "archives/ConfigurationArchiveEncryptionError.h"
#include "archives/ConfigurationArchiveError.h"
#include "core/Error.h"
#include "core/LocalizedText.h"
#include "local/files/LocalIO.h"
#include "model/LocalDestinationError.h"

#include <QPointer>

namespace vistrel {

namespace {

// The application folder the bookmark reaches, or backupAuthorizationExpired.
QString bookmarkedApplicationFolder(const FolderBookmarks& bookmarks, const QByteArray& bookmark) {
    ResolvedFolderBookmark resolved;
    try {
        resolved = bookmarks.resolve(bookmark);
    } catch (...) {
        throw ConfigurationArchiveError(ConfigurationArchiveError::Case::backupAuthorizationExpired,
                                        std::current_exception());
    }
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
    auto resolve = [bookmarks = std::move(bookmarks), bookmark = std::move(bookmark)](LocalWork&) {
        return bookmarkedApplicationFolder(*bookmarks, bookmark);
    };
    try {
        co_return co_await io->run(localStallTimeout, std::move(resolve));
    } catch (const LocalDestinationError&) {
        // The body throws no error of this family: this is the watchdog's verdict.
        throw ConfigurationArchiveError(ConfigurationArchiveError::Case::backupFolderUnavailable,
                                        std::current_exception());
    }
}

} // namespace

bool AppModel::canConfigureBackups() const {
    return !m_phase.isBusy() && !m_backupInProgress && !m_archiveOperationInProgress &&
           !m_isPreparingAppFiles && !m_isSavingChanges && !m_isTerminating &&
           !m_isResettingConfiguration;
}

QCoro::Task<bool> AppModel::enableArchiveEncryption(QString password, QString confirmation) {
    if (!canConfigureBackups())
        co_return false;
    QPointer<AppModel> self(this);
    setArchiveEncryptionError(std::nullopt);
    const std::shared_ptr<CredentialStore> keychain = m_services.keychain;
    std::exception_ptr failure;
    try {
        archiveEncryption::validatePassword(password, confirmation);
        auto saving = keychain->savePassword(std::move(password), archiveEncryptionAccount);
        co_await saving;
    } catch (const ConfigurationArchiveEncryptionError&) {
        failure = std::current_exception();
    } catch (...) {
        failure = std::make_exception_ptr(ConfigurationArchiveEncryptionError(
            ConfigurationArchiveEncryptionError::Case::keyUnavailable, std::current_exception()));
    }
    if (!self)
        co_return false;
    if (failure) {
        setArchiveEncryptionError(archiveErrorMessage(failure));
        co_return false;
    }
    setArchiveEncryptionEnabled(true);
    m_services.preferences->setValue(settingsKeys::configurationArchiveEncryptionEnabled, true);
    // The versions written so far cannot be read with the new password, so none of them
    // counts as the current configuration any more.
    if (m_backupEnabled)
        scheduleAutomaticBackup(true);
    co_return true;
}

void AppModel::setBackupEnabled(bool on) {
    if (m_backupInProgress || m_phase.isBusy() || m_isTerminating || m_isPreparingAppFiles)
        return;
    if (on && !m_services.preferences->data(settingsKeys::appFilesRootBookmark))
        return;
    setBackupEnabledState(on);
    m_services.preferences->setValue(settingsKeys::configurationBackupEnabled, on);
    ++m_backupRevision;
    if (m_backupTask)
        m_backupTask->cancel();
    if (on) {
        scheduleAutomaticBackup(false);
        m_badges->recordSafetyNet();
    }
}

void AppModel::backUpNow() {
    if (canUseArchives() && m_backupEnabled && !m_backupInProgress)
        scheduleAutomaticBackup(true);
}

void AppModel::pendingBackupArchive() {
    std::optional<ConfigurationArchive> archive = savedConfigurationArchive();
    if (!archive)
        return;
    if (m_backupConfigurationBaseline && m_backupConfigurationBaseline->isEquivalent(*archive))
        return;
    // The baseline moves even when no version follows, so switching backups on later does
    // not count the changes made meanwhile twice.
    m_backupConfigurationBaseline = std::move(archive);
    scheduleAutomaticBackup(false);
}

void AppModel::scheduleAutomaticBackup(bool force) {
    if (!m_backupEnabled || m_isPreparingAppFiles)
        return;
    std::optional<ConfigurationArchive> archive = savedConfigurationArchive();
    if (!archive)
        return;
    const std::optional<QByteArray> bookmark =
        m_services.preferences->data(settingsKeys::appFilesRootBookmark);
    if (!bookmark)
        return;
    const int revision = ++m_backupRevision;
    if (m_backupTask)
        m_backupTask->cancel();
    // The run writes the configuration as saved now, into the folder chosen now.
    auto body = [this, force, archive = std::move(*archive), bookmark = *bookmark,
                 revision](std::stop_token stop) {
        return runAutomaticBackup(force, archive, bookmark, revision, std::move(stop));
    };
    m_backupTask = TaskHandle::start(std::move(body));
}

QCoro::Task<void> AppModel::runAutomaticBackup(bool force, ConfigurationArchive archive,
                                               QByteArray rootBookmark, int revision,
                                               std::stop_token stop) {
    QPointer<AppModel> self(this);
    const std::shared_ptr<Clock> clock = m_services.clock;
    if (!force) {
        try {
            auto waiting = clock->sleep(2, stop);
            co_await waiting;
        } catch (const CancellationError&) {
            // A newer schedule replaced this run; it owns the state now.
            co_return;
        }
        if (!self)
            co_return;
    }
    if (stop.stop_requested() || !m_backupEnabled || m_isPreparingAppFiles) {
        endBackupRun(revision);
        co_return;
    }
    setBackupInProgress(true);

    // From here on the run no longer looks at cancellation: a started write completes.
    const std::shared_ptr<const FolderBookmarks> bookmarks = m_services.folderBookmarks;
    const std::shared_ptr<LocalIO> io = m_services.localIO;
    const std::shared_ptr<ConfigurationBackupService> service = m_services.backupService;
    std::optional<ConfigurationBackupResult> result;
    std::exception_ptr failure;
    try {
        // A background run never makes the keyring ask to be unlocked.
        auto asking = archiveEncryptionPassword(false);
        QString password = co_await asking;
        auto locating = resolveBackupRoot(io, bookmarks, std::move(rootBookmark));
        const QString folder = co_await locating;
        auto saving = service->saveVersion(std::move(archive), folder, clock->now(),
                                           std::move(password), configurationBackupFolderName);
        result = co_await saving;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        setBackupError(archiveErrorMessage(failure));
    } else {
        setLastBackupDate(result->createdAt);
        m_services.preferences->setValue(settingsKeys::configurationLastBackupDate,
                                         result->createdAt);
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

void AppModel::endBackupRun(int revision) {
    // A superseded run leaves the flag to the newest one, which clears it however it ends.
    if (revision == m_backupRevision)
        setBackupInProgress(false);
}

} // namespace vistrel
