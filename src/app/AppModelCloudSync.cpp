// The application model's side of the configuration sync: what the sync model reads of the
// profiles and settings, the steps its apply hands back to them, and the version made before
// cloud changes.
#include "app/AppModel.h"
#include "app/ApplicationFolder.h"
#include "app/CloudSyncModel.h"
#include "local/LocalIO.h"
#include "platform/FolderBookmarks.h"
#include "rules/RuleTemplate.h"

#include <QPointer>

#include <algorithm>

namespace vistrel {

namespace {

// The settings as the sync carries them, undated.
SyncedSettings syncedSettingsOfAppModel(AppLanguage language, AppAppearance appearance,
                                        AppTextSize textSize, bool notifications,
                                        const ManualTransferSettings& manualTransfers,
                                        const std::vector<RuleTemplate>& templates) {
    SyncedSettings settings;
    settings.languageRawValue = rawValue(language);
    settings.appearanceRawValue = rawValue(appearance);
    settings.textSizeRawValue = rawValue(textSize);
    settings.notificationsEnabled = notifications;
    settings.manualTransferSettings = manualTransfers;
    settings.ruleTemplates = syncableRuleTemplates(templates);
    return settings;
}

} // namespace

// Hands the sync model a set of callbacks instead of the model itself. Each captures this and
// reads the members when called, not when the context is built, so answers follow the current
// state. None of them checks that the model still exists: the context must not be called after it
// is destroyed.
CloudSyncModel::Context AppModel::cloudSyncContext() {
    CloudSyncModel::Context context;
    // Every condition has to hold at once: one running operation, a failed load or an unfinished
    // save is enough to answer no. m_manualDeployment may be null, which counts as not busy.
    context.configurationIsSettled = [this] {
        return !m_phase.isBusy() && !(m_manualDeployment && m_manualDeployment->isBusy()) &&
               !m_archives->archiveOperationInProgress() && !m_configurationLoadFailed &&
               !m_isPreparingAppFiles && !m_isSavingChanges && !m_isTerminating;
    };
    // Narrower than configurationIsSettled: it looks at the phase alone, so it can be false while
    // an archive operation or a save still keeps the configuration unsettled.
    context.isBusy = [this] { return m_phase.isBusy(); };
    context.isTerminating = [this] { return m_isTerminating; };
    context.isResettingConfiguration = [this] { return m_isResettingConfiguration; };
    context.isLoadingConfiguration = [this] { return m_isLoadingConfiguration; };
    context.configurationLoadFailed = [this] { return m_configurationLoadFailed; };
    context.hasUnsavedChanges = [this] { return hasUnsavedChanges(); };
    // The return type is written out because a lambda would otherwise return a copy. The reference
    // shows the member itself, so a caller that needs the old value across a change must copy it
    // first; the same goes for the other callbacks that return references.
    context.savedConfiguration = [this]() -> const std::optional<ProfileConfiguration>& {
        return m_savedConfiguration;
    };
    context.savedSettings = [this] { return savedSyncedSettings(); };
    context.liveSettings = [this] { return liveSyncedSettings(); };
    context.applySettings = [this](const SyncedSettings& result) { applySyncedSettings(result); };
    context.profiles = [this]() -> const std::vector<SyncProfile>& { return m_profiles; };
    context.profile = [this]() -> const SyncProfile& { return m_profile; };
    context.selectedProfileID = [this]() -> const std::optional<QUuid>& {
        return m_selectedProfileID;
    };
    context.hasSelectedProfile = [this] { return hasSelectedProfile(); };
    context.passwordCredentialState = [this] { return m_passwordCredentialState; };
    context.commitProfileDraft = [this] { commitProfileDraft(); };
    context.applyRenames = [this](const QHash<QUuid, QUuid>& renamed,
                                  const QHash<QUuid, QString>& passwords) {
        applyCloudRenames(renamed, passwords);
    };
    // Three things go together: the stored password is queued for deletion, the epoch is raised
    // (from 0 to 1 the first time) and the unsaved draft is dropped. Leaving the draft would keep
    // the password alive under this id.
    context.forgetProfilePassword = [this](const QUuid& id) {
        m_pendingPasswordDeletes.insert(profilePasswordAccount(id));
        m_credentialEpochs[id] = m_credentialEpochs.value(id) + 1;
        m_passwordDrafts.remove(id);
    };
    context.dropDefaultProfile = [this](const QUuid& id) {
        // Any other id is ignored, so the caller can pass every removed profile without checking
        // which one is the default.
        if (m_defaultProfileID != id)
            return;
        setDefaultProfileID(std::nullopt);
        setAutomaticConnectionEnabledState(false);
    };
    // Replaces the whole list, so the caller must pass the untouched profiles too; those left out
    // are gone from the model.
    context.replaceProfiles = [this](std::vector<SyncProfile> profiles) {
        setProfiles(std::move(profiles));
    };
    context.reloadSelection = [this](const std::optional<CloudSyncNotice>& notice) {
        reloadSelectionAfterCloudApply(notice);
    };
    context.finishApply = [this] { finishCloudApply(); };
    context.backupBeforeChanges = [this] { return backupBeforeCloudChanges(); };
    context.selectProfile = [this](QUuid id) { selectProfile(id); };
    context.selectProfilePage = [this](ProfilePage page) { selectProfilePage(page); };
    context.selectSection = [this](AppSection section) { selectSection(section); };
    context.showStatusDetail = [this](WordedText words) { setStatusDetail(std::move(words)); };
    context.language = [this] { return m_appLanguage; };
    context.rememberShownError = [this](const std::optional<QString>& text) {
        rememberShownError(text);
    };
    return context;
}

bool AppModel::isCloudSyncActive() const {
    return m_cloudSync->isCloudSyncEnabled();
}

// Built by the same helper as liveSyncedSettings, so both sides filter templates alike and a
// difference between them is a real edit. Without a saved configuration, or with one that has no
// templates, the list is empty.
SyncedSettings AppModel::savedSyncedSettings() const {
    std::vector<RuleTemplate> templates;
    if (m_savedConfiguration)
        templates = m_savedConfiguration->ruleTemplates.value_or(std::vector<RuleTemplate>{});
    return syncedSettingsOfAppModel(m_savedLanguage, m_savedAppearance, m_savedTextSize,
                                    m_savedTransferNotificationsEnabled,
                                    m_savedManualTransferSettings, templates);
}

// Reads the current members, including edits not saved yet, where savedSyncedSettings reads the
// m_saved ones.
SyncedSettings AppModel::liveSyncedSettings() const {
    return syncedSettingsOfAppModel(m_appLanguage, m_appAppearance, m_appTextSize,
                                    m_transferNotificationsEnabled, m_manualTransferSettings,
                                    m_rules->ruleTemplates());
}

void AppModel::applyCloudRenames(const QHash<QUuid, QUuid>& renamed,
                                 const QHash<QUuid, QString>& passwords) {
    // The renames are made in a copy and published once after the loop. An id that is not in the
    // list changes nothing, neither passwords nor selection.
    std::vector<SyncProfile> profiles = m_profiles;
    for (auto it = renamed.cbegin(); it != renamed.cend(); ++it) {
        const QUuid& oldID = it.key();
        const QUuid& newID = it.value();
        auto found = std::find_if(profiles.begin(), profiles.end(),
                                  [&](const SyncProfile& p) { return p.id == oldID; });
        if (found == profiles.end())
            continue;
        found->id = newID;
        // Inserted under the new id while the former account is queued for deletion: without the
        // draft the password would be lost with the old account. An id without an entry in
        // passwords gets no draft.
        if (const auto password = passwords.constFind(oldID); password != passwords.cend())
            m_passwordDrafts.insert(newID, *password);
        m_pendingPasswordDeletes.insert(profilePasswordAccount(oldID));
        if (m_defaultProfileID == oldID)
            setDefaultProfileID(newID);
        if (m_selectedProfileID == oldID) {
            setSelectedProfileID(newID);
            // The edited profile is held apart from the list, so its id is changed separately; its
            // other fields, unsaved edits included, stay as they are.
            SyncProfile edited = m_profile;
            edited.id = newID;
            setProfile(std::move(edited));
        }
    }
    setProfiles(std::move(profiles));
}

// Sets every synced value on the model, whether or not it differs. Raw values this computer does
// not know fall back to a default: an unknown appearance becomes system and an unknown text size
// becomes standard.
void AppModel::applySyncedSettings(const SyncedSettings& result) {
    setAppLanguage(appLanguageFromStoredValue(result.languageRawValue));
    refreshStatusHint();
    setAppAppearance(
        appAppearanceFromRawValue(result.appearanceRawValue).value_or(AppAppearance::system));
    settingsDidChange();
    // An older computer still sends its largest size under its former name.
    setAppTextSize(
        result.textSizeRawValue == u"extraLarge"
            ? AppTextSize::large
            : appTextSizeFromRawValue(result.textSizeRawValue).value_or(AppTextSize::standard));
    settingsDidChange();
    setTransferNotificationsEnabled(result.notificationsEnabled);
    setManualTransferSettings(result.manualTransferSettings);
    settingsDidChange();
    // No templates in the result means nothing to apply, not an empty list: the ones here stay. An
    // empty list that passes validation does replace them.
    if (result.ruleTemplates) {
        try {
            validateRuleTemplates(*result.ruleTemplates);
            m_rules->replaceRuleTemplates(*result.ruleTemplates);
        } catch (const std::exception&) {
            // Templates this computer refuses leave its own in place.
        }
    }
}

void AppModel::reloadSelectionAfterCloudApply(const std::optional<CloudSyncNotice>& notice) {
    const bool selectionValid =
        m_selectedProfileID &&
        std::any_of(m_profiles.cbegin(), m_profiles.cend(),
                    [&](const SyncProfile& p) { return p.id == *m_selectedProfileID; });
    // An unset selection and one whose profile is gone are treated alike. This is settled before
    // the busy check, so the selection never stays on a removed profile because an operation is
    // running.
    if (!selectionValid) {
        loadSelectedProfile(m_profiles.empty() ? zeroProfileID : m_profiles.front().id);
        resetForSelectedProfile();
        return;
    }
    // With a valid selection, a running operation keeps the profile it has loaded; neither the
    // reload nor the reset happens.
    if (m_phase.isBusy())
        return;
    const ConnectionState connection = m_connectionState;
    loadSelectedProfile(*m_selectedProfileID);
    if (notice && notice->kind == CloudSyncNotice::Kind::changed) {
        resetForSelectedProfile();
        // The reset applies to a changed selected profile. If only its name changed, say, a
        // trusted connection is put back; if its server changed, the trust belonged to another
        // server and is not restored.
        if (!notice->change.serverChanged && connection.kind() == ConnectionState::Kind::trusted)
            setConnectionState(connection);
    }
}

void AppModel::finishCloudApply() {
    // Nothing is committed or reported as changed while an operation runs, after a failed load or
    // while the app files are being prepared.
    if (m_phase.isBusy() || m_configurationLoadFailed || m_isPreparingAppFiles)
        return;
    // The draft is committed first, so that the unsaved state and the change report that follow
    // take it into account.
    commitProfileDraft();
    refreshNeedsSaving();
    configurationDidChange();
}

// Answers true only when a version was really written. Each failure, from a missing saved
// configuration to a folder that does not answer, becomes false instead of an exception, so the
// caller decides what to do without a version.
QCoro::Task<bool> AppModel::backupBeforeCloudChanges() {
    QPointer<AppModel> self(this);
    // Taken before the first suspension, so the version holds the configuration as saved at the
    // call, not one changed while the password was awaited.
    std::optional<ConfigurationArchive> archive = savedConfigurationArchive();
    if (!archive)
        co_return false;
    // Versions are always encrypted: without the password there is no version, never one
    // in clear.
    QString password;
    try {
        password = co_await m_archives->archiveEncryptionPassword(false);
    } catch (const std::exception&) {
        co_return false;
    }
    // The model can be destroyed while the coroutine waits. From here on members are needed again,
    // so this check has to stand between the wait and their first use.
    if (!self)
        co_return false;
    std::optional<QByteArray> bookmark =
        m_services.preferences->data(settingsKeys::appFilesRootBookmark);
    // With backups off the remembered folder is not used, even if its bookmark is still stored,
    // and the private folder is taken.
    if (!m_archives->backupEnabled())
        bookmark.reset();
    // The version goes into the application folder the backups use, else into the private
    // one; both are looked at on the stall-watched runner, and one that does not answer
    // leaves the changes without a version.
    auto locate = [bookmarks = m_services.folderBookmarks,
                   bookmark = std::move(bookmark)](LocalWork&) {
        // A bookmark that is stale or cannot be resolved falls through to the private folder
        // instead of giving up the version. The lambda owns its copies and touches no member, so
        // it does not depend on the model while it runs.
        if (bookmark) {
            try {
                const ResolvedFolderBookmark resolved = bookmarks->resolve(*bookmark);
                if (!resolved.isStale())
                    return resolved.path;
            } catch (const std::exception&) {
            }
        }
        return applicationSupportFolder();
    };
    // Local shared pointers keep the services alive through both waits below. Nothing after this
    // point reads a member, which is why self is not checked again.
    const std::shared_ptr<LocalIO> io = m_services.localIO;
    const std::shared_ptr<ConfigurationBackupService> service = m_services.backupService;
    const std::shared_ptr<Clock> clock = m_services.clock;
    try {
        const QString folder = co_await io->run(localStallTimeout, std::move(locate));
        co_await service->saveVersion(std::move(*archive), folder, clock->now(), password,
                                      configurationBackupFolderName);
    } catch (const std::exception&) {
        co_return false;
    }
    co_return true;
}

} // namespace vistrel
