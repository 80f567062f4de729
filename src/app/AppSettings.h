#pragma once

#include "app/SettingsStore.h"
#include "core/AppLanguage.h"
#include "model/BadgeProgress.h"
#include "model/DisplaySettings.h"
#include "model/ManualTransferSettings.h"
#include "model/ShortcutConfiguration.h"
#include "sync/CloudSync.h"
#include "sync/CloudSyncAccount.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace vistrel {

// Keys of the user defaults, as the product names them.
namespace settingsKeys {
inline const QString automaticUpdateCheck = QStringLiteral("updates.automaticCheck");
inline const QString lastUpdateCheck = QStringLiteral("updates.lastCheck");
inline const QString availableUpdate = QStringLiteral("updates.availableVersion");
inline const QString cloudSyncState = QStringLiteral("cloudSync.state");
inline const QString keepRunningWhenWindowClosed = QStringLiteral("keepRunningWhenWindowClosed");
inline const QString transferNotificationsEnabled = QStringLiteral("transferNotificationsEnabled");
inline const QString automaticSavingEnabled = QStringLiteral("automaticSavingEnabled");
inline const QString transferShortcut = QStringLiteral("transferShortcut");
inline const QString manualTransferSettings = QStringLiteral("manualTransferSettings");
inline const QString combinedTransferEnabled = QStringLiteral("combinedTransferEnabled");
inline const QString appLanguage = QStringLiteral("appLanguage");
inline const QString appTextSize = QStringLiteral("appTextSize");
inline const QString appAppearance = QStringLiteral("appAppearance");
inline const QString configurationBackupEnabled = QStringLiteral("configurationBackupEnabled");
inline const QString appFilesRootPath = QStringLiteral("appFiles.rootPath");
inline const QString appFilesRootBookmark = QStringLiteral("appFiles.rootBookmark");
inline const QString appFilesRecoveryLibrary = QStringLiteral("appFiles.recoveryLibrary");
inline const QString configurationLastBackupDate = QStringLiteral("configurationLastBackupDate");
inline const QString configurationArchiveEncryptionEnabled =
    QStringLiteral("configurationArchiveEncryptionEnabled");
inline const QString badgeProgress = QStringLiteral("badgeProgress");
inline const QString badgeProgressUnreadable = QStringLiteral("badgeProgress.unreadable");
inline const QString badgeUnseen = QStringLiteral("badgeUnseen");
inline const QString appFilesWorkspaceBookmark = QStringLiteral("appFiles.workspaceBookmark");
inline const QString appFilesPreviousRootBookmarks =
    QStringLiteral("appFiles.previousRootBookmarks");
inline const QString appFilesConfigurationMigrationSources =
    QStringLiteral("appFiles.configurationMigrationSources");
inline const QString appFilesUndecoratedConfiguration =
    QStringLiteral("appFiles.undecoratedConfiguration");
// Kept by earlier versions, read once by the copy of their configurations.
inline const QString configurationBackupBookmark = QStringLiteral("configurationBackupBookmark");
inline const QString configurationBackupSubdirectory =
    QStringLiteral("configurationBackupSubdirectory");
inline const QString configurationBackupFolderName =
    QStringLiteral("configurationBackupFolderName");
inline const QString configurationBackupFolderPath =
    QStringLiteral("configurationBackupFolderPath");
} // namespace settingsKeys

// The keyring account of the archive password.
inline const QString archiveEncryptionAccount =
    QStringLiteral("configuration-archive-encryption:v1");

// Lists are stored as compact JSON arrays, since a setting holds one value: bookmarks as
// Base64 strings in a data value, names in a string value. A list that is absent, of another
// type or holds anything else reads as empty.
QList<QByteArray> storedDataList(const SettingsStore& preferences, const QString& key);
void storeDataList(SettingsStore& preferences, const QString& key, const QList<QByteArray>& list);
QStringList storedStringList(const SettingsStore& preferences, const QString& key);
void storeStringList(SettingsStore& preferences, const QString& key, const QStringList& list);

// The sync bookkeeping stored under "cloudSync.state"; the empty state when it is absent or
// does not decode.
CloudSyncState loadCloudSyncState(const SettingsStore& preferences);
// The WebDAV account stored under "cloudSync.account"; nothing when absent or unreadable.
std::optional<CloudSyncAccount> storedCloudSyncAccount(const SettingsStore& preferences);
// What "badgeProgress" holds: a progress when it decodes; `isPresent` tells a value that does
// not decode (or is not data) from no value at all.
struct StoredBadgeProgress {
    std::optional<BadgeProgress> progress;
    bool isPresent = false;
};
StoredBadgeProgress storedBadgeProgress(const SettingsStore& preferences);

// Removes the preferences a reset of the configuration forgets: the edited settings, the
// backup settings and the screens' remembered layouts. The application folder, the sync
// bookkeeping, the update check and the badge progress stay.
void removeStoredPreferences(SettingsStore& preferences);

// The eight settings the user edits and the model keeps a saved copy of, in the order they
// are written.
struct EditableSettings {
    bool keepRunningWhenWindowClosed = true;
    AppLanguage appLanguage = AppLanguage::french;
    bool combinedTransferEnabled = true;
    ShortcutConfiguration shortcutConfiguration;
    AppTextSize appTextSize = AppTextSize::standard;
    AppAppearance appAppearance = AppAppearance::system;
    bool transferNotificationsEnabled = true;
    ManualTransferSettings manualTransferSettings;

    friend bool operator==(const EditableSettings&, const EditableSettings&) = default;
};

// Everything the model reads from the user defaults when it is made. Each entry falls back
// to its default when the key is absent, holds another type, or does not decode.
struct StartupSettings {
    bool automaticUpdateCheck = true;
    std::optional<Date> lastUpdateCheck;
    std::optional<QString> availableUpdate;
    EditableSettings editable;
    bool automaticSavingEnabled = true;
    bool backupEnabled = false;
    QString appFilesRootPath;
    bool appFilesAuthorized = false;
    bool appFilesRecovered = false;
    std::optional<Date> lastBackupDate;
    bool archiveEncryptionEnabled = false;
};

inline const QString configurationBackupFolderName = QStringLiteral("Configuration");

// "Vistrel" in the desktop's Documents folder (XDG_DOCUMENTS_DIR, else "Documents" in $HOME).
QString defaultAppFilesRootPath();
// `appFilesRootPath` with the backup folder appended.
QString backupFolderPath(const QString& appFilesRootPath);

// Reads the settings; never writes and never fails.
StartupSettings readStartupSettings(const SettingsStore& store,
                                    const QString& defaultRootPath = defaultAppFilesRootPath());

// Stores the eight settings in their stored forms.
void writeEditableSettings(SettingsStore& store, const EditableSettings& settings);

} // namespace vistrel
