// Returning the application to the state of a first launch, keeping the user's backups,
// the application folder and the files on both sides.
#include "app/AppLog.h"
#include "app/AppModel.h"
#include "app/FeedbackModel.h"
#include "core/LocalizedText.h"

#include <QPointer>
#include <QTimer>
#include <qcoro/qcorotimer.h>

#include <chrono>

namespace vistrel {

// Refuses while work is running that could read or write what the reset erases. A failed load is
// not among the conditions, so a library that cannot be read can still be reset.
bool AppModel::canResetConfiguration() const {
    if (m_phase.isBusy() || m_isSavingChanges || m_archives->archiveOperationInProgress() ||
        m_isPreparingAppFiles || m_archives->backupInProgress() || m_isClearingHistory ||
        m_isTerminating || m_isResettingConfiguration || m_isLoadingConfiguration)
        return false;
    return !m_manualDeployment ||
           (!m_manualDeployment->isBusy() && !m_manualDeployment->isOpeningFile());
}

namespace {

// Tests the flag every 20 ms until it is false or the model is gone.
QCoro::Task<void> waitUntilCleared(QPointer<AppModel> model, const bool& flag) {
    // The order of the test matters: the flag is a reference to a member of the model, so it may
    // be read only once the pointer has shown the model to be alive.
    while (model && flag) {
        QTimer pause;
        pause.setSingleShot(true);
        pause.start(std::chrono::milliseconds(20));
        // Suspends rather than blocks, so the event loop goes on running the work that will clear
        // the flag. A flag cleared after 50 ms is noticed at the third pause, at about 60 ms.
        co_await pause;
    }
}

} // namespace

QCoro::Task<void> AppModel::waitForConfigurationReset() {
    return waitUntilCleared(this, m_isResettingConfiguration);
}

// Stops running work, erases what is stored, and only then resets the model in memory through
// finishReset. Returns true only when every step succeeded; a refusal, a failure or the model's
// destruction gives false.
QCoro::Task<bool> AppModel::resetConfiguration(bool confirmed, bool confirmedAgain) {
    if (!confirmed || !confirmedAgain || !canResetConfiguration())
        co_return false;
    QPointer<AppModel> self(this);
    // Raised before the first wait, so a second reset or a configuration load asked for meanwhile
    // is turned away.
    setIsResettingConfiguration(true);
    setConfigurationResetMessage(std::nullopt);
    setErrorMessage(std::nullopt);
    setPhase(AppPhase::Kind::stopping);
    ++m_notificationPermissionRevision;
    // Remembered before the switch is shown as off, so recoverFromFailedReset can put it back.
    const bool backupWasEnabled = m_archives->backupEnabled();
    m_archives->showBackupEnabled(false);

    m_cloudSync->forgetForReset();

    // Cancelling does not mean finished: a returned handle is awaited so the backup has ended
    // before anything is erased.
    if (auto backup = m_archives->cancelScheduledBackup()) {
        co_await backup->wait();
        if (!self)
            co_return false;
    }
    co_await waitForRunningOperations();
    if (!self)
        co_return false;
    // Set again because the phase may have changed during the waits above.
    setPhase(AppPhase::Kind::stopping);

    if (m_manualDeployment) {
        m_manualDeployment->setVisible(false);
        m_manualDeployment->cancelDeletion();
        m_manualDeployment->cancelListingLoads();
    }

    // Carries the outcome out of the try block, because C++ does not allow co_await inside a catch
    // handler and the recovery needs to wait.
    bool completed = false;
    try {
        // A set, so a key shared by several profiles is deleted once: two profiles with their own
        // accounts and a common key give three deletions, not four.
        std::set<QString> accounts;
        auto addAccounts = [&](const std::vector<SyncProfile>& profiles) {
            for (const SyncProfile& profile : profiles) {
                accounts.insert(profile.credentialAccount());
                accounts.insert(profile.credentialKey());
            }
        };
        addAccounts(m_profiles);
        // Profiles edited or removed without saving may have accounts that only the saved
        // configuration still names.
        if (m_savedConfiguration)
            addAccounts(m_savedConfiguration->profiles);
        for (const QString& account : std::as_const(m_pendingPasswordDeletes))
            accounts.insert(account);
        if (m_archives->archiveEncryptionEnabled())
            accounts.insert(archiveEncryptionAccount);
        // A missing item is no error: the store deletes what is there.
        const std::shared_ptr<CredentialStore> keychain = m_services.keychain;
        // The first deletion that throws ends the whole sequence; the passwords already deleted
        // are not restored.
        for (const QString& account : accounts) {
            auto removing = keychain->deletePassword(account);
            co_await removing;
            if (!self)
                co_return false;
        }

        auto history = m_services.historyStore;
        // Captures the store and not the model, so the job does not touch the model from the
        // worker.
        auto clearHistory = [history] { history->write({}); };
        co_await m_services.workers->run(std::move(clearHistory));
        if (!self)
            co_return false;
        auto manifests = m_services.manifestStore;
        auto removeManifests = [manifests] { manifests->removeAll(); };
        co_await m_services.workers->run(std::move(removeManifests));
        if (!self)
            co_return false;
        const std::shared_ptr<ConfigStore> store = m_services.configStore;
        // The library is emptied last: if an earlier step fails, the profiles are still on disk
        // for recoverFromFailedReset to read.
        auto writeEmpty = store->saveEmptyLibrary();
        co_await writeEmpty;
        completed = true;
    } catch (const std::exception& error) {
        qCWarning(appLog) << "reset not completed:" << error.what();
    }
    // Covers the exception path too, where the model may have been destroyed before the error
    // arrived.
    if (!self)
        co_return false;
    if (!completed) {
        co_await recoverFromFailedReset(backupWasEnabled);
        co_return false;
    }

    finishReset();
    co_return true;
}

// Called only once the stored data is gone. It never suspends, and lowers the resetting flag as
// its last step.
void AppModel::finishReset() {
    removeStoredPreferences(*m_services.preferences);

    // Settings put back without being handled as edits, then taken as saved.
    m_applyingArchiveSettings = true;
    const EditableSettings defaults;
    setAutomaticSavingEnabled(true);
    setCombinedTransferEnabled(defaults.combinedTransferEnabled);
    setManualTransferSettings(defaults.manualTransferSettings);
    setShortcutConfiguration(defaults.shortcutConfiguration);
    setAppTextSize(defaults.appTextSize);
    setAppAppearance(defaults.appAppearance);
    setAppLanguage(defaults.appLanguage);
    refreshStatusHint();
    setTransferNotificationsEnabled(defaults.transferNotificationsEnabled);
    setKeepRunningWhenWindowClosed(defaults.keepRunningWhenWindowClosed);
    m_applyingArchiveSettings = false;
    // The saved copies receive the same defaults as the live settings, so the comparison in
    // refreshNeedsSaving has equal values on both sides.
    m_savedKeepRunningWhenWindowClosed = defaults.keepRunningWhenWindowClosed;
    m_savedLanguage = defaults.appLanguage;
    m_savedCombinedTransfer = defaults.combinedTransferEnabled;
    m_savedShortcut = defaults.shortcutConfiguration;
    m_savedTextSize = defaults.appTextSize;
    m_savedAppearance = defaults.appAppearance;
    m_savedTransferNotificationsEnabled = defaults.transferNotificationsEnabled;
    m_savedManualTransferSettings = defaults.manualTransferSettings;

    setProfiles({});
    m_rules->replaceRuleTemplates({});
    setSelectedProfileID(std::nullopt);
    setDefaultProfileID(std::nullopt);
    setAutomaticConnectionEnabledState(false);
    // These three are tied to the profiles just removed; whatever stayed would be picked up by the
    // next save's snapshot.
    m_passwordDrafts.clear();
    m_credentialEpochs.clear();
    m_pendingPasswordDeletes.clear();
    // An empty configuration rather than none, because refreshNeedsSaving treats a missing one as
    // unsaved changes.
    m_savedConfiguration = ProfileConfiguration::make({}, zeroProfileID, std::nullopt, false);
    // A reset may follow a failed load. The library has now been rewritten, so the guard that
    // blocks saving can be lifted.
    m_configurationLoadFailed = false;
    loadSelectedProfile(zeroProfileID);
    resetForSelectedProfile();
    selectProfilePage(ProfilePage::connection);

    setHistory({});
    setHistoryClearError(std::nullopt);
    setShortcutError(std::nullopt);
    setTransferNotificationMessage(std::nullopt);

    m_archives->resetArchiveState(m_appFilesRootPath);

    if (m_manualDeployment)
        m_manualDeployment->clearTransfers();
    m_feedback->resetFeedbackDraft();
    loadBadges();
    refreshNeedsSaving();

    // A new value for each reset tells two resets apart even though the message is the same.
    setConfigurationResetID(QUuid::createUuid());
    setConfigurationResetMessage(
        WordedText::key(Fr::text("Les réglages par défaut ont été restaurés et les profils "
                                 "supprimés. Les fichiers de sauvegarde existants sont "
                                 "conservés.")));
    // Last, because this ends the wait in waitForConfigurationReset, which saveBeforeQuitting
    // relies on before quitting.
    setIsResettingConfiguration(false);
}

// Brings the model back in line with storage without undoing the deletions. The error message is
// shown even when everything could be read again.
QCoro::Task<void> AppModel::recoverFromFailedReset(bool backupWasEnabled) {
    QPointer<AppModel> self(this);
    m_archives->showBackupEnabled(backupWasEnabled);

    // Shows what the files still hold after a reset that stopped halfway.
    const std::shared_ptr<ConfigStore> store = m_services.configStore;
    // Stays empty if the read fails; the model then keeps the profiles and rules it had in memory.
    std::optional<ProfileConfiguration> stored;
    try {
        auto load = store->loadConfiguration(false);
        stored = co_await load;
    } catch (const std::exception& error) {
        qCWarning(appLog) << "library not read again after the reset:" << error.what();
    }
    if (!self)
        co_return;
    if (stored) {
        setProfiles(stored->profiles);
        m_rules->replaceRuleTemplates(stored->ruleTemplates.value_or(std::vector<RuleTemplate>{}));
        // The saved state comes from the same read as the profiles shown, so the later comparison
        // starts from what is on disk.
        m_savedConfiguration = stored;
        setDefaultProfileID(stored->defaultProfileID);
        setAutomaticConnectionEnabledState(stored->automaticConnectionEnabled);
        loadSelectedProfile(stored->selectedProfileID);
    }
    auto history = co_await readHistory();
    if (!self)
        co_return;
    // No history means it was not read, so the one on display is left alone rather than emptied.
    if (history)
        setHistory(std::move(*history));
    resetForSelectedProfile();
    // The reset may have deleted passwords before it failed, so the state shown for the open
    // profile has to be read again.
    co_await refreshStoredPasswordState();
    if (!self)
        co_return;
    refreshNeedsSaving();
    setErrorMessage(WordedText::key(
        Fr::text("La réinitialisation n’a pas pu être terminée. Certains éléments ont peut-être "
                 "déjà été effacés. Vérifiez l’accès au stockage et au trousseau du bureau, puis "
                 "réessayez. Les sauvegardes et les fichiers locaux ou distants n’ont pas été "
                 "supprimés.")));
    setIsResettingConfiguration(false);
}

} // namespace vistrel
