// The WebDAV account the configuration syncs through: set up after a check of the server and
// the passphrase, replaced, removed; and the commands of the restore and notice banners.
#include "app/AppLog.h"
#include "app/AppSettings.h"
#include "app/CloudSyncModel.h"
#include "core/LocalizedText.h"
#include "core/TaskHandle.h"

#include <QJsonDocument>
#include <QPointer>

namespace vistrel {

namespace {

// Takes the slot itself by reference so that it ends up empty. Cancelling comes first, because
// releasing the handle alone would let the work go on.
void cancelCloudTask(std::shared_ptr<TaskHandle>& task) {
    if (!task)
        return;
    task->cancel();
    task.reset();
}

} // namespace

bool CloudSyncModel::cloudSyncAvailable() const {
    return m_cloudSyncAllowed;
}

bool CloudSyncModel::canChangeCloudAccount() const {
    // Guards the start of a setup or removal. A running sync refuses it because that run still
    // uses the account's transport and secrets; a setup already under way refuses a second one.
    return cloudSyncAvailable() && !cloudTaskRunning() && !m_isSettingUpCloudAccount &&
           !m_context.isBusy() && !m_context.isTerminating() &&
           !m_context.isResettingConfiguration();
}

void CloudSyncModel::clearCloudAccountError() {
    setCloudAccountError(std::nullopt);
}

// Does not touch m_cloudSyncTask: both callers have passed canChangeCloudAccount, which refuses
// while a run is active, and during a setup canRunCloudSync lets none start.
void CloudSyncModel::forgetCloudSyncState() {
    cancelCloudTask(m_cloudSyncLoopTask);
    cancelCloudTask(m_cloudSyncDelayTask);
    cancelCloudTask(m_cloudRestoreRetryTask);
    setCloudSyncState(CloudSyncState{});
    // Saved right after the reset, so a restart does not load the old server's bases again.
    saveCloudSyncState();
    setCloudSyncActivity(CloudSyncActivity{});
    setCloudSyncActivation(std::nullopt);
    setCloudSyncNotice(std::nullopt);
    if (m_cloudRestore && m_cloudRestore->kind != CloudRestorePresentation::Kind::restored)
        setCloudRestore(std::nullopt);
}

// Runs in this order: read the old secrets, check and store the new account, then forget the old
// state and install the transport. Until the check has succeeded, the kept state, the account and
// the transport stay as they were. Each exit after the flag is raised lowers it again, except when
// the model is gone.
QCoro::Task<bool> CloudSyncModel::setUpCloudAccount(QString address, QString user, QString password,
                                                    QString passphrase) {
    if (!canChangeCloudAccount())
        co_return false;
    QPointer<CloudSyncModel> self(this);
    // A copy, so the keyring and the workers filled in below serve this setup alone and
    // m_cloudSetup keeps its gaps.
    CloudSyncSetupEnvironment environment = m_cloudSetup;
    if (!environment.secrets)
        environment.secrets = m_keychain;
    if (!environment.workers)
        environment.workers = m_workers;
    // Remembered from before the waits; it decides both whether old secrets need keeping and
    // whether the old sync state must be forgotten.
    const std::optional<CloudSyncAccount> previous = m_cloudSyncAccount;
    setCloudAccountError(std::nullopt);
    // From here until the check ends no run starts (`canRunCloudSync`), so none works with
    // secrets that are being replaced.
    setIsSettingUpCloudAccount(true);

    // The earlier account's secrets, put back when the keyring takes the new password but
    // refuses the new key: that account must keep syncing with its own.
    std::optional<QString> previousPassword;
    std::optional<QString> previousKey;
    // Read before the check, which may overwrite both entries. If a read fails, at least one value
    // stays empty and the put-back further down is not tried, since a password without its key
    // would not restore the account.
    if (previous && environment.secrets) {
        try {
            previousPassword =
                co_await environment.secrets->password(cloudSyncPasswordAccount, false);
            previousKey = co_await environment.secrets->password(cloudSyncKeyAccount, false);
        } catch (const std::exception&) {
        }
        if (!self)
            co_return false;
    }

    std::optional<CloudSyncAccount> account;
    std::optional<CloudSyncAccountError::Case> failure;
    // The description serves as a text key, so the error can be worded in the current language and
    // again after a change of language.
    QString failureText;
    // Named first: GCC 12 destroys an aggregate built inside a co_await expression twice.
    CloudSyncAccountRequest request{address, user, password, passphrase};
    try {
        auto checking = setUpCloudSyncAccount(std::move(request), environment);
        account = co_await checking;
    } catch (const CloudSyncAccountError& error) {
        failure = error.errorCase();
        failureText = error.description();
    } catch (const std::exception&) {
        // A failure of another type has no case of its own and is shown as an unreachable server,
        // with that case's usual text.
        failure = CloudSyncAccountError::Case::unreachable;
        failureText = CloudSyncAccountError(*failure).description();
    }
    password.fill(u'\0');
    passphrase.fill(u'\0');
    if (!self)
        co_return false;

    // From here either the account has a value or `failure` says why not.
    if (!account) {
        // Only a keyring refusal leads to the put-back, and only when both old secrets were read.
        // For example, the new password is stored and the new key refused: without this step the
        // old account would be left with a password that is not its own.
        if (failure == CloudSyncAccountError::Case::secretsUnavailable && previousPassword &&
            previousKey) {
            try {
                co_await environment.secrets->savePassword(*previousPassword,
                                                           cloudSyncPasswordAccount);
                co_await environment.secrets->savePassword(*previousKey, cloudSyncKeyAccount);
            } catch (const std::exception&) {
                // Logged only; the user still sees the failure that stopped the setup.
                qCWarning(appLog) << "the earlier sync account's secrets could not be put back";
            }
            if (!self)
                co_return false;
        }
        // Lowered after the put-back, so that no run starts while the old secrets are being
        // written.
        setIsSettingUpCloudAccount(false);
        setCloudAccountError(WordedText::key(failureText));
        co_return false;
    }

    // The bases and the fetch position belong to the old server: another one starts afresh,
    // with sync off until the user turns it on again.
    if (previous)
        forgetCloudSyncState();
    m_preferences->setValue(cloudSyncAccountSettingsKey,
                            QJsonDocument(account->toJson()).toJson(QJsonDocument::Compact));
    setCloudSyncAccount(account);
    // Lowered before setCloudTransport, which resumes the sync: canRunCloudSync refuses while the
    // flag is up.
    setIsSettingUpCloudAccount(false);
    // A factory from the services takes precedence; otherwise the transport is made from the
    // account and the same secrets the check used.
    std::shared_ptr<CloudSyncTransport> transport =
        m_makeCloudTransport ? m_makeCloudTransport(*account)
                             : makeCloudSyncTransport(m_cloudSyncAllowed, account,
                                                      environment.secrets, environment.extraCAFile);
    setCloudTransport(std::move(transport));
    co_return true;
}

QCoro::Task<bool> CloudSyncModel::removeCloudAccount() {
    if (!canChangeCloudAccount() || !m_cloudSyncAccount)
        co_return false;
    QPointer<CloudSyncModel> self(this);
    setCloudAccountError(std::nullopt);
    forgetCloudSyncState();
    // Set directly rather than through setCloudTransport, as there is nothing to resume. From here
    // isCloudSyncEnabled is false whatever the state says.
    m_transport.reset();
    m_preferences->remove(cloudSyncAccountSettingsKey);
    setCloudSyncAccount(std::nullopt);

    std::shared_ptr<CredentialStore> secrets =
        m_cloudSetup.secrets ? m_cloudSetup.secrets : m_keychain;
    if (!secrets)
        co_return true;
    // Raised for the deletions, so no new setup can store secrets that this loop would then
    // delete.
    setIsSettingUpCloudAccount(true);
    bool deleted = true;
    // A refused deletion does not end the loop: the second secret is tried even when the first
    // could not be deleted.
    for (const QString& account : {cloudSyncPasswordAccount, cloudSyncKeyAccount}) {
        try {
            co_await secrets->deletePassword(account);
        } catch (const std::exception&) {
            deleted = false;
        }
        if (!self)
            co_return false;
    }
    setIsSettingUpCloudAccount(false);
    if (!deleted)
        setCloudAccountError(WordedText::key(
            Fr::text("Le trousseau du bureau n’a pas pu effacer les informations du compte WebDAV. "
                     "Réessayez après avoir fermé ses autres demandes.")));
    co_return deleted;
}

void CloudSyncModel::retryCloudRestore() {
    // The pending retry is dropped first, so that it does not follow this attempt with one of its
    // own.
    cancelCloudTask(m_cloudRestoreRetryTask);
    attemptCloudRestore();
}

void CloudSyncModel::dismissCloudRestore() {
    // Only closing a waiting banner is remembered; closing another kind leaves the flag as it is.
    if (m_cloudRestore && m_cloudRestore->kind == CloudRestorePresentation::Kind::waiting)
        setCloudRestoreWaitingDismissed(true);
    setCloudRestore(std::nullopt);
}

void CloudSyncModel::showCloudSyncNoticeChange() {
    if (!m_cloudSyncNotice || m_cloudSyncNotice->kind != CloudSyncNotice::Kind::changed)
        return;
    const CloudProfileChange& change = m_cloudSyncNotice->change;
    // One page is chosen for a change that may touch several. A switch to a local target wins and
    // opens the location page. Otherwise a changed server opens the connection page, even when the
    // remote root changed too; a changed root alone opens the location page. What remains falls to
    // the protections page.
    ProfilePage page = ProfilePage::protections;
    if (change.toLocal || (!change.serverChanged && change.remoteRootChanged))
        page = ProfilePage::location;
    else if (change.serverChanged)
        page = ProfilePage::connection;
    m_context.selectProfilePage(page);
    m_context.selectSection(AppSection::profiles);
    // Cleared last, because `change` refers into the notice.
    setCloudSyncNotice(std::nullopt);
}

void CloudSyncModel::dismissCloudSyncNotice() {
    setCloudSyncNotice(std::nullopt);
}

} // namespace vistrel
