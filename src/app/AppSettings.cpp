/*
 * Translates between the flat key-value settings store and the typed settings of the application.
 * Reading is tolerant: a value that is absent or does not decode gives way to a default, an empty
 * list or nothing. Writing puts each value under the key and in the form that the matching reader
 * expects, so the two sides have to change together. Nothing is cached here, so each call works on
 * the store's present content.
 */
#include "app/AppSettings.h"

#include "core/Json.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>

#include <algorithm>

namespace vistrel {

namespace {

QByteArray jsonData(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The array's strings, or nothing when the text is not an array made only of strings.
std::optional<QStringList> jsonStrings(const QByteArray& text) {
    // Text that is not valid JSON gives a null document, which is not an array, so broken text and
    // a wrong JSON type leave by the same return.
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (!document.isArray())
        return std::nullopt;
    return stringsOf(document.array());
}

QByteArray jsonArrayText(const QStringList& strings) {
    return QJsonDocument(QJsonArray::fromStringList(strings)).toJson(QJsonDocument::Compact);
}

} // namespace

// The list is read whole or not at all: one entry that fails to decode empties the result, so a
// caller never gets a shortened list that looks complete.
QList<QByteArray> storedDataList(const SettingsStore& preferences, const QString& key) {
    const auto stored = preferences.data(key);
    const auto strings = stored ? jsonStrings(*stored) : std::nullopt;
    if (!strings)
        return {};
    QList<QByteArray> list;
    for (const QString& encoded : *strings) {
        // By default Qt skips characters outside the Base64 alphabet and returns whatever bytes
        // remain. The abort option makes a damaged entry fail instead of passing for different
        // data.
        auto decoded = QByteArray::fromBase64Encoding(encoded.toLatin1(),
                                                      QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return {};
        list.append(*decoded);
    }
    return list;
}

void storeDataList(SettingsStore& preferences, const QString& key, const QList<QByteArray>& list) {
    QStringList encoded;
    for (const QByteArray& data : list)
        encoded.append(QString::fromLatin1(data.toBase64()));
    // The JSON text stays a byte array because storedDataList reads it back with data(). The
    // entries "a" and "b" are stored as ["YQ==","Yg=="].
    preferences.setValue(key, jsonArrayText(encoded));
}

QStringList storedStringList(const SettingsStore& preferences, const QString& key) {
    const auto stored = preferences.string(key);
    // An absent key and an undecodable list both end as an empty list, so the caller cannot tell
    // them apart.
    return stored ? jsonStrings(stored->toUtf8()).value_or(QStringList{}) : QStringList{};
}

void storeStringList(SettingsStore& preferences, const QString& key, const QStringList& list) {
    // Turned into a string, unlike the data lists, because storedStringList asks the store for a
    // string value.
    preferences.setValue(key, QString::fromUtf8(jsonArrayText(list)));
}

QString defaultAppFilesRootPath() {
    // The desktop's own Documents folder (XDG_DOCUMENTS_DIR of user-dirs.dirs, which Qt reads),
    // in the home the session gives the program: a program started with another $HOME keeps
    // its files there, not in the home the user database records.
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt returns an empty path when it cannot determine the location; without this fallback the
    // folder below would become a relative path.
    if (documents.isEmpty())
        documents = QDir(QDir::homePath()).filePath(QStringLiteral("Documents"));
    return QDir(documents).filePath(QStringLiteral("Vistrel"));
}

QString backupFolderPath(const QString& appFilesRootPath) {
    QString path = appFilesRootPath;
    // Adds the separator only when needed: "/a" and "/a/" both give "/a/Configuration".
    if (!path.endsWith(u'/'))
        path += u'/';
    return path + configurationBackupFolderName;
}

StartupSettings readStartupSettings(const SettingsStore& store, const QString& defaultRootPath) {
    namespace keys = settingsKeys;
    StartupSettings settings;
    // The optional keeps a stored false apart from no value: only the latter becomes true. The
    // other settings that are on by default are read the same way.
    settings.automaticUpdateCheck = store.boolValue(keys::automaticUpdateCheck).value_or(true);
    settings.lastUpdateCheck = store.date(keys::lastUpdateCheck);
    settings.availableUpdate = store.string(keys::availableUpdate);

    EditableSettings& editable = settings.editable;
    editable.keepRunningWhenWindowClosed =
        store.boolValue(keys::keepRunningWhenWindowClosed).value_or(true);
    editable.transferNotificationsEnabled =
        store.boolValue(keys::transferNotificationsEnabled).value_or(true);
    settings.automaticSavingEnabled = store.boolValue(keys::automaticSavingEnabled).value_or(true);
    // There are two ways to the default: with no data the member keeps its initial value, and with
    // data that does not decode value_or supplies a fresh configuration.
    if (auto data = store.data(keys::transferShortcut))
        editable.shortcutConfiguration =
            ShortcutConfiguration::fromData(*data).value_or(ShortcutConfiguration{});
    if (auto data = store.data(keys::manualTransferSettings))
        editable.manualTransferSettings =
            ManualTransferSettings::fromData(*data).value_or(ManualTransferSettings{});
    editable.combinedTransferEnabled =
        store.boolValue(keys::combinedTransferEnabled).value_or(true);
    editable.appLanguage = appLanguageFromStoredValue(store.string(keys::appLanguage));
    editable.appTextSize = appTextSizeFromStoredValue(store.string(keys::appTextSize));
    editable.appAppearance = appAppearanceFromStoredValue(store.string(keys::appAppearance));

    // Only the presence of the bookmark is tested; it is not resolved here. The result decides
    // both whether backup may be on and whether the folder counts as authorized. With the backup
    // switch stored as true and no bookmark, backupEnabled reads false while the stored switch
    // stays unchanged.
    const bool hasRootBookmark = store.data(keys::appFilesRootBookmark).has_value();
    // A backup switch left on without an authorised folder has nowhere to write.
    settings.backupEnabled = store.boolean(keys::configurationBackupEnabled) && hasRootBookmark;
    // The path is read independently of the bookmark, so it can name a folder, stored or default,
    // that is not authorized.
    settings.appFilesRootPath = store.string(keys::appFilesRootPath).value_or(defaultRootPath);
    settings.appFilesAuthorized = hasRootBookmark;
    settings.appFilesRecovered = store.boolean(keys::appFilesRecoveryLibrary);
    settings.lastBackupDate = store.date(keys::configurationLastBackupDate);
    settings.archiveEncryptionEnabled = store.boolean(keys::configurationArchiveEncryptionEnabled);
    return settings;
}

// Each value must go back in the form readStartupSettings reads: the two JSON objects as data, the
// language, text size and appearance as their raw strings. The automatic saving switch is read at
// startup but is not part of EditableSettings, so it is not written here.
void writeEditableSettings(SettingsStore& store, const EditableSettings& settings) {
    namespace keys = settingsKeys;
    store.setValue(keys::keepRunningWhenWindowClosed, settings.keepRunningWhenWindowClosed);
    store.setValue(keys::appLanguage, rawValue(settings.appLanguage));
    store.setValue(keys::combinedTransferEnabled, settings.combinedTransferEnabled);
    store.setValue(keys::transferShortcut, jsonData(settings.shortcutConfiguration.toJson()));
    store.setValue(keys::appTextSize, rawValue(settings.appTextSize));
    store.setValue(keys::appAppearance, rawValue(settings.appAppearance));
    store.setValue(keys::transferNotificationsEnabled, settings.transferNotificationsEnabled);
    store.setValue(keys::manualTransferSettings,
                   jsonData(settings.manualTransferSettings.toJson()));
}

void removeStoredPreferences(SettingsStore& preferences) {
    // These names are matched whole and repeat the text of the settingsKeys constants where one
    // exists. A renamed key has to change in both places, and a new setting survives a reset until
    // it is listed here.
    static const QStringList removed{
        QStringLiteral("automaticSavingEnabled"),
        QStringLiteral("combinedTransferEnabled"),
        QStringLiteral("manualTransferSettings"),
        QStringLiteral("transferShortcut"),
        QStringLiteral("appTextSize"),
        QStringLiteral("appAppearance"),
        QStringLiteral("appLanguage"),
        QStringLiteral("transferNotificationsEnabled"),
        QStringLiteral("keepRunningWhenWindowClosed"),
        QStringLiteral("configurationBackupEnabled"),
        QStringLiteral("configurationBackupBookmark"),
        QStringLiteral("configurationBackupFolderName"),
        QStringLiteral("configurationBackupFolderPath"),
        QStringLiteral("configurationBackupSubdirectory"),
        QStringLiteral("configurationLastBackupDate"),
        QStringLiteral("configurationArchiveEncryptionEnabled"),
        QStringLiteral("hasSeenWelcome"),
        QStringLiteral("iCloudConfigurationEnabled"),
        QStringLiteral("localConfigurationBookmark"),
        QStringLiteral("feedbackEmail"),
        QStringLiteral("excludedItemsShown"),
    };
    static const QStringList removedPrefixes{
        QStringLiteral("manual.table."),
        QStringLiteral("fileOpening."),
        // The window frames: the main window's ("mainWindow.frame"), and those an earlier
        // version kept under the names it took from another platform.
        QStringLiteral("mainWindow."),
        QStringLiteral("NSWindow Frame "),
        QStringLiteral("NSSplitView Subview Frames "),
    };
    // Goes through the keys the store really holds, because the prefixes cover names whose endings
    // are not known here. "manual.table.x" is removed by its prefix, while "appTextSize" is
    // removed only as an exact name.
    for (const QString& key : preferences.keys()) {
        const bool prefixed = std::any_of(removedPrefixes.begin(), removedPrefixes.end(),
                                          [&](const QString& p) { return key.startsWith(p); });
        if (prefixed || removed.contains(key))
            preferences.remove(key);
    }
}

namespace {
// Needs a T whose static fromJson accepts what JsonReader::parseObject returns. Absent data and a
// failed decoding both come back as nothing.
template <class T>
std::optional<T> storedJson(const SettingsStore& preferences, const QString& key) {
    const auto data = preferences.data(key);
    if (!data)
        return std::nullopt;
    try {
        // Parsing and building the value both stay inside the try, so a standard exception from
        // either one counts as an unreadable value instead of reaching the caller.
        return T::fromJson(JsonReader::parseObject(*data, key));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
} // namespace

CloudSyncState loadCloudSyncState(const SettingsStore& preferences) {
    return storedJson<CloudSyncState>(preferences, settingsKeys::cloudSyncState)
        .value_or(CloudSyncState{});
}

std::optional<CloudSyncAccount> storedCloudSyncAccount(const SettingsStore& preferences) {
    const std::optional<QByteArray> stored = preferences.data(cloudSyncAccountSettingsKey);
    if (!stored)
        return std::nullopt;
    // Invalid JSON gives an empty object here, so CloudSyncAccount::fromJson has to deal with
    // missing fields itself.
    return CloudSyncAccount::fromJson(QJsonDocument::fromJson(*stored).object());
}

StoredBadgeProgress storedBadgeProgress(const SettingsStore& preferences) {
    const QString& key = settingsKeys::badgeProgress;
    // Presence is looked up among the keys, not through data(), so a value of another type still
    // counts. A readable progress gives a value and true, an undecodable one nothing and true, and
    // an absent key nothing and false.
    return {storedJson<BadgeProgress>(preferences, key), preferences.keys().contains(key)};
}

} // namespace vistrel
