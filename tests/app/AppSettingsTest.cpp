/*
 * Checks how stored settings turn into the start-up state and how edited settings go back into the
 * store. Most tests fill a fresh in-memory store, pass it with a fixed root to
 * `readStartupSettings`, and compare the fields of the result, so no test depends on what another
 * one stored. The default root is tested apart from the store, through environment variables and a
 * real `user-dirs.dirs` file. The JSON form of the shortcut is also tested directly, because saved
 * shortcuts are read back from it.
 */
#include "app/AppSettings.h"

#include "app/AppTestSupport.h"
#include "app/InMemorySettingsStore.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

namespace keys = settingsKeys;

// Stands in as the fallback root and is only compared as text, so the folder does not have to
// exist. Getting it back from `readStartupSettings` means that the store held no usable path.
const QString root = QStringLiteral("/home/ada/Documents/Vistrel");

TEST(StartupSettingsTest, FirstLaunchGivesTheDocumentedState) {
    InMemorySettingsStore store;
    const StartupSettings s = readStartupSettings(store, root);
    EXPECT_TRUE(s.automaticUpdateCheck);
    EXPECT_FALSE(s.lastUpdateCheck);
    EXPECT_FALSE(s.availableUpdate);
    EXPECT_TRUE(s.editable.keepRunningWhenWindowClosed);
    EXPECT_TRUE(s.editable.transferNotificationsEnabled);
    EXPECT_TRUE(s.automaticSavingEnabled);
    EXPECT_EQ(s.editable.shortcutConfiguration,
              (ShortcutConfiguration{
                  true, u'U', ShortcutConfiguration::command | ShortcutConfiguration::control}));
    // The number is pinned as well as the flag names, because the number is what the stored JSON
    // carries. Renumbering the flags would keep the comparison above true and still change the
    // meaning of shortcuts already saved.
    EXPECT_EQ(s.editable.shortcutConfiguration.modifiers, 5);
    EXPECT_EQ(s.editable.manualTransferSettings,
              (ManualTransferSettings{true, false, true, ManualFolderColor::macOSBlue}));
    EXPECT_TRUE(s.editable.combinedTransferEnabled);
    EXPECT_EQ(s.editable.appLanguage, AppLanguage::french);
    EXPECT_EQ(s.editable.appTextSize, AppTextSize::standard);
    EXPECT_EQ(s.editable.appAppearance, AppAppearance::system);
    EXPECT_FALSE(s.backupEnabled);
    EXPECT_EQ(s.appFilesRootPath, root);
    EXPECT_FALSE(s.appFilesAuthorized);
    EXPECT_FALSE(s.appFilesRecovered);
    EXPECT_FALSE(s.lastBackupDate);
    EXPECT_FALSE(s.archiveEncryptionEnabled);
}

// The home is the session's $HOME, wherever the user database puts it, and Documents is the
// desktop's own folder when user-dirs.dirs names one.
TEST(StartupSettingsTest, DefaultRootIsVistrelInTheDesktopsDocumentsFolder) {
    // Both folders are declared before the variables that name them. Destruction runs in reverse,
    // so the environment is put back before the folders are deleted.
    const QTemporaryDir home;
    const QTemporaryDir config;
    const testing::ScopedEnvironmentVariable homeVariable("HOME", QFile::encodeName(home.path()));
    // The configuration folder lies outside the home, so a `user-dirs.dirs` written there is found
    // only by honouring `XDG_CONFIG_HOME`, while `$HOME` inside the file must still expand to the
    // other folder.
    const testing::ScopedEnvironmentVariable configVariable("XDG_CONFIG_HOME",
                                                            QFile::encodeName(config.path()));
    const struct {
        const char* name;
        // Null means that no file is written at all, which differs from a file that does not name
        // Documents.
        const char* userDirs;
        QString expected;
    } cases[] = {
        {"no user-dirs.dirs", nullptr, home.path() + QStringLiteral("/Documents/Vistrel")},
        {"a Documents folder of its own", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
         home.path() + QStringLiteral("/Dokumente/Vistrel")},
        {"an absolute one", "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\nXDG_DOCUMENTS_DIR=\"/srv/docs\"\n",
         QStringLiteral("/srv/docs/Vistrel")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString userDirs = config.filePath(QStringLiteral("user-dirs.dirs"));
        // Clears what the previous case wrote, so the result does not depend on the order of the
        // cases. On the first pass there is nothing to remove and the failed removal is ignored.
        QFile::remove(userDirs);
        if (c.userDirs)
            testing::writeBytes(userDirs, c.userDirs);
        EXPECT_EQ(defaultAppFilesRootPath(), c.expected);
    }
    // The path does not exist and holds a space: the backup folder is derived from the text alone,
    // without looking at the disk.
    EXPECT_EQ(backupFolderPath(QStringLiteral("/nowhere/at all")),
              QStringLiteral("/nowhere/at all/Configuration"));
}

TEST(StartupSettingsTest, StoredStringsMapToTheirCases) {
    struct Case {
        QString language, textSize, appearance;
        AppLanguage expectedLanguage;
        AppTextSize expectedSize;
        AppAppearance expectedAppearance;
    };
    // Matching is by exact spelling: "Large" falls back to the standard size where "large" is
    // taken. "extraLarge" is still understood and lands on large. For the language, "system" and
    // the unknown "klingon" both end as French. The appearances "System" and the empty string give
    // the system appearance, which is also the first-launch value.
    const std::vector<Case> cases{
        {QStringLiteral("system"), QStringLiteral("extraLarge"), QStringLiteral("dark"),
         AppLanguage::french, AppTextSize::large, AppAppearance::dark},
        {QStringLiteral("english"), QStringLiteral("Large"), QStringLiteral("light"),
         AppLanguage::english, AppTextSize::standard, AppAppearance::light},
        {QStringLiteral("klingon"), QStringLiteral("small"), QStringLiteral("System"),
         AppLanguage::french, AppTextSize::small, AppAppearance::system},
        {QStringLiteral("dutch"), QStringLiteral("large"), QStringLiteral(""), AppLanguage::dutch,
         AppTextSize::large, AppAppearance::system},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language.toStdString());
        InMemorySettingsStore store;
        store.setValue(keys::appLanguage, c.language);
        store.setValue(keys::appTextSize, c.textSize);
        store.setValue(keys::appAppearance, c.appearance);
        const auto s = readStartupSettings(store, root);
        EXPECT_EQ(s.editable.appLanguage, c.expectedLanguage);
        EXPECT_EQ(s.editable.appTextSize, c.expectedSize);
        EXPECT_EQ(s.editable.appAppearance, c.expectedAppearance);
    }
}

// Each value is of a type or form that its key does not accept. The reader must neither convert it
// nor overwrite it, so a start-up leaves the store as it found it.
TEST(StartupSettingsTest, WrongTypesGiveDefaultsAndStayStored) {
    InMemorySettingsStore store;
    store.setValue(keys::keepRunningWhenWindowClosed, QStringLiteral("false"));
    // A zero converted to a boolean would switch the check off; the expected true shows that
    // integers are not converted. The text "false" above makes the same point for strings.
    store.setValue(keys::automaticUpdateCheck, qint64(0));
    store.setValue(keys::lastUpdateCheck, 787000000.0);
    store.setValue(keys::transferShortcut, QByteArray("not json"));
    // This is well-formed JSON, unlike the shortcut above, so it gets past parsing and is refused
    // for the type of its member.
    store.setValue(keys::manualTransferSettings, QByteArray(R"({"doubleClickTransfers":"no"})"));
    store.setValue(keys::appLanguage, true);
    store.setValue(keys::appFilesRootPath, QByteArray("/elsewhere"));
    const auto s = readStartupSettings(store, root);
    EXPECT_TRUE(s.editable.keepRunningWhenWindowClosed);
    EXPECT_TRUE(s.automaticUpdateCheck);
    EXPECT_FALSE(s.lastUpdateCheck);
    EXPECT_EQ(s.editable.shortcutConfiguration, ShortcutConfiguration{});
    EXPECT_EQ(s.editable.manualTransferSettings, ManualTransferSettings{});
    EXPECT_EQ(s.editable.appLanguage, AppLanguage::french);
    EXPECT_EQ(s.appFilesRootPath, root);
    EXPECT_EQ(store.value(keys::transferShortcut), SettingValue(QByteArray("not json")));
    EXPECT_EQ(store.string(keys::keepRunningWhenWindowClosed), QStringLiteral("false"));
}

// The stored switch alone does not enable the backup: a folder bookmark must be present too. The
// bytes "bookmark" name no real folder, so at this stage presence counts and nothing is resolved.
TEST(StartupSettingsTest, BackupNeedsAnAuthorisedFolder) {
    InMemorySettingsStore store;
    store.setValue(keys::configurationBackupEnabled, true);
    auto s = readStartupSettings(store, root);
    EXPECT_FALSE(s.backupEnabled);
    EXPECT_FALSE(s.appFilesAuthorized);
    store.setValue(keys::appFilesRootBookmark, QByteArray("bookmark"));
    s = readStartupSettings(store, root);
    EXPECT_TRUE(s.backupEnabled);
    EXPECT_TRUE(s.appFilesAuthorized);
}

TEST(StartupSettingsTest, WrittenSettingsReadBackEqual) {
    InMemorySettingsStore store;
    // Each value set below differs from its first-launch value. A field left out of the writing or
    // the reading would come back as its default and break the final comparison, so a new field
    // should also get a non-default value here.
    EditableSettings written;
    written.keepRunningWhenWindowClosed = false;
    written.appLanguage = AppLanguage::dutch;
    written.combinedTransferEnabled = false;
    written.shortcutConfiguration = {false, u'K', ShortcutConfiguration::shift};
    written.appTextSize = AppTextSize::small;
    written.appAppearance = AppAppearance::dark;
    written.transferNotificationsEnabled = false;
    written.manualTransferSettings = {false, true, false, ManualFolderColor::windowsYellow};
    writeEditableSettings(store, written);
    // The raw store is checked too, because a round trip alone would still pass if the writer and
    // the reader shared the same wrong key or spelling.
    EXPECT_EQ(store.string(keys::appLanguage), QStringLiteral("dutch"));
    EXPECT_EQ(store.boolValue(keys::combinedTransferEnabled), false);
    EXPECT_EQ(readStartupSettings(store, root).editable, written);
}

TEST(StartupSettingsTest, ShortcutIsStoredWithAnUpperCaseLetterAndRefusesAnyOtherKey) {
    // `QJsonObject` keeps its keys sorted, which makes the compact text stable enough to compare
    // byte for byte.
    EXPECT_EQ(QJsonDocument(ShortcutConfiguration{}.toJson()).toJson(QJsonDocument::Compact),
              QByteArrayLiteral(R"({"isEnabled":true,"key":"U","modifiers":5})"));
    EXPECT_TRUE(ShortcutConfiguration::fromData(R"({"isEnabled":true,"key":"Z","modifiers":9})"));
    // Each text departs from the accepted form in one way: a lower-case letter, two letters, a
    // modifier number that is too large, and a missing member. The whole shortcut is refused; no
    // part is corrected or filled in.
    for (const char* json :
         {R"({"isEnabled":true,"key":"u","modifiers":5})",
          R"({"isEnabled":true,"key":"UU","modifiers":5})",
          R"({"isEnabled":true,"key":"U","modifiers":256})", R"({"isEnabled":true,"key":"U"})"})
        EXPECT_FALSE(ShortcutConfiguration::fromData(json)) << json;
}

} // namespace
} // namespace vistrel
