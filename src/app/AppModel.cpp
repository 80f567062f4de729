#include "app/AppModel.h"

#include "core/LocalizedText.h"
#include "platform/TestHost.h"

#include <array>
#include <utility>

namespace vistrel {

namespace {

template <class E, std::size_t N>
std::optional<E> fromRaw(const std::array<std::pair<E, const char16_t*>, N>& table,
                         const QString& raw) {
    for (const auto& [value, text] : table)
        if (raw == QStringView(text))
            return value;
    return std::nullopt;
}

template <class E, std::size_t N>
QString toRaw(const std::array<std::pair<E, const char16_t*>, N>& table, E value) {
    for (const auto& [candidate, text] : table)
        if (candidate == value)
            return QString::fromUtf16(text);
    return {};
}

using S = AppModel::Section;
using P = AppModel::ProfilePage;
using G = AppModel::SettingsPage;

const std::array<std::pair<S, const char16_t*>, 5> sectionNames{{
    {S::deployment, u"Auto-déploiement"},
    {S::manualDeployment, u"Déploiement manuel"},
    {S::history, u"Historique"},
    {S::profiles, u"Profils"},
    {S::settings, u"Réglages"},
}};

const std::array<std::pair<P, const char16_t*>, 6> profilePageNames{{
    {P::connection, u"Connexions"},
    {P::location, u"Dossiers"},
    {P::deployment, u"Déploiement"},
    {P::protections, u"Protections"},
    {P::exclusions, u"Exclusions"},
    {P::session, u"Cette session"},
}};

const std::array<std::pair<G, const char16_t*>, 4> settingsPageNames{{
    {G::general, u"Général"},
    {G::deployment, u"Déploiement"},
    {G::quickAccess, u"Accès rapide"},
    {G::data, u"Données"},
}};

} // namespace

QString rawValue(AppModel::Section section) {
    return toRaw(sectionNames, section);
}
std::optional<AppModel::Section> sectionFromRawValue(const QString& raw) {
    return fromRaw(sectionNames, raw);
}
QString rawValue(AppModel::ProfilePage page) {
    return toRaw(profilePageNames, page);
}
std::optional<AppModel::ProfilePage> profilePageFromRawValue(const QString& raw) {
    return fromRaw(profilePageNames, raw);
}
QString rawValue(AppModel::SettingsPage page) {
    return toRaw(settingsPageNames, page);
}
std::optional<AppModel::SettingsPage> settingsPageFromRawValue(const QString& raw) {
    return fromRaw(settingsPageNames, raw);
}

AppModel::AppModel(AppServices services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services)) {
    // First values that depend on the services; the observers do not run for them.
    m_appFilesRootPath = m_services.defaultAppFilesRootPath;
    m_statusDetail = Fr::text("Configurez la connexion, puis lancez une analyse.");

    const StartupSettings settings =
        readStartupSettings(*m_services.preferences, m_services.defaultAppFilesRootPath);
    m_automaticUpdateCheck = settings.automaticUpdateCheck;
    m_lastUpdateCheck = settings.lastUpdateCheck;
    m_availableUpdate = settings.availableUpdate;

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
    m_appTextSize = editable.appTextSize;
    m_appAppearance = editable.appAppearance;
    m_savedManualTransferSettings = editable.manualTransferSettings;
    m_savedTextSize = editable.appTextSize;
    m_savedAppearance = editable.appAppearance;
    m_savedShortcut = editable.shortcutConfiguration;
    m_savedLanguage = editable.appLanguage;
    m_savedCombinedTransfer = editable.combinedTransferEnabled;

    m_cloudSyncState = loadCloudSyncState(*m_services.preferences);
    handCloudPositionBack();
    // Queued: a phase change inside a sync's own apply must not start another one there.
    connect(this, &AppModel::phaseChanged, this, &AppModel::resumeCloudSync, Qt::QueuedConnection);
    if (auto stored = storedBadgeProgress(*m_services.preferences).progress)
        m_badgeProgress = std::move(*stored);

    m_backupEnabled = settings.backupEnabled;
    m_backupFolderName = vistrel::configurationBackupFolderName;
    m_appFilesRootPath = settings.appFilesRootPath;
    m_appFilesAuthorized = settings.appFilesAuthorized;
    m_appFilesRecovered = settings.appFilesRecovered;
    m_backupFolderPath = vistrel::backupFolderPath(m_appFilesRootPath);
    m_lastBackupDate = settings.lastBackupDate;
    m_archiveEncryptionEnabled = settings.archiveEncryptionEnabled;

    m_statusDetail = localizedText(m_statusDetail, m_appLanguage);

    if (m_services.startsBackgroundTasks && !isRunningUnderTestHost()) {
        runPeriodicChecks();
        auto started = startUp();
        Q_UNUSED(started) // runs to its end on its own
    }
}

// Only the periodic task stops with the model; the start-up task checks that the model still
// exists each time it resumes.
// The sync's waits would otherwise outlive the model: a released task handle neither stops nor
// ends its work, and a pause no clock ends never resumes its coroutine.
AppModel::~AppModel() {
    for (const std::shared_ptr<TaskHandle>& task :
         {m_cloudSyncTask, m_cloudSyncLoopTask, m_cloudSyncDelayTask, m_cloudRestoreRetryTask,
          m_profileHighlightTask}) {
        if (task)
            task->cancel();
    }
}

} // namespace vistrel
