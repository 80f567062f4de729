// The data page's rules without a widget: which control is enabled over the model's flags,
// the preview's notice and rows, the vanished folder's name, the word that confirms the erase,
// the reset sheet's lists and the message "Exporter d’abord…" leaves.
#include "app/viewmodels/ArchivesViewModel.h"

#include "app/AppModelFixture.h"
#include "app/viewmodels/ArchivePreviewModel.h"

#include <QAbstractItemModelTester>

#include <functional>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace archiveScreen;

// Gathers the five flags so that one comparison checks them together and a failure prints all of
// them. The fields are filled by position, from the table's rows and from the projected state
// alike, so the order here rules both. All five are bool: two fields swapped in one place would
// still compile.
struct Enablement {
    bool versionsSwitch;
    bool backUpNow;
    bool exportButton;
    bool importButton;
    bool passwordButton;

    // EXPECT_EQ needs this. Being defaulted, it takes in a field added later without further work,
    // whereas the printing operator below has to be extended by hand.
    friend bool operator==(const Enablement&, const Enablement&) = default;
};

// GoogleTest finds this operator through the argument's namespace, so it has to stay beside
// Enablement; without it a failure would print raw bytes. The flags come out as 1 and 0.
std::ostream& operator<<(std::ostream& out, const Enablement& e) {
    return out << "{switch " << e.versionsSwitch << ", copy now " << e.backUpNow << ", export "
               << e.exportButton << ", import " << e.importButton << ", password "
               << e.passwordButton << "}";
}

// Each row makes one change to the same starting point, a loaded model with versions, encryption
// and the folder's authorization all on. The expected flags therefore show the effect of that
// change alone.
TEST(ArchivesViewModelTest, EachControlFollowsTheModelsFlags) {
    using Set = std::function<void(AppModelTestAccess&)>;
    const struct {
        const char* name;
        Set set;
        Enablement expected;
    } cases[] = {
        {"idle, versions and encryption on",
         [](AppModelTestAccess&) {},
         {true, true, true, true, true}},
        {"a version being written",
         [](AppModelTestAccess& a) { a.setBackupInProgress(true); },
         {false, false, true, true, false}},
        {"an archive read or written",
         [](AppModelTestAccess& a) { a.setArchiveOperationInProgress(true); },
         {true, false, false, false, false}},
        {"an analysis",
         [](AppModelTestAccess& a) { a.setPhase(AppPhase::Kind::analyzing); },
         {false, false, false, false, false}},
        {"unsaved changes",
         [](AppModelTestAccess& a) { a.setConfigurationNeedsSaving(true); },
         {true, false, false, false, true}},
        {"a save",
         [](AppModelTestAccess& a) { a.setIsSavingChanges(true); },
         {true, false, false, false, false}},
        {"the folder being prepared",
         [](AppModelTestAccess& a) { a.setIsPreparingAppFiles(true); },
         {false, false, false, false, false}},
        // Off, versions need a password and an authorized folder; on, they may go off.
        {"versions and encryption off",
         [](AppModelTestAccess& a) {
             // Export and import stay enabled in this row: neither depends on versions or on
             // encryption being on.
             a.setBackupEnabledState(false);
             a.setArchiveEncryptionEnabled(false);
         },
         {false, false, true, true, true}},
        {"versions on, encryption off",
         [](AppModelTestAccess& a) { a.setArchiveEncryptionEnabled(false); },
         {true, false, true, true, true}},
        {"versions off, no authorized folder",
         [](AppModelTestAccess& a) {
             // Encryption stays on from the starting point, so the missing authorization alone is
             // what keeps the switch off. The next row has the same missing folder with versions
             // already on, and there it blocks nothing.
             a.setBackupEnabledState(false);
             a.setAppFilesAuthorized(false);
         },
         {false, false, true, true, true}},
        {"versions on, no authorized folder",
         [](AppModelTestAccess& a) { a.setAppFilesAuthorized(false); },
         {true, true, true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // New services and a new model for each row keep one row's flags out of the next. The
        // services are declared first, so the model made from them is destroyed before they are.
        testing::ModelServices fakes;
        auto model = fakes.makeLoadedModel({testing::completeProfile(QStringLiteral("Site"))});
        AppModelTestAccess access(*model);
        // The starting point has to be set before the row's own change. Set afterwards, it would
        // turn versions and encryption back on in the rows that switch them off.
        access.setArchiveEncryptionEnabled(true);
        access.setBackupEnabledState(true);
        access.setAppFilesAuthorized(true);
        c.set(access);
        // The projection reads the model directly, so no view model has to exist and no event has
        // to be processed between setting a flag and checking its effect.
        const ArchivesViewModel::State state = ArchivesViewModel::project(*model);
        // The values must be listed in the order of Enablement's fields. The outer parentheses
        // keep the commas between the braces from splitting the macro's arguments.
        EXPECT_EQ((Enablement{state.backupSwitchEnabled, state.canBackUpNow, state.canExport,
                              state.canImport, state.canConfigureBackups}),
                  c.expected);
    }
}

TEST(ArchivesViewModelTest, TheResetNeedsAnIdleModelAndCountsWhatGoes) {
    testing::ModelServices fakes;
    auto model = fakes.makeLoadedModel({testing::completeProfile(QStringLiteral("Un")),
                                        testing::completeProfile(QStringLiteral("Deux"))});
    ArchivesViewModel::State state = ArchivesViewModel::project(*model);
    EXPECT_TRUE(state.canResetConfiguration);
    EXPECT_EQ(state.profileCount, 2);
    EXPECT_EQ(state.recordCount, 0);
    // The sheet's erase waits for a save, as for any other operation of the model.
    AppModelTestAccess(*model).setIsSavingChanges(true);
    // Projected again because the state above holds the values read before the save began.
    EXPECT_FALSE(ArchivesViewModel::project(*model).canResetConfiguration);
}

// The other fields keep their defaults, so what the tests see differ between two such profiles
// comes from the name and the protocol.
ArchiveProfile archived(const char* name, RemoteProtocol protocol) {
    ArchiveProfile profile;
    profile.name = QString::fromUtf8(name);
    profile.connectionProtocol = protocol;
    return profile;
}

TEST(ArchiveScreenRulesTest, ThePreviewNoticeFollowsTheKindsOfDestination) {
    const QString localOnly = Fr::text("Les protections seront réactivées. Choisissez de nouveau "
                                       "les dossiers locaux source et cible.");
    const QString mixed = Fr::text(
        "Les protections seront réactivées. Choisissez de nouveau les dossiers locaux (source, "
        "et cible pour une destination locale), renseignez les mots de passe et vérifiez "
        "l’identité des serveurs.");
    const QString servers =
        Fr::text("Les protections seront réactivées. Choisissez de nouveau les dossiers locaux, "
                 "renseignez les mots de passe et vérifiez l’identité des serveurs.");
    const ArchiveProfile local = archived("Local", RemoteProtocol::local);
    const ArchiveProfile sftp = archived("Serveur", RemoteProtocol::sftp);
    const ArchiveProfile ftp = archived("FTP", RemoteProtocol::ftpPlain);
    // One server beside a local destination is enough for the mixed text, and two servers of
    // different kinds share one text. The empty list gets the servers' text: a rule that only
    // asked whether all profiles are local would be true of no profiles and give the local text
    // instead.
    const struct {
        std::vector<ArchiveProfile> profiles;
        QString expected;
    } cases[] = {
        {{local, local}, localOnly},
        {{sftp, local}, mixed},
        {{sftp, ftp}, servers},
        {{}, servers},
    };
    for (const auto& c : cases)
        EXPECT_EQ(previewNoticeKey(c.profiles), c.expected) << c.profiles.size();
}

// Names run from T0 and the date is fixed, so the length is what matters to the callers. A count
// of 0 gives an empty list, which is a different input from no list at all.
std::vector<RuleTemplate> templates(int count) {
    std::vector<RuleTemplate> made;
    for (int i = 0; i < count; ++i)
        made.push_back(RuleTemplate::make(QUuid::createUuid(), QStringLiteral("T%1").arg(i), {}, {},
                                          Date{700'000'000}));
    return made;
}

TEST(ArchiveScreenRulesTest, ThePreviewCountsTemplatesInItsLastRow) {
    // No list and an empty list both give no row, so the preview never says that there are 0
    // templates.
    EXPECT_EQ(templateRow(std::nullopt, AppLanguage::french), std::nullopt);
    EXPECT_EQ(templateRow(templates(0), AppLanguage::french), std::nullopt);
    EXPECT_EQ(templateRow(templates(1), AppLanguage::french), QStringLiteral("1 modèle de règles"));
    EXPECT_EQ(templateRow(templates(3), AppLanguage::french),
              QStringLiteral("3 modèles de règles"));
    EXPECT_EQ(templateRow(templates(3), AppLanguage::dutch), QStringLiteral("3 regelsjablonen"));

    // The rows change by ranges: an archive in place of another removes, then inserts.
    ArchivePreviewModel rows;
    // The tester checks the model's consistency each time it signals a change, so it has to be
    // attached before the first archive is set. In Fatal mode a row inserted or removed without
    // the right signals stops the program instead of failing one expectation.
    QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ConfigurationArchive archive;
    archive.profiles = {archived("<b>Site</b>", RemoteProtocol::sftp),
                        archived("Local", RemoteProtocol::local)};
    archive.ruleTemplates = templates(3);
    rows.setArchive(archive);
    // Two profiles and one row for the three templates, not one row per template. The assertion
    // stops the test here because the lines below read row 2.
    ASSERT_EQ(rows.rowCount(), 3);
    // The name comes back character for character: the model neither strips nor escapes the tags.
    EXPECT_EQ(rows.index(0).data(), QStringLiteral("<b>Site</b>"));
    EXPECT_EQ(rows.index(0).data(ArchivePreviewModel::symbolRole),
              QStringLiteral("person.crop.rectangle"));
    EXPECT_EQ(rows.index(2).data(), QStringLiteral("3 modèles de règles"));
    EXPECT_EQ(rows.index(2).data(ArchivePreviewModel::symbolRole),
              QStringLiteral("square.stack.3d.up"));
    // The language alone changes here: the counted row must be worded again without the archive
    // being set a second time.
    rows.setLanguage(AppLanguage::english);
    EXPECT_EQ(rows.index(2).data(), QStringLiteral("3 rule templates"));
    // Without templates the last row goes and the two profiles stay; with no archive at all the
    // list is empty.
    archive.ruleTemplates.reset();
    rows.setArchive(archive);
    EXPECT_EQ(rows.rowCount(), 2);
    rows.setArchive(std::nullopt);
    EXPECT_EQ(rows.rowCount(), 0);
}

TEST(ArchiveScreenRulesTest, TheVanishedFolderIsNamedByItsVistrelFolder) {
    // At most the last two parts of the path are shown, after "Vistrel" is added if the path does
    // not already end with it. So "/home/ada/Documents" gives "Documents/Vistrel", and the same
    // folder chosen directly is not doubled, with or without a closing slash. At the root there is
    // no parent to name, which leaves "Vistrel" alone.
    const struct {
        const char* chosen;
        const char* shown;
    } cases[] = {
        {"/home/ada/Documents", "Documents/Vistrel"},
        {"/home/ada/Documents/Vistrel", "Documents/Vistrel"},
        {"/home/ada/Documents/Vistrel/", "Documents/Vistrel"},
        // Only the exact name is the store's folder itself.
        {"/home/ada/Documents/vistrel", "vistrel/Vistrel"},
        {"/", "Vistrel"},
        {"/Vistrel", "Vistrel"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(displayedFolder(QString::fromUtf8(c.chosen)), QString::fromUtf8(c.shown))
            << c.chosen;
}

TEST(ArchiveScreenRulesTest, TheWordConfirmsWhateverItsCaseAccentsAndSurroundingSpace) {
    const QString word = confirmationWord(AppLanguage::french);
    EXPECT_EQ(word, QStringLiteral("EFFACER"));
    for (const char* typed : {"EFFACER", "effacer", "  EFFACER\n", "EFFÀCER", "\tEffaceR "})
        EXPECT_TRUE(matchesConfirmationWord(QString::fromUtf8(typed), word)) << typed;
    // Space is ignored around the word but not inside it, and blank input never confirms. The last
    // entry is written in full-width letters: removing accents must not go through a compatibility
    // normalization, which would turn them into plain ones and accept the word.
    for (const char* typed : {"EFFACE", "EFFACER.", "EFF ACER", "", "   ", "ＥＦＦＡＣＥＲ"})
        EXPECT_FALSE(matchesConfirmationWord(QString::fromUtf8(typed), word)) << typed;

    // Each language asks for its own word; the French one no longer does in Dutch.
    const QString dutch = confirmationWord(AppLanguage::dutch);
    EXPECT_EQ(dutch, QStringLiteral("WISSEN"));
    EXPECT_TRUE(matchesConfirmationWord(QStringLiteral(" wissen"), dutch));
    EXPECT_FALSE(matchesConfirmationWord(QStringLiteral("EFFACER"), dutch));
}

TEST(ArchiveScreenRulesTest, TheErasedListCountsProfilesRecordsAndTemplates) {
    const QString settings = QStringLiteral("Tous les réglages de l’app");
    const QString passwords = QStringLiteral("Les mots de passe enregistrés de ces profils");
    // A count of zero leaves its line out, and the settings line is there in every row, at the
    // end. The passwords line depends on the profiles: with 0 profiles, 1 record and 2 templates
    // the list is history, templates, settings.
    const struct {
        int profiles, records, templates;
        QStringList expected;
    } cases[] = {
        {0, 0, 0, {settings}},
        {1, 0, 0, {QStringLiteral("1 profil et ses réglages"), passwords, settings}},
        {3, 0, 0, {QStringLiteral("3 profils et leurs réglages"), passwords, settings}},
        {3,
         2,
         1,
         {QStringLiteral("3 profils et leurs réglages"), passwords,
          QStringLiteral("2 opérations de l’historique"), QStringLiteral("1 modèle de règles"),
          settings}},
        {0,
         1,
         2,
         {QStringLiteral("1 opération de l’historique"), QStringLiteral("2 modèles de règles"),
          settings}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(erasedLines(c.profiles, c.records, c.templates, AppLanguage::french), c.expected)
            << c.profiles << " " << c.records << " " << c.templates;
    // Looked up first, counted afterwards.
    EXPECT_EQ(erasedLines(2, 0, 0, AppLanguage::italian).front(),
              QStringLiteral("2 profili e le loro impostazioni"));
}

TEST(ArchiveScreenRulesTest, TheKeptListNamesTheSyncServerAndTheBadgesOnlyWhenTheyApply) {
    const QStringList always{QStringLiteral("Les fichiers de vos sites, sur cet ordinateur et sur "
                                            "les serveurs"),
                             QStringLiteral("Les sauvegardes et exports déjà enregistrés")};
    const QString sync =
        QStringLiteral("Vos profils sur le serveur WebDAV et vos autres ordinateurs");
    const QString badges = QStringLiteral("Vos badges");
    EXPECT_EQ(keptLines(false, 0, AppLanguage::french), always);
    EXPECT_EQ(keptLines(true, 0, AppLanguage::french), always + QStringList{sync});
    EXPECT_EQ(keptLines(false, 1, AppLanguage::french), always + QStringList{badges});
    // Sync comes before badges when both apply. The extra parentheses are needed because the comma
    // inside the braces would otherwise split the macro's arguments.
    EXPECT_EQ(keptLines(true, 1, AppLanguage::french), (always + QStringList{sync, badges}));
}

// An unchanged error text cannot tell a success from a failure: the outcome the export gives
// is what the message follows.
TEST(ArchiveScreenRulesTest, TheExportFirstMessageFollowsTheOutcomeNotTheBanner) {
    using O = ExportFirstOutcome;
    const QString exported = QStringLiteral("Configuration exportée.");
    // Each result is passed to the next call as the message already shown, so the order of the
    // calls matters. The cancelled outcome returns what it is given, and shows the exported text
    // only because the call before left it there.
    std::optional<QString> shown;
    shown = exportFirstMessage(O::exported, shown);
    EXPECT_EQ(shown, exported);
    shown = exportFirstMessage(O::cancelled, shown);
    EXPECT_EQ(shown, exported) << "a cancelled dialog changes nothing";
    shown = exportFirstMessage(O::failed, shown);
    EXPECT_EQ(shown, std::nullopt) << "no success stays beside a failure";
    shown = exportFirstMessage(O::noPassword, shown);
    EXPECT_EQ(shown, QStringLiteral("Choisissez d’abord un mot de passe des exports dans "
                                    "Réglages > Données."));
    EXPECT_EQ(exportFirstMessage(O::unsavedChanges, std::nullopt),
              QStringLiteral("Enregistrez les modifications avant d’importer, d’exporter ou de "
                             "sauvegarder."));
}

} // namespace
} // namespace vistrel
