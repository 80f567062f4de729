#include "app/AppModel.h"

#include "app/BadgesModel.h"
#include "app/FeedbackModel.h"
#include "app/UpdatesModel.h"
#include "core/LocalizedText.h"
#include "platform/TestHost.h"
#include "rules/ProtectionRule.h"

#include <QPointer>

#include <algorithm>
#include <utility>

namespace vistrel {

AppModel::AppModel(AppServices services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services)) {
    m_rules = std::make_unique<RulesFeatureModel>(rulesContext());
    // First values that depend on the services; the observers do not run for them.
    m_appFilesRootPath = m_services.defaultAppFilesRootPath;

    const StartupSettings settings =
        readStartupSettings(*m_services.preferences, m_services.defaultAppFilesRootPath);
    m_updates = std::make_unique<UpdatesModel>(m_services, settings);

    const EditableSettings& editable = settings.editable;
    m_keepRunningWhenWindowClosed = editable.keepRunningWhenWindowClosed;
    m_savedKeepRunningWhenWindowClosed = editable.keepRunningWhenWindowClosed;
    m_transferNotificationsEnabled = editable.transferNotificationsEnabled;
    m_savedTransferNotificationsEnabled = editable.transferNotificationsEnabled;
    m_automaticSavingEnabled = settings.automaticSavingEnabled;
    m_shortcutConfiguration = editable.shortcutConfiguration;
    m_manualTransferSettings = editable.manualTransferSettings;
    m_combinedTransferEnabled = editable.combinedTransferEnabled;
    m_appLanguage = editable.appLanguage;
    m_feedback = std::make_unique<FeedbackModel>(m_services, m_appLanguage);
    m_badges = std::make_unique<BadgesModel>(m_services, m_appLanguage);
    // In the language read, and again at each change of it.
    m_messageWords.statusDetail =
        WordedText::key(Fr::text("Configurez la connexion, puis lancez une analyse."));
    m_statusDetail = m_messageWords.statusDetail->in(m_appLanguage);
    m_appTextSize = editable.appTextSize;
    m_appAppearance = editable.appAppearance;
    m_savedManualTransferSettings = editable.manualTransferSettings;
    m_savedTextSize = editable.appTextSize;
    m_savedAppearance = editable.appAppearance;
    m_savedShortcut = editable.shortcutConfiguration;
    m_savedLanguage = editable.appLanguage;
    m_savedCombinedTransfer = editable.combinedTransferEnabled;

    m_services.preferences->setWriteFailureHandler(
        [self = QPointer<AppModel>(this)](const FileWriteError& failure) {
            if (self)
                self->reportStoreWriteFailure(failure);
        });
    // Told at once when the settings just read were set aside or cannot be used.
    m_services.preferences->setFileProblemHandler(
        [self = QPointer<AppModel>(this)](const SettingsFileProblem& problem) {
            if (self)
                self->reportSettingsFileProblem(problem);
        });
    m_cloudSync = std::make_unique<CloudSyncModel>(m_services, cloudSyncContext());
    // The sync model holds the transport from here on: an account set up later replaces it.
    m_services.cloudTransport.reset();
    // Queued: a phase change inside a sync's own apply must not start another one there.
    connect(this, &AppModel::phaseChanged, m_cloudSync.get(), &CloudSyncModel::resumeCloudSync,
            Qt::QueuedConnection);
    // An edited host or pinned key, or another profile, closes the session browsed before at
    // once: nothing more reaches the server it was open on.
    connect(this, &AppModel::profileChanged, this, &AppModel::closeStaleBrowsingSessions);

    m_appFilesRootPath = settings.appFilesRootPath;
    m_appFilesAuthorized = settings.appFilesAuthorized;
    m_appFilesRecovered = settings.appFilesRecovered;
    m_archives = std::make_unique<ArchivesFeatureModel>(
        m_services, archivesContext(),
        ArchivesFeatureModel::Start{settings.backupEnabled, settings.appFilesRootPath,
                                    settings.lastBackupDate, settings.archiveEncryptionEnabled});

    if (m_services.startsBackgroundTasks && !isRunningUnderTestHost()) {
        runPeriodicChecks();
        auto started = startUp();
        Q_UNUSED(started) // runs to its end on its own
    }
}

RulesFeatureModel::Context AppModel::rulesContext() {
    RulesFeatureModel::Context context;
    context.profile = [this]() -> const SyncProfile& { return m_profile; };
    context.selectedProfileID = [this]() -> const std::optional<QUuid>& {
        return m_selectedProfileID;
    };
    context.hasSelectedProfile = [this] { return hasSelectedProfile(); };
    context.isBusy = [this] { return m_phase.isBusy(); };
    context.isTerminating = [this] { return m_isTerminating; };
    context.manualDeploymentIsIdle = [this] {
        const ManualDeploymentModel* manual = m_manualDeployment.get();
        return !manual ||
               (!manual->isBusy() && !manual->isLoadingLocal() && !manual->isLoadingRemote() &&
                !manual->isOpeningFile() && !manual->isDeletionPending());
    };
    context.connectionState = [this]() -> const ConnectionState& { return m_connectionState; };
    context.protectionsChanged = [this] { protectionsChanged(); };
    context.showError = [this](WordedText words) { setErrorMessage(std::move(words)); };
    context.browsingCredentials = [this](const SyncProfile& profile) {
        return browsingCredentials(profile);
    };
    context.transportFactory = m_services.transportFactory;
    context.isPreparingAppFiles = [this] { return m_isPreparingAppFiles; };
    context.selectedProfilePage = [this] { return m_selectedProfilePage; };
    context.editProfile = [this](SyncProfile edited) { setProfile(std::move(edited)); };
    context.protectionRulesDidChange = [this] { protectionRulesDidChange(); };
    context.noteConfigurationChange = [this] { noteConfigurationChange(); };
    context.reloadLocalPane = [this] {
        manualDeployment().reloadPane(ManualDeploymentModel::PaneSide::local, true);
    };
    context.recordAppliedRules = [this] { m_badges->recordAppliedRules(); };
    context.recordCustomProtection = [this] { recordCustomProtection(); };
    context.clock = m_services.clock;
    context.workers = m_services.workers;
    context.readRuleFile = m_services.readRuleFile;
    return context;
}

// Only the periodic task stops with the model; the start-up task checks that the model still
// exists each time it resumes. The sync's waits stop first, while everything they reach is
// still there.
AppModel::~AppModel() {
    m_cloudSync->cancelBackgroundTasks();
}

// What the badges weigh that lives in the other features.

void AppModel::loadBadges() {
    m_badges->loadBadges(m_history, m_profiles, hasCustomProtectionRule());
}

bool AppModel::hasCustomProtectionRule() const {
    const auto holdsOne = [](const SyncProfile& profile) {
        return std::any_of(
            profile.protectionRules.begin(), profile.protectionRules.end(),
            [](const ProtectionRule& rule) { return !isBuiltInProtectionRuleID(rule.id); });
    };
    return holdsOne(m_profile) || std::any_of(m_profiles.begin(), m_profiles.end(), holdsOne);
}

void AppModel::recordDeploymentOutcome(DeploymentRecord::Outcome outcome,
                                       std::optional<SyncProfile> profile) {
    m_badges->recordDeploymentOutcome(outcome, profile ? *profile : m_profile, m_profiles);
}

void AppModel::recordCustomProtection() {
    m_badges->recordCustomProtection(hasCustomProtectionRule());
}

} // namespace vistrel
