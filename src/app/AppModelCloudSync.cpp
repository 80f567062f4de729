// The sync's foundation: its kept state, when a sync may start, the local side, switching
// sync on and off, the first sync and the version made before cloud changes.
#include "app/AppModel.h"
#include "app/ApplicationFolder.h"
#include "core/Cancellation.h"
#include "local/LocalIO.h"
#include "platform/FolderBookmarks.h"
#include "rules/RuleTemplate.h"

#include <QJsonDocument>
#include <QPointer>

#include <algorithm>

namespace vistrel {

bool AppModel::isCloudSyncEnabled() const {
    return m_services.cloudTransport && m_cloudSyncState.isEnabled;
}

bool AppModel::isCloudSyncActive() const {
    return isCloudSyncEnabled();
}

void AppModel::saveCloudSyncState() {
    const QByteArray json = QJsonDocument(m_cloudSyncState.toJson()).toJson(QJsonDocument::Compact);
    m_services.preferences->setValue(settingsKeys::cloudSyncState, json);
}

void AppModel::handCloudPositionBack() {
    if (m_services.cloudTransport)
        m_services.cloudTransport->setPosition(
            m_cloudSyncState.transportPosition.value_or(QJsonObject{}));
}

void AppModel::setCloudTransport(std::shared_ptr<CloudSyncTransport> transport) {
    m_services.cloudTransport = std::move(transport);
    if (!m_services.cloudTransport)
        return;
    handCloudPositionBack();
    resumeCloudSync();
}

bool AppModel::cloudTaskRunning() const {
    // A run that ended before its handle was stored leaves a finished handle behind.
    return m_cloudSyncTask && !m_cloudSyncTask->isFinished();
}

std::optional<CloudSyncLocal> AppModel::makeCloudSyncLocal() const {
    if (!m_savedConfiguration)
        return std::nullopt;
    const auto changedAt = [this](const QString& recordName) {
        return m_cloudSyncState.localModifiedAt.value(recordName, distantPast);
    };
    CloudSyncLocal local;
    for (const SyncProfile& profile : m_savedConfiguration->profiles)
        local.profiles.emplace_back(profile, changedAt(profileRecordName(profile.id)));
    SyncedSettings& settings = local.settings;
    settings.languageRawValue = rawValue(m_savedLanguage);
    settings.appearanceRawValue = rawValue(m_savedAppearance);
    settings.textSizeRawValue = rawValue(m_savedTextSize);
    settings.notificationsEnabled = m_savedTransferNotificationsEnabled;
    settings.manualTransferSettings = m_savedManualTransferSettings;
    settings.ruleTemplates = syncableRuleTemplates(
        m_savedConfiguration->ruleTemplates.value_or(std::vector<RuleTemplate>{}));
    settings.modifiedAt = changedAt(settingsRecordName);
    return local;
}

void AppModel::noteCloudEdits(const std::optional<CloudSyncLocal>& before) {
    if (!m_cloudSyncState.isEnabled || !before)
        return;
    const std::optional<CloudSyncLocal> after = makeCloudSyncLocal();
    if (!after)
        return;
    CloudSyncState state = m_cloudSyncState;
    const Date now = m_services.clock->now();
    for (const SyncedProfile& profile : after->profiles) {
        const auto old = std::find_if(before->profiles.cbegin(), before->profiles.cend(),
                                      [&](const SyncedProfile& p) { return p.id == profile.id; });
        if (old != before->profiles.cend() && old->hasSameContent(profile))
            continue;
        // A change received from the cloud, or one undone, is no edit of this computer's.
        const auto base = state.profileBases.constFind(profile.id);
        if (base != state.profileBases.cend() && base->hasSameContent(profile))
            continue;
        state.localModifiedAt.insert(profileRecordName(profile.id), now);
    }
    if (!after->settings.equalsApartFromDate(before->settings) &&
        !(state.settingsBase && state.settingsBase->equalsApartFromDate(after->settings)))
        state.localModifiedAt.insert(settingsRecordName, now);
    if (state == m_cloudSyncState)
        return;
    setCloudSyncState(std::move(state));
    saveCloudSyncState();
}

bool AppModel::canRunCloudSync() const {
    return !cloudTaskRunning() && !m_isSettingUpCloudAccount && !m_phase.isBusy() &&
           !(m_manualDeployment && m_manualDeployment->isBusy()) &&
           !m_archives->archiveOperationInProgress() && !m_configurationLoadFailed &&
           !m_isPreparingAppFiles && !m_isSavingChanges && !m_isTerminating &&
           m_savedConfiguration.has_value();
}

// A result becomes the live profiles, and is saved with them, at once. While a deployment, a
// manual operation, an archive operation or a save works on the profiles, or the application
// quits, the configuration could not be saved with it, yet the sync state would be: a later run
// would then take the profiles missing from the saved configuration for deletions made here and
// remove them on every computer. Such a result is dropped, its position handed back, and the
// next run fetches it again.
bool AppModel::canTakeCloudResult() const {
    return !m_phase.isBusy() && !(m_manualDeployment && m_manualDeployment->isBusy()) &&
           !m_archives->archiveOperationInProgress() && !m_configurationLoadFailed &&
           !m_isPreparingAppFiles && !m_isSavingChanges && !m_isTerminating;
}

std::optional<CloudSyncLocal> AppModel::cloudSyncLocalToStart() const {
    if (!m_services.cloudTransport || !canRunCloudSync() || hasUnsavedChanges())
        return std::nullopt;
    return makeCloudSyncLocal();
}

QCoro::Task<bool> AppModel::cloudAccountLetsRun(std::shared_ptr<CloudSyncTransport> transport,
                                                bool restoring) {
    QPointer<AppModel> self(this);
    const CloudAccountStatus status = co_await transport->accountStatus();
    if (!self)
        co_return false;
    if (status == CloudAccountStatus::available)
        co_return true;
    if (restoring)
        cloudRestoreFailed(cloudSyncFailure(status));
    else
        setCloudSyncActivity(CloudSyncActivity::failedWith(cloudSyncFailure(status)));
    m_cloudSyncTask.reset();
    co_return false;
}

void AppModel::setCloudSyncEnabled(bool enabled) {
    const std::shared_ptr<CloudSyncTransport> transport = m_services.cloudTransport;
    if (!transport)
        return;
    if (!enabled) {
        if (m_cloudSyncLoopTask) {
            m_cloudSyncLoopTask->cancel();
            m_cloudSyncLoopTask.reset();
        }
        CloudSyncState state = m_cloudSyncState;
        state.isEnabled = false;
        setCloudSyncState(std::move(state));
        saveCloudSyncState();
        setCloudSyncActivity(CloudSyncActivity{});
        setCloudSyncNotice(std::nullopt);
        if (m_cloudRestoreRetryTask) {
            m_cloudRestoreRetryTask->cancel();
            m_cloudRestoreRetryTask.reset();
        }
        if (m_cloudRestore && m_cloudRestore->kind != CloudRestorePresentation::Kind::restored)
            setCloudRestore(std::nullopt);
        return;
    }
    std::optional<CloudSyncLocal> local = cloudSyncLocalToStart();
    if (!local)
        return;
    setCloudSyncActivity({CloudSyncActivity::Kind::syncing});
    m_cloudSyncTask =
        TaskHandle::start([this, transport, local = std::move(*local)](std::stop_token) mutable {
            return runCloudActivation(transport, std::move(local));
        });
}

QCoro::Task<void> AppModel::runCloudActivation(std::shared_ptr<CloudSyncTransport> transport,
                                               CloudSyncLocal local) {
    QPointer<AppModel> self(this);
    if (!co_await cloudAccountLetsRun(transport, false))
        co_return;
    std::optional<CloudFetchAllResult> all;
    std::exception_ptr failure;
    try {
        all = co_await transport->fetchAllRecords();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    // The full read moved the transport; until a first sync keeps a state, the kept
    // position is the one to fetch from.
    handCloudPositionBack();
    if (failure) {
        setCloudSyncActivity(CloudSyncActivity::failedWith(cloudSyncFailure(failure)));
        m_cloudSyncTask.reset();
        co_return;
    }
    const auto cloudProfiles = std::count_if(all->records.cbegin(), all->records.cend(),
                                             [](const CloudRecord& r) { return r.profile(); });
    if (cloudProfiles > 0 && !local.profiles.empty()) {
        setCloudSyncActivity(CloudSyncActivity{});
        setCloudSyncActivation(CloudSyncActivationRequest{QUuid::createUuid(), int(cloudProfiles),
                                                          int(local.profiles.size())});
        m_cloudSyncTask.reset();
        co_return;
    }
    co_await performFirstCloudSync(CloudSyncFirstChoice::combine, transport, std::move(local));
    if (self)
        m_cloudSyncTask.reset();
}

void AppModel::activateCloudSync(std::optional<CloudSyncFirstChoice> choice) {
    setCloudSyncActivation(std::nullopt);
    const std::shared_ptr<CloudSyncTransport> transport = m_services.cloudTransport;
    if (!choice)
        return;
    std::optional<CloudSyncLocal> local = cloudSyncLocalToStart();
    if (!local)
        return;
    setCloudSyncActivity({CloudSyncActivity::Kind::syncing});
    m_cloudSyncTask =
        TaskHandle::start([this, choice = *choice, transport, local = std::move(*local)](
                              std::stop_token) mutable -> QCoro::Task<void> {
            QPointer<AppModel> self(this);
            co_await performFirstCloudSync(choice, transport, std::move(local));
            if (self)
                m_cloudSyncTask.reset();
        });
}

QCoro::Task<void> AppModel::performFirstCloudSync(CloudSyncFirstChoice choice,
                                                  std::shared_ptr<CloudSyncTransport> transport,
                                                  CloudSyncLocal local) {
    QPointer<AppModel> self(this);
    if (!local.profiles.empty()) {
        co_await backupBeforeCloudChanges();
        if (!self)
            co_return;
    }
    const CloudSyncState before = m_cloudSyncState;
    CloudSyncState state = before;
    std::optional<CloudSyncIncoming> incoming;
    std::exception_ptr failure;
    try {
        incoming =
            co_await reconcileWithCloud(*transport, local, choice, state, m_services.clock->now());
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        setCloudSyncActivity(CloudSyncActivity::failedWith(cloudSyncFailure(failure)));
        co_return;
    }
    const QHash<QUuid, QString> passwords = co_await renamedProfilePasswords(*incoming);
    if (!self)
        co_return;
    // A reset meanwhile owns the state now; this result belongs to the state it replaced.
    if (m_cloudSyncState != before || m_isResettingConfiguration) {
        handCloudPositionBack();
        co_return;
    }
    if (!canTakeCloudResult()) {
        handCloudPositionBack();
        setCloudSyncActivity(CloudSyncActivity::failedWith(CloudSyncFailure::unavailable));
        co_return;
    }
    setCloudSyncState(std::move(state));
    applyCloudIncoming(*incoming, local, false, passwords);
    saveCloudSyncState();
    setCloudSyncActivity(activityAfter(*incoming));
    startCloudSyncLoop();
}

QCoro::Task<QHash<QUuid, QString>> AppModel::renamedProfilePasswords(CloudSyncIncoming incoming) {
    QHash<QUuid, QString> passwords;
    const std::shared_ptr<CredentialStore> keychain = m_services.keychain;
    if (!keychain)
        co_return passwords;
    for (auto it = incoming.renamedProfiles.cbegin(); it != incoming.renamedProfiles.cend(); ++it) {
        try {
            const std::optional<QString> stored =
                co_await keychain->password(profilePasswordAccount(it.key()), false);
            if (stored && !stored->isEmpty())
                passwords.insert(it.key(), *stored);
        } catch (const std::exception&) {
            // Only the draft is lost: the old item is still deleted with the next save.
        }
    }
    co_return passwords;
}

QCoro::Task<bool> AppModel::backupBeforeCloudChanges() {
    if (cloudBackupOverride)
        co_return co_await cloudBackupOverride();
    QPointer<AppModel> self(this);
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
    if (!self)
        co_return false;
    std::optional<QByteArray> bookmark =
        m_services.preferences->data(settingsKeys::appFilesRootBookmark);
    if (!m_archives->backupEnabled())
        bookmark.reset();
    // The version goes into the application folder the backups use, else into the private
    // one; both are looked at on the stall-watched runner, and one that does not answer
    // leaves the changes without a version.
    auto locate = [bookmarks = m_services.folderBookmarks,
                   bookmark = std::move(bookmark)](LocalWork&) {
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
