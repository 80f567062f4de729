// The reset sheet and the vanished-library sheet on the real model. The reset lists the user's
// own counts, enables its erase for the word of the window's language while the model is
// idle, closes before the reset (held here) runs, and says "Configuration exportée." only for
// an export that wrote its file. The vanished-library sheet, opened by the root prompts for
// each prompt, creates nothing when cancelled and recreates the folder, empty or with the
// data page's import open.
#include "app/viewmodels/ArchivesViewModel.h"
#include "archives/ConfigurationArchiveEncryptionError.h"
#include "support/ScreenPictures.h"
#include "support/WaitFor.h"
#include "ui/archives/ArchiveParts.h"
#include "ui/archives/ArchiveScreenFixture.h"
#include "ui/archives/ConfigurationArchivePage.h"
#include "ui/archives/ConfigurationResetSheet.h"
#include "ui/archives/VanishedLibrarySheet.h"
#include "ui/design/BrandButtonStyle.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/shell/RootPrompts.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::archivePassword;
using testing::ArchiveScreen;
using testing::typeInto;

// The reset sheet as the settings will present it, over the screen's window.
struct ResetSheet {
    explicit ResetSheet(ArchiveScreen& screen)
        : viewModel(*screen.model) {
        sheet = new ConfigurationResetSheet(viewModel, &screen.window);
        sheet->open();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet));
        QApplication::setActiveWindow(sheet);
        screen.settle();
    }
    ~ResetSheet() {
        if (sheet)
            sheet->done(QDialog::Rejected);
    }
    // Presses "Exporter d’abord…" and lets the export end.
    void exportFirst(ArchiveScreen& screen) {
        QTest::mouseClick(sheet->exportButton(), Qt::LeftButton);
        testing::waitFor(waitFor(sheet->exporting()));
        screen.settle();
    }
    std::optional<QString> message() const {
        if (!sheet->exportMessage()->isVisible())
            return std::nullopt;
        return sheet->exportMessage()->text();
    }

    ArchivesViewModel viewModel;
    QPointer<ConfigurationResetSheet> sheet;
};

DeploymentRecord record() {
    DeploymentRecord made;
    made.id = QUuid::createUuid();
    made.date = Date{780'000'000};
    return made;
}

TEST(ConfigurationResetSheetTest, TheListsCountWhatGoesAndFollowTheModel) {
    ArchiveScreen screen({testing::completeProfile(QStringLiteral("Un")),
                          testing::completeProfile(QStringLiteral("Deux")),
                          testing::completeProfile(QStringLiteral("Trois"))});
    AppModelTestAccess(*screen.model).setHistory({record(), record()});
    AppModelTestAccess(*screen.model)
        .setRuleTemplates({RuleTemplate::make(QUuid::createUuid(), QStringLiteral("Modèle"), {}, {},
                                              Date{780'000'000})});
    ResetSheet reset(screen);
    EXPECT_EQ(reset.sheet->erasedLines(),
              (QStringList{QStringLiteral("3 profils et leurs réglages"),
                           QStringLiteral("Les mots de passe enregistrés de ces profils"),
                           QStringLiteral("2 opérations de l’historique"),
                           QStringLiteral("1 modèle de règles"),
                           QStringLiteral("Tous les réglages de l’app")}));
    EXPECT_EQ(reset.sheet->keptLines().size(), 2);
    EXPECT_FALSE(reset.sheet->exportMessage()->isVisible());
    EXPECT_EQ(reset.sheet->promptLabel()->text(),
              QStringLiteral("Pour confirmer, tapez EFFACER :"));
    EXPECT_EQ(reset.sheet->wordField()->placeholderText(), QStringLiteral("EFFACER"));
    EXPECT_EQ(reset.sheet->wordField()->accessibleName(), reset.sheet->promptLabel()->text());

    BadgeProgress badges;
    badges.unlocked.insert(rawValue(Badge::firstDeployment), Date{780'000'000});
    AppModelTestAccess(*screen.model).setBadgeProgress(badges);
    AppModelTestAccess(*screen.model).setHistory({});
    screen.settle();
    EXPECT_EQ(reset.sheet->keptLines().last(), QStringLiteral("Vos badges"));
    EXPECT_FALSE(
        reset.sheet->erasedLines().contains(QStringLiteral("2 opérations de l’historique")));
}

// The sheet in each picture language, its lists worded anew each time: the harness's clip
// check fails a row its height does not hold.
TEST(ConfigurationResetSheetTest, ItsHeightHoldsEveryRowInEachLanguage) {
    testing::preparePictures();
    ArchiveScreen screen({testing::completeProfile(QStringLiteral("Un")),
                          testing::completeProfile(QStringLiteral("Deux"))});
    AppModelTestAccess(*screen.model).setHistory({record(), record()});
    ResetSheet reset(screen);
    typeInto(reset.sheet->wordField(), QStringLiteral("EFFACER"));
    testing::pictureStandardVariants(*reset.sheet, QStringLiteral("reset-sheet"));
}

TEST(ConfigurationResetSheetTest, TheEraseWantsTheWordAndAnIdleModelAndClosesBeforeTheReset) {
    ArchiveScreen screen;
    ResetSheet reset(screen);
    QPushButton* erase = reset.sheet->eraseButton();
    EXPECT_FALSE(erase->isEnabled());
    for (QPushButton* button : reset.sheet->findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
        EXPECT_FALSE(button->autoDefault()) << button->objectName().toStdString();
    }
    typeInto(reset.sheet->wordField(), QStringLiteral("EFFACE"));
    EXPECT_FALSE(erase->isEnabled());
    typeInto(reset.sheet->wordField(), QStringLiteral("  effàcer"));
    EXPECT_TRUE(erase->isEnabled());
    QTest::keyClick(reset.sheet->wordField(), Qt::Key_Return);
    screen.settle();
    ASSERT_TRUE(reset.sheet && reset.sheet->isVisible()) << "Return erases nothing";

    // A save held where it runs: the word alone is not enough.
    {
        testing::HeldWorkers held(*screen.fakes.services.workers);
        SyncProfile renamed = screen.model->profile();
        renamed.name = QStringLiteral("Renommé");
        AppModelTestAccess(*screen.model).setProfile(renamed);
        screen.model->noteConfigurationChange();
        screen.settle();
        ASSERT_TRUE(screen.model->isSavingChanges());
        EXPECT_FALSE(erase->isEnabled());
        held.release();
        testing::waitFor(screen.model->waitForConfigurationSaves());
        screen.settle();
    }
    EXPECT_TRUE(erase->isEnabled());

    // The sheet is gone while the reset still waits for the keyring.
    const QUuid before = screen.model->configurationResetID();
    screen.keyring->removing.close();
    QTest::mouseClick(erase, Qt::LeftButton);
    EXPECT_TRUE(!reset.sheet || !reset.sheet->isVisible());
    screen.settle();
    EXPECT_TRUE(screen.model->isResettingConfiguration());
    EXPECT_FALSE(screen.model->profiles().empty());
    screen.keyring->removing.open();
    testing::waitFor(waitFor(reset.viewModel.resetTask()));
    EXPECT_TRUE(screen.model->profiles().empty());
    EXPECT_NE(screen.model->configurationResetID(), before);
}

TEST(ConfigurationResetSheetTest, TheWordIsTheWindowLanguages) {
    ArchiveScreen screen;
    setEnvironmentLanguage(&screen.window, AppLanguage::dutch);
    ResetSheet reset(screen);
    EXPECT_EQ(reset.sheet->promptLabel()->text(), QStringLiteral("Typ WISSEN om te bevestigen:"));
    typeInto(reset.sheet->wordField(), QStringLiteral("EFFACER"));
    EXPECT_FALSE(reset.sheet->eraseButton()->isEnabled());
    typeInto(reset.sheet->wordField(), QStringLiteral("wissen\n"));
    EXPECT_TRUE(reset.sheet->eraseButton()->isEnabled());
    EXPECT_EQ(reset.sheet->erasedLines().last(), QStringLiteral("Alle instellingen van de app"));
}

// The export's answer says whether the file was written: an error text that did not change
// does not mean the export succeeded.
TEST(ConfigurationResetSheetTest, ExportFirstConfirmsOnlyAWrittenFile) {
    ArchiveScreen screen;
    const QString noPassword =
        QStringLiteral("Choisissez d’abord un mot de passe des exports dans Réglages > Données.");
    const QString exported = QStringLiteral("Configuration exportée.");
    const QString keyUnavailable =
        archiveEncryptionFrenchText(ArchiveEncryptionTextKey::keyUnavailable);
    {
        ResetSheet reset(screen);
        reset.exportFirst(screen);
        EXPECT_EQ(reset.message(), noPassword);
        EXPECT_TRUE(screen.savePicker->requests.empty());
    }
    screen.configurePassword();
    {
        // A success, then a failure with the keyring refusing: no message is left.
        ResetSheet reset(screen);
        screen.savePicker->answer = screen.file(QStringLiteral("avant.vistrel"));
        reset.exportFirst(screen);
        EXPECT_EQ(reset.message(), exported);
        EXPECT_TRUE(QFile::exists(screen.file(QStringLiteral("avant.vistrel"))));
        screen.keyring->refusesReading = true;
        screen.savePicker->answer = screen.file(QStringLiteral("après.vistrel"));
        reset.exportFirst(screen);
        EXPECT_EQ(screen.model->errorMessage(), keyUnavailable);
        EXPECT_EQ(reset.message(), std::nullopt);
        EXPECT_FALSE(QFile::exists(screen.file(QStringLiteral("après.vistrel"))));

        // A cancelled dialog leaves the message as it was.
        screen.keyring->refusesReading = false;
        screen.savePicker->answer = std::nullopt;
        reset.exportFirst(screen);
        EXPECT_EQ(reset.message(), std::nullopt);
    }
    {
        // Two failures with one text: the second finds the banner unchanged, and still no
        // confirmation shows.
        screen.keyring->refusesReading = true;
        ResetSheet reset(screen);
        for (int attempt = 0; attempt < 2; ++attempt) {
            screen.savePicker->answer = screen.file(QStringLiteral("jamais.vistrel"));
            reset.exportFirst(screen);
            EXPECT_EQ(screen.model->errorMessage(), keyUnavailable);
            EXPECT_EQ(reset.message(), std::nullopt) << attempt;
        }
        screen.keyring->refusesReading = false;
    }
    {
        // With unsaved changes nothing is asked.
        AppModelTestAccess(*screen.model).setConfigurationNeedsSaving(true);
        ResetSheet reset(screen);
        const std::size_t asked = screen.savePicker->requests.size();
        reset.exportFirst(screen);
        EXPECT_EQ(reset.message(), QStringLiteral("Enregistrez les modifications avant "
                                                  "d’importer, d’exporter ou de sauvegarder."));
        EXPECT_EQ(screen.savePicker->requests.size(), asked);
    }
}

// A model whose application folder vanished, and an empty folder the user then chose: the
// prompt the vanished-library sheet answers.
struct VanishedFolder {
    explicit VanishedFolder(ArchiveScreen& screen)
        : screen(screen)
        , prompts(*screen.viewModels, &screen.window) {
        EXPECT_TRUE(QDir(screen.root()).removeRecursively());
        testing::waitFor(screen.model->loadConfiguration(false));
        EXPECT_TRUE(screen.model->configurationLoadFailed());
        testing::waitFor(screen.model->relocateAppFiles(chosen.path()));
        EXPECT_TRUE(screen.model->vanishedLibraryPrompt().has_value());
        screen.settle();
    }
    VanishedLibrarySheet* sheet() {
        screen.settle();
        auto* shown =
            qobject_cast<VanishedLibrarySheet*>(prompts.sheet(QStringLiteral("vanishedLibrary")));
        if (shown != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(shown));
        }
        return shown;
    }
    // Presses one of the sheet's choices and lets the recovery it starts end; the sheet is
    // gone by then.
    void choose(BrandButtonStyle* (VanishedLibrarySheet::*choice)() const) {
        VanishedLibrarySheet* shown = sheet();
        ASSERT_NE(shown, nullptr);
        const ArchivesViewModel* viewModel = shown->findChild<ArchivesViewModel*>();
        ASSERT_NE(viewModel, nullptr);
        QTest::mouseClick((shown->*choice)(), Qt::LeftButton);
        // Taken before the sheet, and its view model with it, goes.
        const std::shared_ptr<TaskHandle> recovery = viewModel->recoveryTask();
        ASSERT_NE(recovery, nullptr);
        EXPECT_EQ(sheet(), nullptr) << "the model cleared the prompt first";
        testing::waitFor(waitFor(recovery));
        screen.settle();
    }
    QString recreated() const { return chosen.filePath(QStringLiteral("Vistrel")); }

    ArchiveScreen& screen;
    QTemporaryDir chosen;
    RootPrompts prompts;
};

TEST(VanishedLibrarySheetTest, CancellingCreatesNothingAndEachPromptGetsItsSheet) {
    ArchiveScreen screen;
    VanishedFolder vanished(screen);
    VanishedLibrarySheet* sheet = vanished.sheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->title()->text(), QStringLiteral("Aucun profil dans ") +
                                          archiveScreen::displayedFolder(vanished.chosen.path()));
    EXPECT_EQ(sheet->importChoice()->accessibleName(), QStringLiteral("Importer une archive…"));

    // A newer prompt replaces the sheet of the one before.
    const VanishedLibraryPrompt newer{QUuid::createUuid(), vanished.chosen.path()};
    AppModelTestAccess(*screen.model).setVanishedLibraryPrompt(newer);
    VanishedLibrarySheet* replaced = vanished.sheet();
    ASSERT_NE(replaced, nullptr);
    EXPECT_NE(replaced, sheet);
    EXPECT_EQ(replaced->prompt(), newer);

    // While the folder is being prepared, only "Annuler" answers.
    AppModelTestAccess(*screen.model).setIsPreparingAppFiles(true);
    screen.settle();
    EXPECT_FALSE(replaced->importChoice()->isEnabled());
    EXPECT_FALSE(replaced->emptyChoice()->isEnabled());
    EXPECT_TRUE(replaced->cancelButton()->isEnabled());
    AppModelTestAccess(*screen.model).setIsPreparingAppFiles(false);

    QTest::keyClick(replaced, Qt::Key_Escape);
    EXPECT_EQ(screen.model->vanishedLibraryPrompt(), std::nullopt);
    EXPECT_EQ(vanished.sheet(), nullptr);
    EXPECT_TRUE(
        QDir(vanished.chosen.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    EXPECT_TRUE(screen.model->configurationLoadFailed());
}

TEST(VanishedLibrarySheetTest, ImportingAnArchiveRecreatesTheFolderAndOpensTheImportOnce) {
    ArchiveScreen screen;
    VanishedFolder vanished(screen);
    ASSERT_NO_FATAL_FAILURE(vanished.choose(&VanishedLibrarySheet::importChoice));
    screen.finishWork();
    EXPECT_FALSE(screen.model->configurationLoadFailed());
    EXPECT_EQ(screen.model->appFilesRootPath(), vanished.recreated());
    EXPECT_TRUE(QDir(vanished.recreated() + QStringLiteral("/Profils")).exists());
    EXPECT_EQ(screen.model->selectedSection(), AppSection::settings);
    EXPECT_EQ(screen.model->selectedSettingsPage(), SettingsPage::data);
    EXPECT_EQ(screen.openPicker->requests.size(), 1u);
    EXPECT_EQ(screen.model->archives().archiveImportRequest(), std::nullopt);
}

TEST(VanishedLibrarySheetTest, StartingFromAnEmptyLibraryOpensNoDialog) {
    ArchiveScreen screen;
    VanishedFolder vanished(screen);
    ASSERT_NO_FATAL_FAILURE(vanished.choose(&VanishedLibrarySheet::emptyChoice));
    EXPECT_FALSE(screen.model->configurationLoadFailed());
    EXPECT_TRUE(screen.model->profiles().empty());
    EXPECT_EQ(screen.model->appFilesRootPath(), vanished.recreated());
    EXPECT_TRUE(screen.openPicker->requests.empty());
    EXPECT_EQ(screen.model->selectedSection(), AppSection::deployment);
}

} // namespace
} // namespace vistrel
