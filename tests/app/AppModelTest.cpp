/*
 * Checks the state the application model shows and keeps: its defaults, the settings it reads and
 * saves, its change signals, its messages in the chosen language and the notification switch.
 * Stored values and replacement stores are put in ModelServices before makeModel, because the
 * model reads them while it is made. AppModelTestAccess then assigns properties directly, which
 * runs the same observers as a command would and lets a test reach states such as a running
 * transfer without performing one. Tests of saving compare the model with the settings store,
 * since either may be right while the other is not.
 */
#include "app/AppModelFixture.h"
#include "app/AppTestSupport.h"
#include "app/JsonFileSettingsStore.h"
#include "app/SessionProtectionAccessError.h"
#include "core/LocalizedText.h"
#include "model/MessageFormat.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace vistrel {
namespace {

using testing::ModelServices;
namespace keys = settingsKeys;

// The settings store is empty, so what is read here comes from the defaults and from the fixture's
// home folder.
TEST(AppModelStateTest, FirstLaunchState) {
    ModelServices fakes;
    auto model = fakes.makeModel();
    EXPECT_TRUE(model->updates().automaticUpdateCheck());
    EXPECT_FALSE(model->updates().lastUpdateCheck());
    EXPECT_FALSE(model->updates().availableUpdate());
    EXPECT_TRUE(model->keepRunningWhenWindowClosed());
    EXPECT_TRUE(model->transferNotificationsEnabled());
    EXPECT_TRUE(model->automaticSavingEnabled());
    EXPECT_EQ(model->shortcutConfiguration(), ShortcutConfiguration{});
    EXPECT_EQ(model->manualTransferSettings(), ManualTransferSettings{});
    EXPECT_TRUE(model->combinedTransferEnabled());
    EXPECT_EQ(model->appLanguage(), AppLanguage::french);
    EXPECT_EQ(model->appTextSize(), AppTextSize::standard);
    EXPECT_EQ(model->appAppearance(), AppAppearance::system);
    EXPECT_FALSE(model->archives().backupEnabled());
    EXPECT_EQ(model->appFilesRootPath(), QStringLiteral("/home/ada/Documents/Vistrel"));
    EXPECT_EQ(model->archives().backupFolderName(), QStringLiteral("Configuration"));
    // This path is not a setting of its own: it joins the root folder and the backup folder's
    // name.
    EXPECT_EQ(model->archives().backupFolderPath(),
              QStringLiteral("/home/ada/Documents/Vistrel/Configuration"));
    EXPECT_FALSE(model->appFilesAuthorized());
    EXPECT_FALSE(model->appFilesRecovered());
    EXPECT_FALSE(model->archives().lastBackupDate());
    EXPECT_FALSE(model->archives().archiveEncryptionEnabled());

    // With no profile chosen, profile() still returns a value: a nameless placeholder recognised
    // by its zero identifier.
    EXPECT_EQ(model->profile().id, zeroProfileID);
    EXPECT_TRUE(model->profile().name.isEmpty());
    EXPECT_EQ(model->phase(), AppPhase(AppPhase::Kind::ready));
    EXPECT_EQ(model->connectionState().kind(), ConnectionState::Kind::disconnected);
    EXPECT_EQ(model->selectedSection(), AppModel::Section::deployment);
    EXPECT_EQ(model->passwordCredentialState(), AppModel::PasswordCredentialState::checking);
    EXPECT_FALSE(model->configurationResetID().isNull());
    EXPECT_EQ(model->statusDetail(),
              QStringLiteral("Configurez la connexion, puis lancez une analyse."));
    // The values read are the saved ones: nothing counts as unsaved after start-up.
    EXPECT_FALSE(model->settingsDifferFromSaved());
    EXPECT_FALSE(model->hasUnsavedChanges());
    // Under the test host the model starts no loop of its own, so tests that need one call
    // runPeriodicChecks.
    EXPECT_FALSE(model->hasPeriodicCheckTask());
    // Reading a default must not write it. The store stays empty until a setting is really
    // changed.
    EXPECT_TRUE(fakes.settings->value(keys::appLanguage) == std::nullopt);
}

// A value that cannot be used falls back to the default in the model, while the store keeps it
// untouched.
TEST(AppModelStateTest, StoredSettingsAndWrongTypes) {
    ModelServices fakes;
    fakes.settings->setValue(keys::appLanguage, QStringLiteral("english"));
    // Text under a key that holds a boolean: it is not read as false, so the default, true,
    // applies.
    fakes.settings->setValue(keys::keepRunningWhenWindowClosed, QStringLiteral("no"));
    fakes.settings->setValue(keys::appTextSize, QStringLiteral("extraLarge"));
    fakes.settings->setValue(keys::appFilesRootPath, QStringLiteral("/srv/gone"));
    fakes.settings->setValue(keys::lastUpdateCheck, Date{780000000});
    auto model = fakes.makeModel();
    EXPECT_EQ(model->appLanguage(), AppLanguage::english);
    // The status text is already in the stored language, which means the language is read before
    // the first text is made.
    EXPECT_EQ(model->statusDetail(),
              QStringLiteral("Configure the connection, then run an analysis."));
    EXPECT_TRUE(model->keepRunningWhenWindowClosed());
    EXPECT_EQ(model->appTextSize(), AppTextSize::large);
    // The stored root is used as it stands: /srv/gone gives /srv/gone/Configuration.
    EXPECT_EQ(model->archives().backupFolderPath(), QStringLiteral("/srv/gone/Configuration"));
    EXPECT_EQ(model->updates().lastUpdateCheck(), Date{780000000});
    // "extraLarge" reads as large but is a difference from nothing: the saved copy is large too.
    EXPECT_FALSE(model->settingsDifferFromSaved());
    // The stored texts are still the original ones: neither the fallback to true nor the reading
    // of "extraLarge" as large has been written back.
    EXPECT_EQ(fakes.settings->string(keys::keepRunningWhenWindowClosed), QStringLiteral("no"));
    EXPECT_EQ(fakes.settings->string(keys::appTextSize), QStringLiteral("extraLarge"));
}

TEST(AppModelStateTest, StartingLeavesTheSettingsFileAsItWas) {
    ModelServices fakes;
    const QString path = fakes.folder.filePath(QStringLiteral("settings.json"));
    // The file as a whole is valid, but each entry holds something its key cannot use: text for a
    // boolean, data that is no shortcut, a boolean for a language.
    const QByteArray original =
        R"({"keepRunningWhenWindowClosed": {"type": "string", "value": "no"},
 "transferShortcut": {"type": "data", "value": "bm90IGpzb24="},
 "appLanguage": {"type": "bool", "value": true}})";
    {
        // The inner block closes the file, so its bytes are on disk before the store opens it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(original);
    }
    auto store = std::make_shared<JsonFileSettingsStore>(
        path, [clock = fakes.clock] { return clock->now(); });
    fakes.services.preferences = store;
    auto model = fakes.makeModel();
    EXPECT_TRUE(model->keepRunningWhenWindowClosed());
    EXPECT_EQ(model->shortcutConfiguration(), ShortcutConfiguration{});
    EXPECT_EQ(model->appLanguage(), AppLanguage::french);
    // Forces out a write the store may still be holding back; without it a change could come after
    // the comparison.
    store->flush();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compared byte for byte, so rewriting the same values with other spacing would fail as well.
    EXPECT_EQ(file.readAll(), original);
}

// Before, a damaged settings file gave the defaults (French, the welcome tour again) without a
// word, and a folder in its place meant every change of the session was lost at the next
// start, with a log line only. The window now says which file, where, and what it means,
// and still does once the configuration has loaded.
TEST(AppModelStateTest, ASettingsFileSetAsideOrUnusableIsToldWithWhereItIs) {
    const struct {
        const char* name;
        // Puts the unusable item at the path. The parent folder already exists by then.
        std::function<void(const QString& path)> make;
        // What the message must hold besides the file's place.
        QString alsoSays;
        // True when the file is expected under a new name and the message must give that name;
        // false when it stays in place and the message must give the original path.
        bool setAside;
        // The message's key, and the reason's when it has one.
        QString key;
        // The reason is a text of its own, translated separately and then inserted into the
        // sentence. Empty when the sentence has only the path to fill in.
        QString reason;
    } cases[] = {
        {"truncated",
         [](const QString& path) {
             // Cut in the middle of a value, as after an interrupted write: neither the text nor
             // the objects around it are closed.
             testing::writeBytes(path, R"({"appLanguage": {"type": "string", "value": "dut)");
         },
         QStringLiteral("par défaut"), true,
         QStringLiteral("Les réglages de Vistrel étaient endommagés : le fichier a été mis de "
                        "côté sous « %@ ». Vistrel a repris ses réglages par défaut ; ceux que "
                        "vous choisirez seront enregistrés dans un nouveau fichier."),
         QString()},
        {"a folder in its place", [](const QString& path) { QDir().mkpath(path); },
         QStringLiteral("ce n’est pas un fichier ordinaire"), false,
         QStringLiteral("Les réglages de Vistrel ne peuvent pas être lus dans « %@ » : %@. Ce "
                        "fichier est laissé tel quel : Vistrel a repris ses réglages par défaut, "
                        "et ce que vous changerez sera perdu à la fermeture."),
         QStringLiteral("ce n’est pas un fichier ordinaire")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModelServices fakes;
        const QString path = fakes.folder.filePath(QStringLiteral("config/settings.json"));
        // Makes the config folder only, so that the row alone decides what stands at
        // settings.json.
        QDir().mkpath(QFileInfo(path).absolutePath());
        c.make(path);
        fakes.services.preferences = std::make_shared<JsonFileSettingsStore>(
            path, [clock = fakes.clock] { return clock->now(); });
        auto model = fakes.makeModel();
        EXPECT_EQ(model->appLanguage(), AppLanguage::french);
        // The store met the problem before this call. Loading the configuration must neither clear
        // the message nor replace it.
        testing::waitFor(model->loadConfiguration(false));
        ASSERT_TRUE(model->errorMessage());
        const QString message = *model->errorMessage();
        const QStringList aside = QFileInfo(path).dir().entryList(
            {QStringLiteral("settings.damaged-*.json")}, QDir::Files);
        // Also proves the negative case: an item left in place must not produce a set-aside copy.
        ASSERT_EQ(aside.size(), c.setAside ? 1 : 0);
        // The new name is only known from the folder's contents, so the expected path is taken
        // from there.
        const QString named = c.setAside ? QFileInfo(path).dir().filePath(aside.front()) : path;
        EXPECT_TRUE(message.contains(named)) << message.toStdString();
        EXPECT_TRUE(message.contains(c.alsoSays)) << message.toStdString();

        // Before, the message stayed in the language of the start after a switch.
        QStringList values{named};
        // The inserted reason has to be translated too, or the English sentence would hold a
        // French clause.
        if (!c.reason.isEmpty())
            values << localizedText(c.reason, AppLanguage::english);
        const QString english = formatMessage(localizedText(c.key, AppLanguage::english), values);
        // Guards the English check below: if the lookup simply gave the key back, the two
        // languages would be the same text and a message that never changed would pass.
        ASSERT_NE(localizedText(c.key, AppLanguage::english), c.key);
        // The keys are the French texts themselves, so the French message is the key with its
        // values filled in.
        EXPECT_EQ(message, formatMessage(c.key, c.reason.isEmpty() ? QStringList{named}
                                                                   : QStringList{named, c.reason}));
        // The message already on screen is worded again in the new language, with the same path in
        // it.
        model->chooseLanguage(AppLanguage::english);
        EXPECT_EQ(model->errorMessage(), english);
    }
}

// Both files of one start set aside: both are said, the settings' first.
TEST(AppModelStateTest, SettingsAndHistorySetAsideAtOneStartAreBothTold) {
    ModelServices fakes;
    const QString path = fakes.folder.filePath(QStringLiteral("settings.json"));
    // An object that is never closed, and below an array cut the same way, make both files
    // unreadable at this start.
    testing::writeBytes(path, "{");
    fakes.services.preferences = std::make_shared<JsonFileSettingsStore>(
        path, [clock = fakes.clock] { return clock->now(); });
    testing::writeBytes(fakes.services.historyStore->filePath(), "[{");
    auto model = fakes.makeModel();
    testing::waitFor(model->loadConfiguration(false));
    ASSERT_TRUE(model->errorMessage());
    const QString message = *model->errorMessage();
    // indexOf gives -1 for a missing text. The first at 0 or more and the second beyond it
    // therefore prove both that the two names are present and that they come in this order.
    const qsizetype settings = message.indexOf(QStringLiteral("settings.damaged-"));
    const qsizetype history = message.indexOf(QStringLiteral("history.damaged-"));
    EXPECT_GE(settings, 0) << message.toStdString();
    EXPECT_GT(history, settings) << message.toStdString();

    // Both follow a switch of language, still both said, the settings' first.
    model->chooseLanguage(AppLanguage::english);
    ASSERT_TRUE(model->errorMessage());
    const QString english = *model->errorMessage();
    EXPECT_NE(english, message);
    // Looks for a leftover French phrase, which would show that only one of the two parts had been
    // translated.
    EXPECT_FALSE(english.contains(QStringLiteral("mis de côté"))) << english.toStdString();
    EXPECT_GT(english.indexOf(QStringLiteral("history.damaged-")),
              english.indexOf(QStringLiteral("settings.damaged-")))
        << english.toStdString();
    EXPECT_GE(english.indexOf(QStringLiteral("settings.damaged-")), 0) << english.toStdString();
    // The message of the start stays when another profile is chosen, in its new words too.
    AppModelTestAccess(*model).resetForSelectedProfile();
    // Choosing a profile normally starts from a fresh state; this message concerns the whole
    // application, so it is kept.
    EXPECT_EQ(model->errorMessage(), english);
}

// A field bound to a property is set again only when the property changes: announcing an
// equal value would put the field's cursor back on each of the user's own keystrokes.
TEST(AppModelStateTest, APropertySignalsOnceForANewValueAndNeverForTheSameOne) {
    // Connects a step to a signal of the model or of a feature model it owns.
    using Connect = std::function<QMetaObject::Connection(AppModel&, std::function<void()>)>;
    // The signal's own class is deduced as Source, which lets one helper serve both AppModel and
    // UpdatesModel. The emitting object is only looked up when a model is given, so the table can
    // be built before the model exists.
    const auto on = []<class Source>(void (Source::*signal)()) -> Connect {
        return [signal](AppModel& model, std::function<void()> step) {
            // No receiver object bounds this connection, so it lasts until it is disconnected by
            // hand or the sender goes away.
            return QObject::connect(&testing::signalSource<Source>(model), signal, step);
        };
    };
    struct Case {
        const char* name;
        Connect changed;
        std::function<void(AppModel&)> assignNew;
        std::function<bool(const AppModel&)> holdsNew;
    };
    // Made once and captured by reference. Creating it inside the assignment would give a new
    // identifier each time, and the second assignment would no longer be an equal value.
    SyncProfile renamed(QUuid::createUuid(), QStringLiteral("Site vitrine"));
    const std::vector<Case> cases{
        {"phase", on(&AppModel::phaseChanged),
         [](AppModel& m) { AppModelTestAccess(m).setPhase(AppPhase::Kind::analyzing); },
         [](const AppModel& m) { return m.phase().kind() == AppPhase::Kind::analyzing; }},
        {"optional", on(&UpdatesModel::updateNoticeChanged),
         [](AppModel& m) { AppModelTestAccess(m).setUpdateNotice(UpdateNotice::upToDate()); },
         [](const AppModel& m) { return m.updates().updateNotice() == UpdateNotice::upToDate(); }},
        {"profile", on(&AppModel::profileChanged),
         [&](AppModel& m) { AppModelTestAccess(m).setProfile(renamed); },
         [&](const AppModel& m) { return m.profile() == renamed; }},
        {"plan", on(&AppModel::changesChanged),
         [](AppModel& m) {
             // Built anew at each call, so the second list has to be recognised as equal by its
             // contents.
             SyncChange change;
             change.relativePath = QStringLiteral("index.html");
             AppModelTestAccess(m).setChanges({change});
         },
         [](const AppModel& m) { return m.changes().size() == 1; }},
        {"error with its observer", on(&AppModel::errorMessageChanged),
         [](AppModel& m) { AppModelTestAccess(m).setErrorMessage(QStringLiteral("Échec")); },
         [](const AppModel& m) { return m.errorMessage() == QStringLiteral("Échec"); }},
        {"command", on(&AppModel::selectedSectionChanged),
         [](AppModel& m) { m.selectSection(AppModel::Section::history); },
         [](const AppModel& m) { return m.selectedSection() == AppModel::Section::history; }},
    };
    ModelServices fakes;
    // One model serves all the rows. Each row watches a different property, so what an earlier row
    // left behind does not make its assignment an equal one.
    auto model = fakes.makeModel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int signals = 0;
        bool storedFirst = true;
        const auto connection = c.changed(*model, [&] {
            ++signals;
            // Once false it stays false, so a single signal sent before the value was stored is
            // enough to fail.
            storedFirst = storedFirst && c.holdsNew(*model);
        });
        c.assignNew(*model);
        // The same value again: it must not add a second signal.
        c.assignNew(*model);
        // The step refers to variables of this pass of the loop, so it must be disconnected before
        // they go out of scope.
        QObject::disconnect(connection);
        EXPECT_EQ(signals, 1);
        EXPECT_TRUE(storedFirst) << "the signal comes after the value is stored";
    }
}

// Signals are sent only for a new value, but the observers run even for an equal one. Code that
// relies on an assignment having its side effects depends on this.
TEST(AppModelStateTest, AnObserverRunsForEveryAssignment) {
    ModelServices fakes;
    auto model = fakes.makeModel();
    QSignalSpy sizeChanged(model.get(), &AppModel::appTextSizeChanged);
    // Set to true although nothing differs from the saved settings, so that an observer which runs
    // shows itself by clearing it.
    AppModelTestAccess(*model).setSettingsNeedSaving(true);
    AppModelTestAccess(*model).setAppTextSize(model->appTextSize());
    EXPECT_EQ(sizeChanged.count(), 0);
    // The settings observer compared the settings with the saved ones all the same.
    EXPECT_FALSE(model->settingsNeedSaving());

    // An error shown again becomes the last one shown again.
    AppModelTestAccess(*model).setErrorMessage(QStringLiteral("Première"));
    AppModelTestAccess(*model).setBackupError(QStringLiteral("Seconde"));
    // The error message already holds this text, so the assignment changes nothing. The observer
    // must still put it back in front of the backup error as the last one shown.
    AppModelTestAccess(*model).setErrorMessage(QStringLiteral("Première"));
    EXPECT_EQ(model->feedback().lastShownErrorMessage(), QStringLiteral("Première"));
}

TEST(AppModelStateTest, ObserversOfPagesAndErrors) {
    ModelServices fakes;
    auto model = fakes.makeModel();
    AppModelTestAccess(*model).setUnseenRulePages(
        {AppModel::ProfilePage::exclusions, AppModel::ProfilePage::protections});
    // Opening a page marks it as seen: of the two pages set above, only protections is left.
    model->selectProfilePage(AppModel::ProfilePage::exclusions);
    EXPECT_EQ(model->rules().unseenRulePages(), std::set{AppModel::ProfilePage::protections});

    // These two messages inform the user and are no errors, so neither may become the last error
    // shown.
    AppModelTestAccess(*model).setConfigurationResetMessage(QStringLiteral("Réinitialisé"));
    AppModelTestAccess(*model).setTransferNotificationMessage(QStringLiteral("Notifications"));
    EXPECT_FALSE(model->feedback().lastShownErrorMessage());
    // A text made only of spaces does not count as an error either.
    AppModelTestAccess(*model).setErrorMessage(QStringLiteral("   "));
    EXPECT_FALSE(model->feedback().lastShownErrorMessage());
    AppModelTestAccess(*model).setErrorMessage(QStringLiteral("Échec"));
    EXPECT_EQ(model->feedback().lastShownErrorMessage(), QStringLiteral("Échec"));
    // While feedback is being sent, a new error is kept apart and the last one shown stays as it
    // was. Here "Échec" remains and the history error goes to errorShownWhileSending.
    AppModelTestAccess(*model).setIsSendingFeedback(true);
    AppModelTestAccess(*model).setHistoryClearError(QStringLiteral("Historique illisible"));
    EXPECT_EQ(model->feedback().lastShownErrorMessage(), QStringLiteral("Échec"));
    EXPECT_EQ(model->feedback().errorShownWhileSending(), QStringLiteral("Historique illisible"));
}

// The raw values are fixed French texts, matched exactly: "Historique" gives a section and
// "historique" gives none. Changing one would break the reading of values already written with it.
TEST(AppModelStateTest, PageRawValues) {
    EXPECT_EQ(sectionFromRawValue(QStringLiteral("Historique")), AppModel::Section::history);
    EXPECT_FALSE(sectionFromRawValue(QStringLiteral("historique")));
    EXPECT_EQ(rawValue(AppModel::Section::settings), QStringLiteral("Réglages"));
    EXPECT_EQ(profilePageFromRawValue(QStringLiteral("Cette session")),
              AppModel::ProfilePage::session);
    EXPECT_EQ(rawValue(AppModel::SettingsPage::quickAccess), QStringLiteral("Accès rapide"));
    EXPECT_EQ(settingsPageFromRawValue(QStringLiteral("Déploiement")),
              AppModel::SettingsPage::deployment);
}

// The descriptions are checked in French, accents and typographic apostrophe included, so a change
// of wording has to be made here as well.
TEST(AppModelStateTest, SessionProtectionAccessErrorTexts) {
    EXPECT_EQ(SessionProtectionAccessError(SessionProtectionAccessError::Case::connectionRequired)
                  .description(),
              QStringLiteral("Testez la connexion au profil sélectionné avant de parcourir les "
                             "fichiers distants."));
    EXPECT_EQ(SessionProtectionAccessError(SessionProtectionAccessError::Case::localTargetRequired)
                  .description(),
              QStringLiteral("Vérifiez d’abord le dossier local cible du profil sélectionné pour "
                             "parcourir ses fichiers."));
}

// Each assignment goes straight to the store, and the saved copy moves with it, so no difference
// is left to save.
TEST(AppModelSettingsTest, AutomaticSavingWritesEveryChangeAtOnce) {
    ModelServices fakes;
    auto model = fakes.makeModel();
    AppModelTestAccess(*model).setAppLanguage(AppLanguage::dutch);
    EXPECT_EQ(fakes.settings->string(keys::appLanguage), QStringLiteral("dutch"));
    EXPECT_FALSE(model->settingsNeedSaving());
    EXPECT_EQ(model->savedLanguage(), AppLanguage::dutch);

    ShortcutConfiguration shortcut{true, u'K', ShortcutConfiguration::shift};
    AppModelTestAccess(*model).setShortcutConfiguration(shortcut);
    // The shortcut is stored as encoded data. Decoding it again compares its meaning, without
    // tying the test to the encoding.
    EXPECT_EQ(ShortcutConfiguration::fromData(*fakes.settings->data(keys::transferShortcut)),
              shortcut);
}

TEST(AppModelSettingsTest, WithoutAutomaticSavingTheDifferenceStaysVisible) {
    ModelServices fakes;
    auto model = fakes.makeModel();
    model->setAutomaticSaving(false);
    // The switch itself is written at once even when it turns automatic saving off; otherwise the
    // choice would be forgotten at the next start.
    EXPECT_EQ(fakes.settings->boolValue(keys::automaticSavingEnabled), false);
    AppModelTestAccess(*model).setAppAppearance(AppAppearance::dark);
    EXPECT_FALSE(fakes.settings->value(keys::appAppearance));
    EXPECT_TRUE(model->settingsNeedSaving());
    EXPECT_TRUE(model->hasUnsavedChanges());
    // The flag is a comparison with the saved copy, not a record of edits: going from system to
    // dark and back to system leaves nothing to save.
    AppModelTestAccess(*model).setAppAppearance(AppAppearance::system);
    EXPECT_FALSE(model->settingsNeedSaving());
}

// During a transfer the request is dropped, not postponed: the property keeps its value and the
// store receives nothing.
TEST(AppModelSettingsTest, AutomaticSavingSwitchIsIgnoredWhileBusy) {
    ModelServices fakes;
    auto model = fakes.makeModel();
    AppModelTestAccess(*model).setPhase(AppPhase::Kind::transferring);
    model->setAutomaticSaving(false);
    EXPECT_TRUE(model->automaticSavingEnabled());
    EXPECT_FALSE(fakes.settings->value(keys::automaticSavingEnabled));
}

TEST(AppModelSettingsTest, BulkReplacementSuspendsTheObservers) {
    ModelServices fakes;
    auto model = fakes.makeModel();
    // While this is set, the observers neither write the new value nor compare it with the saved
    // one. Without it, a replacement of many settings would be saved piece by piece in
    // half-replaced states.
    AppModelTestAccess(*model).setApplyingArchiveSettings(true);
    AppModelTestAccess(*model).setAppTextSize(AppTextSize::small);
    EXPECT_FALSE(fakes.settings->value(keys::appTextSize));
    EXPECT_FALSE(model->settingsNeedSaving());
}

// The switch only stays on if the desktop agrees; any other answer turns it off, in the model and
// in the store, and explains why.
TEST(AppModelSettingsTest, NotificationSwitchFollowsTheAnswer) {
    struct Case {
        NotificationAuthorization answer;
        bool enabled;
        std::optional<QString> message;
        // The same message after a switch to English.
        std::optional<QString> english;
    };
    const QString denied = QStringLiteral(
        "Les notifications sont désactivées dans le bureau. Autorisez Vistrel dans les "
        "Paramètres du bureau > Notifications.");
    const QString deniedInEnglish =
        QStringLiteral("Notifications are turned off in the desktop. Allow Vistrel in the "
                       "desktop Settings > Notifications.");
    const QString unavailable =
        QStringLiteral("Les notifications ne sont pas disponibles. "
                       "Vérifiez les réglages du bureau ou réessayez plus tard.");
    const QString unavailableInEnglish = QStringLiteral(
        "Notifications are not available. Check the desktop settings or try again later.");
    // No decision yet is treated as a refusal, with the same message. A service that cannot be
    // reached has its own, since changing the permission would not help there.
    const std::vector<Case> cases{
        {NotificationAuthorization::authorized, true, std::nullopt, std::nullopt},
        {NotificationAuthorization::denied, false, denied, deniedInEnglish},
        {NotificationAuthorization::notDetermined, false, denied, deniedInEnglish},
        {NotificationAuthorization::unavailable, false, unavailable, unavailableInEnglish},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        ModelServices fakes;
        // Starts from off, so that an enabled switch at the end can only come from the answer.
        fakes.settings->setValue(keys::transferNotificationsEnabled, false);
        auto model = fakes.makeModel();
        fakes.notifications->answer = c.answer;
        testing::waitFor(model->updateTransferNotifications(true));
        EXPECT_EQ(model->transferNotificationsEnabled(), c.enabled);
        EXPECT_EQ(model->transferNotificationMessage(), c.message);
        EXPECT_EQ(fakes.settings->boolValue(keys::transferNotificationsEnabled), c.enabled);
        // Before, the message stayed in the language of the answer.
        model->chooseLanguage(AppLanguage::english);
        // Where there was no message, the change of language must not create one.
        EXPECT_EQ(model->transferNotificationMessage(), c.english);
    }
}

// Two requests overlap: turning on waits for its answer while turning off completes. The later
// choice must win although the earlier answer arrives last.
TEST(AppModelSettingsTest, ALateNotificationAnswerIsIgnored) {
    ModelServices fakes;
    fakes.settings->setValue(keys::transferNotificationsEnabled, false);
    auto model = fakes.makeModel();
    // The answer comes one second of fake time after the request, so it stays pending until the
    // clock is advanced.
    fakes.notifications->answerDelay = 1;
    // Kept in a variable and not waited for, so the task is still under way when the next request
    // is made.
    auto turningOn = model->updateTransferNotifications(true);
    testing::waitFor(model->updateTransferNotifications(false));
    fakes.clock->advance(1);
    // The first request must run to its end before the checks, or they would pass simply because
    // its answer had not yet been handled.
    testing::waitFor(std::move(turningOn));
    EXPECT_FALSE(model->transferNotificationsEnabled());
    EXPECT_FALSE(model->transferNotificationMessage());
}

// At start-up the permission is only checked for a user who has notifications on, and a repeated
// call does not ask the desktop again.
TEST(AppModelSettingsTest, StartupNotificationCheckRunsOnceAndOnlyWhenOn) {
    ModelServices fakes;
    auto model = fakes.makeModel();
    fakes.notifications->answer = NotificationAuthorization::denied;
    testing::waitFor(model->checkStartupNotificationAuthorization());
    testing::waitFor(model->checkStartupNotificationAuthorization());
    EXPECT_EQ(fakes.notifications->requests, 1);
    // A refusal found at start-up only shows the message and leaves the switch on, unlike
    // updateTransferNotifications, where the same answer turns it off.
    EXPECT_TRUE(model->transferNotificationsEnabled());
    EXPECT_TRUE(model->transferNotificationMessage());

    // A second, separate set of fakes, because the setting has to be off before the model is made
    // and the first model has already done its one check.
    ModelServices off;
    off.settings->setValue(keys::transferNotificationsEnabled, false);
    auto quiet = off.makeModel();
    testing::waitFor(quiet->checkStartupNotificationAuthorization());
    EXPECT_EQ(off.notifications->requests, 0);
}

} // namespace
} // namespace vistrel
