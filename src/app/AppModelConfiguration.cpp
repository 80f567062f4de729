// Change tracking and the save chain: every change raises the revision and starts a save task
// carrying a snapshot of what to write; the tasks run one after the other, so writes land in
// revision order, and only the task of the latest revision ends the saving state.
#include "app/AppLog.h"
#include "app/AppModel.h"
#include "core/LocalizedText.h"
#include "model/ErrorChain.h"
#include "model/MessageFormat.h"

#include <QPointer>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace vistrel {

// Everything one save task writes, copied when the change is made. The task can suspend for a long
// time while the model goes on changing, so what it writes comes from here; the live model is
// consulted only to decide whether a step still applies.
struct AppModel::ConfigurationSaveSnapshot {
    // Handle of the task started before this one, null for the first. Awaiting it is what keeps
    // the writes in order.
    std::shared_ptr<TaskHandle> previous;
    int revision = 0;
    ProfileConfiguration configuration;
    // Accounts this change added to the pending deletions.
    QSet<QString> obsoleteAccounts;
    EditableSettings settings;
    // The whole pending set after this change, so deletions queued by other operations
    // (a removed profile) are carried out too.
    QSet<QString> pendingDeletes;
    std::vector<std::pair<QUuid, QString>> drafts;
    // Epochs as they stood at the change. A draft is skipped once its epoch has moved: 2 here
    // against 3 in the model means skip, while an id absent from both counts as 0 on each side and
    // is written.
    QHash<QUuid, int> credentialEpochs;
};

// Builds from m_profiles and never looks at m_profile, so noteConfigurationChange, saveChanges and
// saveBeforeQuitting call commitProfileDraft beforehand.
ProfileConfiguration AppModel::currentConfiguration() const {
    std::vector<SyncProfile> stored;
    stored.reserve(m_profiles.size());
    // Iterates by value: the edits below change the copy to be stored, not the protections in
    // force in the running session.
    for (SyncProfile profile : m_profiles) {
        // Protections lifted for this session only are stored as they were.
        if (!profile.persistProtectionChoices) {
            for (auto& rule : profile.protectionRules)
                rule.isEnabled = true;
            profile.persistentUnlockedAreas.clear();
        }
        stored.push_back(std::move(profile));
    }
    auto configuration = ProfileConfiguration::make(
        std::move(stored), m_selectedProfileID, m_defaultProfileID, m_automaticConnectionEnabled);
    // An empty list is not assigned. Code reading ruleTemplates falls back to an empty list
    // through value_or.
    if (!m_rules->ruleTemplates().empty())
        configuration.ruleTemplates = m_rules->ruleTemplates();
    return configuration;
}

// With no saved configuration at all, the model counts as unsaved.
void AppModel::refreshNeedsSaving() {
    setConfigurationNeedsSaving(!m_savedConfiguration ||
                                currentConfiguration() != *m_savedConfiguration);
    setSettingsNeedSaving(settingsDifferFromSaved());
}

// With automatic saving off, only the flags are refreshed and the change waits for saveChanges.
void AppModel::noteConfigurationChange() {
    if (m_configurationLoadFailed || m_isPreparingAppFiles)
        return;
    commitProfileDraft();
    refreshNeedsSaving();
    if (m_automaticSavingEnabled)
        configurationDidChange();
}

// Ignores the automatic saving switch, and starts a save even when nothing differs from the saved
// state.
void AppModel::saveChanges() {
    if (m_phase.isBusy() || m_configurationLoadFailed || m_isPreparingAppFiles)
        return;
    commitProfileDraft();
    refreshNeedsSaving();
    configurationDidChange();
}

// Drafts that are not returned, because their profile is gone or does not remember passwords, stay
// in m_passwordDrafts. The open profile is looked up first, so its rememberPassword value counts
// rather than that of its copy in m_profiles.
std::vector<std::pair<QUuid, QString>> AppModel::passwordDraftsToStore() const {
    std::vector<std::pair<QUuid, QString>> drafts;
    for (auto it = m_passwordDrafts.cbegin(); it != m_passwordDrafts.cend(); ++it) {
        const SyncProfile* owner = nullptr;
        if (m_profile.id == it.key()) {
            owner = &m_profile;
        } else {
            const auto found = std::find_if(m_profiles.begin(), m_profiles.end(),
                                            [&](const SyncProfile& p) { return p.id == it.key(); });
            if (found != m_profiles.end())
                owner = &*found;
        }
        if (owner && owner->rememberPassword)
            drafts.emplace_back(it.key(), it.value());
    }
    return drafts;
}

// Does not suspend: it takes the snapshot, raises the revision and chains the task. If task 4 is
// still writing, task 5 holds its handle and waits for it.
void AppModel::configurationDidChange() {
    if (m_configurationLoadFailed || m_isPreparingAppFiles)
        return;
    ConfigurationSaveSnapshot snapshot;
    snapshot.configuration = currentConfiguration();
    snapshot.settings = currentSettings();
    snapshot.drafts = passwordDraftsToStore();
    snapshot.credentialEpochs = m_credentialEpochs;

    // A saved server profile that became a local target no longer needs its password.
    if (m_savedConfiguration) {
        // Matches by id, so a profile that was removed is not caught here; its accounts must
        // already be in m_pendingPasswordDeletes.
        for (const SyncProfile& saved : m_savedConfiguration->profiles) {
            if (saved.connectionProtocol == RemoteProtocol::local)
                continue;
            const auto& current = snapshot.configuration.profiles;
            const bool nowLocal = std::any_of(current.begin(), current.end(), [&](const auto& p) {
                return p.id == saved.id && p.connectionProtocol == RemoteProtocol::local;
            });
            if (!nowLocal)
                continue;
            snapshot.obsoleteAccounts.insert(saved.credentialAccount());
            const QString legacy = saved.credentialKey();
            // The legacy key can belong to several profiles. If A and B share one and A becomes
            // local, A's own account is queued but the key is kept for B.
            const bool shared = std::any_of(current.begin(), current.end(), [&](const auto& p) {
                return p.id != saved.id && p.credentialKey() == legacy;
            });
            if (!shared)
                snapshot.obsoleteAccounts.insert(legacy);
        }
    }
    // Merged before the copy, so accounts whose deletion failed in an earlier save are tried again
    // by this one.
    m_pendingPasswordDeletes.unite(snapshot.obsoleteAccounts);
    snapshot.pendingDeletes = m_pendingPasswordDeletes;

    // Tested before the increment, since overflowing a signed int is undefined behaviour and the
    // revision comparisons rely on a growing number.
    if (m_configurationRevision == INT_MAX) {
        qCCritical(appLog) << "configuration revision overflow";
        std::abort();
    }
    snapshot.revision = ++m_configurationRevision;
    setConfigurationNeedsSaving(true);
    setIsSavingChanges(true);

    // Must be copied before m_configurationSaveTask is overwritten below, or the link to the
    // running save would be lost.
    snapshot.previous = m_configurationSaveTask;
    // Mutable because the snapshot is moved out of the closure into the coroutine's parameter,
    // which keeps it alive across suspensions. The stop token is unused, so this body does not
    // react to a stop request.
    auto save = [this, snapshot = std::move(snapshot)](std::stop_token) mutable {
        return runConfigurationSave(std::move(snapshot));
    };
    m_configurationSaveTask = TaskHandle::start(std::move(save));
}

// Writes the library first, then the settings, the password deletions and the drafts; an exception
// skips whatever is left. The model may be destroyed during any wait, so self is tested after each
// one before a member is touched.
QCoro::Task<void> AppModel::runConfigurationSave(ConfigurationSaveSnapshot snapshot) {
    QPointer<AppModel> self(this);
    co_await waitFor(snapshot.previous);
    // Dropped at once, so a long run of saves does not keep a chain of finished handles alive.
    snapshot.previous.reset();
    if (!self)
        co_return;
    try {
        const std::shared_ptr<ConfigStore> store = m_services.configStore;
        auto write = store->saveConfiguration(snapshot.configuration);
        co_await write;
        if (!self)
            co_return;
        // Captured before the saved configuration and settings are replaced, so noteCloudEdits
        // receives the state that preceded this save.
        const std::optional<CloudSyncLocal> savedBefore = m_cloudSync->makeCloudSyncLocal();
        m_savedConfiguration = snapshot.configuration;
        // Added again because an earlier task may have taken these accounts out of the set while
        // this one waited.
        m_pendingPasswordDeletes.unite(snapshot.obsoleteAccounts);
        writeSettings(snapshot.settings);
        m_cloudSync->noteCloudEdits(savedBefore);

        const std::shared_ptr<CredentialStore> keychain = m_services.keychain;
        // Walks the snapshot's copy because the member set changes inside the loop. An account
        // leaves that set only after its deletion returned, so a failure keeps it and the
        // remaining ones for the next save.
        for (const QString& account : std::as_const(snapshot.pendingDeletes)) {
            auto removing = keychain->deletePassword(account);
            co_await removing;
            if (!self)
                co_return;
            m_pendingPasswordDeletes.remove(account);
        }
        if (hasSelectedProfile() &&
            (snapshot.pendingDeletes.contains(m_profile.credentialAccount()) ||
             snapshot.pendingDeletes.contains(m_profile.credentialKey()))) {
            co_await refreshStoredPasswordState();
            if (!self)
                co_return;
        }

        // Comes after the deletions: an account present in both ends up holding the new password.
        for (const auto& [id, password] : snapshot.drafts) {
            // An operation that deleted or replaced the stored password since the change
            // wins over the draft. Checked as the save is asked for: the keyring carries out
            // requests in the order they were made.
            if (m_credentialEpochs.value(id, 0) != snapshot.credentialEpochs.value(id, 0))
                continue;
            const auto& profiles = snapshot.configuration.profiles;
            const auto owner = std::find_if(profiles.begin(), profiles.end(),
                                            [&](const SyncProfile& p) { return p.id == id; });
            if (owner == profiles.end())
                continue;
            auto saving = keychain->savePassword(password, owner->credentialAccount());
            co_await saving;
            if (!self)
                co_return;
            // A draft retyped during the wait differs from the stored text and is kept for a later
            // save.
            if (m_passwordDrafts.contains(id) && m_passwordDrafts.value(id) == password)
                m_passwordDrafts.remove(id);
            if (m_profile.id == id) {
                setLastStoredPassword(password);
                setHasStoredPasswordMetadata(true);
                setPasswordCredentialState(PasswordCredentialState::storedUnverified);
            }
        }
    } catch (const std::exception& error) {
        if (!self)
            co_return;
        qCWarning(appLog) << "configuration not saved:" << error.what();
        const auto chain = errorChain(error);
        // The write error may be nested inside another exception, so the whole chain is searched.
        // The dynamic_cast here is what makes the static_cast below valid.
        const auto written = std::find_if(chain.begin(), chain.end(), [](const auto* link) {
            return dynamic_cast<const FileWriteError*>(link) != nullptr;
        });
        if (written != chain.end())
            reportStoreWriteFailure(static_cast<const FileWriteError&>(**written));
        else
            setErrorMessage(WordedText::key(
                Fr::text("Les modifications n’ont pas toutes pu être enregistrées. Vérifiez "
                         "l’accès au stockage et au trousseau du bureau, puis réessayez.")));
        // An older task that fails leaves the saving state to the newer one. The needs-saving flag
        // is not refreshed on this path.
        if (snapshot.revision == m_configurationRevision)
            setIsSavingChanges(false);
        co_return;
    }
    // Compares the live model with what was just written, so edits made since the snapshot keep
    // the flag raised.
    refreshNeedsSaving();
    // If task 5 ends while the model is at 6, the backup and the end of the saving state are left
    // to task 6; the cloud sync is scheduled either way.
    const bool latest = snapshot.revision == m_configurationRevision;
    if (latest)
        m_archives->pendingBackupArchive();
    m_cloudSync->scheduleCloudSync(2);
    if (latest)
        setIsSavingChanges(false);
}

// The two arguments fill the %@ marks in order: the folder, then the system's text for the error
// number, which strerror gives in the locale's encoding.
void AppModel::reportStoreWriteFailure(const FileWriteError& failure) {
    qCWarning(appLog) << "write refused:" << failure.debugDescription();
    setErrorMessage(WordedText::key(
        Fr::text("Vistrel ne peut pas écrire dans le dossier « %@ » : %@. Vos profils et réglages "
                 "ne peuvent pas être enregistrés tant que ce dossier refuse l’écriture : libérez "
                 "de l’espace ou rendez-le accessible en écriture."),
        {failure.path(), QString::fromLocal8Bit(std::strerror(failure.errorNumber()))}));
}

// Waiting for the newest task covers the older ones, since each waits for its predecessor. The
// revision tells whether another save began meanwhile: started at 7 and resumed at 8, it waits
// again; resumed still at 8, it stops.
QCoro::Task<void> AppModel::waitForConfigurationSaves() {
    QPointer<AppModel> self(this);
    while (self && m_configurationSaveTask) {
        const int revision = m_configurationRevision;
        co_await m_configurationSaveTask->wait();
        if (!self || revision == m_configurationRevision)
            break;
    }
}

// When a new save is refused, those already started are still awaited. The backup task is fetched
// only after the saves, because the last one calls pendingBackupArchive just before it ends.
QCoro::Task<void> AppModel::saveBeforeQuitting() {
    QPointer<AppModel> self(this);
    if (!m_phase.isBusy() && !m_configurationLoadFailed && !m_isPreparingAppFiles) {
        commitProfileDraft();
        refreshNeedsSaving();
        configurationDidChange();
    }
    co_await waitForConfigurationSaves();
    if (!self)
        co_return;
    co_await waitFor(m_archives->backupTask());
    if (!self)
        co_return;
    co_await waitForConfigurationReset();
}

} // namespace vistrel
