// The data page on the real model with clicks and keys: export asks for a password first and
// writes an archive that opens with it; import goes through the preview, or the unlock sheet
// first for an encrypted archive; an import the model asks for runs once the page shows; a
// reset closes the sheet and forgets the import; the buttons stack when the page is narrow.
#include "ui/archives/ConfigurationArchivePage.h"

#include "app/viewmodels/ArchivePreviewModel.h"
#include "app/viewmodels/ArchivesViewModel.h"
#include "archives/ArchiveConversion.h"
#include "archives/BackupVersionNames.h"
#include "archives/ConfigurationArchiveEncryptionError.h"
#include "archives/ConfigurationArchiveStore.h"
#include "support/WaitFor.h"
#include "ui/archives/ArchiveImportPreview.h"
#include "ui/archives/ArchivePasswordSheet.h"
#include "ui/archives/ArchiveScreenFixture.h"
#include "ui/archives/ArchiveUnlockSheet.h"
#include "ui/design/Switch.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::archivePassword;
using testing::ArchiveScreen;
using testing::sampleArchive;
using testing::typeInto;
using Sheet = ConfigurationArchivePage::Sheet;

// Keeps the model's order, so the comparisons below also check that imported profiles come after
// the existing "Site".
QStringList pageProfileNames(const AppModel& model) {
    QStringList names;
    for (const SyncProfile& profile : model.profiles())
        names << profile.name;
    return names;
}

QString pageEncryptionText(ArchiveEncryptionTextKey key) {
    return archiveEncryptionFrenchText(key);
}

TEST(ArchivePageTest, WithoutAPasswordExportAsksForOneAndNoDialogOpensEvenAfterwards) {
    ArchiveScreen screen;
    ConfigurationArchivePage& page = *screen.page;
    ASSERT_FALSE(screen.model->archives().archiveEncryptionEnabled());
    // The button is enabled even without a password, since pressing it is what leads to the
    // password sheet.
    ASSERT_TRUE(page.exportButton()->isEnabled());
    EXPECT_EQ(page.encryptionNote()->text(),
              pageEncryptionText(ArchiveEncryptionTextKey::encryptionRequiredNotice));

    QTest::mouseClick(page.exportButton(), Qt::LeftButton);
    auto* sheet = qobject_cast<ArchivePasswordSheet*>(screen.sheet());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(page.sheetKind(), Sheet::configureEncryption);
    // Window modality blocks the window the sheet belongs to, and not the whole application.
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->confirmButton()->text(),
              pageEncryptionText(ArchiveEncryptionTextKey::enableEncryption));
    EXPECT_TRUE(screen.savePicker->requests.empty());

    typeInto(sheet->passwordField(), archivePassword);
    typeInto(sheet->confirmationField(), archivePassword);
    QTest::mouseClick(sheet->confirmButton(), Qt::LeftButton);
    // Kept in a local shared pointer because the sheet closes when the save ends, and the handle
    // must outlive it.
    const std::shared_ptr<TaskHandle> saving = sheet->saving();
    testing::waitFor(waitFor(saving));
    EXPECT_EQ(screen.sheet(), nullptr);
    EXPECT_TRUE(screen.model->archives().archiveEncryptionEnabled());
    EXPECT_EQ(page.encryptionNote()->text(),
              pageEncryptionText(ArchiveEncryptionTextKey::encryptionEnabledNotice));
    EXPECT_TRUE(screen.savePicker->requests.empty()) << "the export waits for the next press";

    // The next press asks where, and the archive written there opens with the password.
    const QString target = screen.file(QStringLiteral("export.vistrel"));
    screen.savePicker->answer = target;
    QTest::mouseClick(page.exportButton(), Qt::LeftButton);
    screen.finishWork();
    ASSERT_EQ(screen.savePicker->requests.size(), 1u);
    const SaveFilePicker::Request& asked = screen.savePicker->requests.front();
    // The expected name is built from the fixture's fake clock, so it does not depend on when the
    // test runs.
    EXPECT_EQ(asked.proposedName, versionFileName(screen.fakes.clock->now()));
    EXPECT_EQ(asked.startFolder, screen.root() + QStringLiteral("/Configuration"));
    EXPECT_EQ(asked.nameFilters, QStringList{QStringLiteral("*.vistrel")});
    EXPECT_EQ(asked.defaultSuffix, QStringLiteral("vistrel"));
    EXPECT_EQ(screen.model->errorMessage(), std::nullopt);
    // Reads the file back from disk with the password instead of asking the model, which proves
    // that the archive was really written and can be opened.
    const std::vector<SyncProfile> exported =
        importedProfiles(ConfigurationArchiveStore::readFile(target, archivePassword));
    ASSERT_EQ(exported.size(), 1u);
    EXPECT_EQ(exported.front().name, QStringLiteral("Site"));
    // The same file without a password must throw: this shows that the export is encrypted, and
    // not merely readable when a password happens to be given.
    EXPECT_THROW(ConfigurationArchiveStore::readFile(target, std::nullopt),
                 ConfigurationArchiveEncryptionError);

    // A cancelled dialog writes nothing.
    screen.savePicker->answer = std::nullopt;
    QTest::mouseClick(page.exportButton(), Qt::LeftButton);
    screen.finishWork();
    // The second request proves that the dialog did open, so the unchanged folder below is due to
    // the cancelling and not to an export that never started.
    EXPECT_EQ(screen.savePicker->requests.size(), 2u);
    EXPECT_EQ(QDir(screen.picked.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("export.vistrel")});
}

TEST(ArchivePageTest, APlainArchiveShowsItsPreviewWhichStartsWithTheSettingsLeftOut) {
    ArchiveScreen screen;
    screen.configurePassword();
    ConfigurationArchivePage& page = *screen.page;
    // Written without a password, hence plain, even though the model has encryption on. The last
    // argument of sampleArchive asks for one rule template, which the preview lists after the
    // profiles.
    const QString path =
        screen.writeArchive(QStringLiteral("plain.json"),
                            sampleArchive({QStringLiteral("Blog"), QStringLiteral("Boutique")}, 1));
    screen.openPicker->answer = {path};

    // Plain archives never ask for a password, whatever the encryption setting.
    QTest::mouseClick(page.importButton(), Qt::LeftButton);
    screen.finishWork();
    ASSERT_EQ(screen.openPicker->requests.size(), 1u);
    EXPECT_EQ(screen.openPicker->requests.front().nameFilters,
              (QStringList{QStringLiteral("*.vistrel"), QStringLiteral("*.json")}));
    EXPECT_FALSE(screen.openPicker->requests.front().allowsSeveral);
    auto* preview = qobject_cast<ArchiveImportPreview*>(screen.sheet());
    ASSERT_NE(preview, nullptr);
    // Two profiles and one line for the templates make three rows: indexes 0 and 1 are the
    // profiles in archive order, and index 2 is the count of templates.
    ASSERT_EQ(preview->rows()->rowCount(), 3);
    EXPECT_EQ(preview->rows()->index(1).data(), QStringLiteral("Boutique"));
    EXPECT_EQ(preview->rows()->index(2).data(), QStringLiteral("1 modèle de règles"));
    // The expected notice is derived from the profiles of the pending archive, so this line must
    // run while the preview is open and the archive still held.
    EXPECT_EQ(preview->noticeLabel()->text(),
              archiveScreen::previewNoticeKey(page.pendingArchive()->profiles));
    EXPECT_FALSE(preview->settingsSwitch()->isChecked());

    // Turned on, then cancelled: nothing imported, and the next preview starts off again.
    QTest::mouseClick(preview->settingsSwitch(), Qt::LeftButton);
    EXPECT_TRUE(preview->settingsSwitch()->isChecked());
    QTest::keyClick(preview, Qt::Key_Escape);
    EXPECT_EQ(screen.sheet(), nullptr);
    EXPECT_EQ(page.pendingArchive(), std::nullopt);
    // Cancelling must leave the model with only the profile the fixture started with.
    EXPECT_EQ(pageProfileNames(*screen.model), QStringList{QStringLiteral("Site")});

    QTest::mouseClick(page.importButton(), Qt::LeftButton);
    screen.finishWork();
    // A new import opens a new preview, so the pointer is taken again; the switch turned on in the
    // cancelled one must not carry over.
    preview = qobject_cast<ArchiveImportPreview*>(screen.sheet());
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(preview->settingsSwitch()->isChecked());
    QTest::mouseClick(preview->importButton(), Qt::LeftButton);
    EXPECT_EQ(screen.sheet(), nullptr);
    EXPECT_EQ(page.pendingArchive(), std::nullopt);
    // The import adds to what is there: "Site" stays first and the archive's profiles follow in
    // their own order.
    EXPECT_EQ(
        pageProfileNames(*screen.model),
        (QStringList{QStringLiteral("Site"), QStringLiteral("Blog"), QStringLiteral("Boutique")}));
    // The template arrives although the settings switch was off, so that switch does not govern
    // templates.
    EXPECT_EQ(screen.model->rules().ruleTemplates().size(), 1u);
}

TEST(ArchivePageTest, AnEncryptedArchiveIsUnlockedWrongThenRightThenPreviewed) {
    ArchiveScreen screen;
    ConfigurationArchivePage& page = *screen.page;
    const QString path =
        screen.writeArchive(QStringLiteral("chiffrée.vistrel"),
                            sampleArchive({QStringLiteral("Chiffré")}), archivePassword);
    screen.openPicker->answer = {path};
    QTest::mouseClick(page.importButton(), Qt::LeftButton);
    screen.finishWork();
    auto* unlock = qobject_cast<ArchiveUnlockSheet*>(screen.sheet());
    ASSERT_NE(unlock, nullptr);
    // While the password is being asked, the page holds only the path; the archive itself is not
    // available before it has been unlocked.
    EXPECT_EQ(page.pendingImportPath(), path);
    EXPECT_EQ(screen.model->errorMessage(), std::nullopt) << "a password is asked, not an error";
    EXPECT_FALSE(unlock->errorLabel()->isVisible());
    EXPECT_FALSE(unlock->unlockButton()->isEnabled()) << "nothing typed yet";

    const QString wrong = QStringLiteral("mot de passe faux");
    typeInto(unlock->passwordField(), wrong);
    QTest::mouseClick(unlock->unlockButton(), Qt::LeftButton);
    // Wait for the reading first, then let the events run, so that the sheet has had the time to
    // show its refusal.
    testing::waitFor(waitFor(unlock->reading()));
    screen.settle();
    ASSERT_EQ(screen.sheet(), unlock);
    EXPECT_TRUE(unlock->errorLabel()->isVisible());
    // One text covers both a wrong password and a damaged archive, so the sheet does not claim to
    // know which it was.
    EXPECT_EQ(unlock->errorLabel()->text(),
              pageEncryptionText(ArchiveEncryptionTextKey::incorrectPasswordOrDamagedArchive));
    EXPECT_EQ(unlock->passwordField()->text(), wrong) << "the typed password stays";
    EXPECT_EQ(pageProfileNames(*screen.model), QStringList{QStringLiteral("Site")});

    // The second attempt uses the same sheet, so a failed reading must leave the pending path and
    // the controls ready for another.
    typeInto(unlock->passwordField(), archivePassword);
    QTest::mouseClick(unlock->unlockButton(), Qt::LeftButton);
    testing::waitFor(waitFor(unlock->reading()));
    auto* preview = qobject_cast<ArchiveImportPreview*>(screen.sheet());
    ASSERT_NE(preview, nullptr);
    // Once unlocked, the pending path is dropped and the preview takes over, so the page no longer
    // waits for a password.
    EXPECT_EQ(page.pendingImportPath(), std::nullopt);
    EXPECT_EQ(preview->rows()->index(0).data(), QStringLiteral("Chiffré"));
    QTest::mouseClick(preview->importButton(), Qt::LeftButton);
    EXPECT_EQ(pageProfileNames(*screen.model),
              (QStringList{QStringLiteral("Site"), QStringLiteral("Chiffré")}));
}

TEST(ArchivePageTest, AnImportAskedForWhileHiddenRunsOnShowAndTheRequestIsClearedFirst) {
    ArchiveScreen screen;
    ConfigurationArchivePage& page = *screen.page;
    // Records the model's request at the moment the picker opens. One entry equal to nullopt is
    // expected, which proves two things: the picker opened once, and the request had been cleared
    // before it did. A request still set at that moment could start a second import.
    std::vector<std::optional<QUuid>> requestWhileOpen;
    screen.openPicker->whileOpen = [&] {
        requestWhileOpen.push_back(screen.model->archives().archiveImportRequest());
    };
    page.hide();
    // Sets the request directly in the model, with no click, as when another part of the
    // application asks for an import.
    AppModelTestAccess(*screen.model).setArchiveImportRequest(QUuid::createUuid());
    screen.settle();
    EXPECT_TRUE(screen.openPicker->requests.empty()) << "not on screen yet";

    // Showing the page is the only thing that changes here, so the import below can come only from
    // the request that was kept while the page was hidden.
    page.show();
    screen.finishWork();
    EXPECT_EQ(screen.openPicker->requests.size(), 1u);
    EXPECT_EQ(requestWhileOpen, (std::vector<std::optional<QUuid>>{std::nullopt}));

    // On screen, a new request is answered at once, once.
    AppModelTestAccess(*screen.model).setArchiveImportRequest(QUuid::createUuid());
    // The first call lets the page notice the request, and the second lets the import it starts
    // come to its end.
    screen.settle();
    screen.finishWork();
    // The total includes the opening on show: 2 means that the new request opened the picker
    // exactly once more.
    EXPECT_EQ(screen.openPicker->requests.size(), 2u);
    EXPECT_EQ(screen.model->archives().archiveImportRequest(), std::nullopt);
}

TEST(ArchivePageTest, AResetClosesTheSheetAndForgetsTheArchiveAndTheFile) {
    ArchiveScreen screen;
    ConfigurationArchivePage& page = *screen.page;
    const QString encrypted = screen.writeArchive(
        QStringLiteral("a.vistrel"), sampleArchive({QStringLiteral("A")}), archivePassword);
    const QString plain =
        screen.writeArchive(QStringLiteral("b.json"), sampleArchive({QStringLiteral("B")}));
    // The two files stop the import at different stages: the encrypted one at the unlock sheet,
    // with a pending path, and the plain one at the preview, with a pending archive. A reset has
    // to clear both.
    for (const QString& path : {encrypted, plain}) {
        SCOPED_TRACE(path.toStdString());
        screen.openPicker->answer = {path};
        QTest::mouseClick(page.importButton(), Qt::LeftButton);
        screen.finishWork();
        ASSERT_NE(screen.sheet(), nullptr);
        ASSERT_TRUE(page.pendingImportPath() || page.pendingArchive());
        // A new reset identifier is the page's signal. No settle() follows, so the sheet must be
        // closed and the pending import forgotten by the time this call returns.
        AppModelTestAccess(*screen.model).setConfigurationResetID(QUuid::createUuid());
        EXPECT_EQ(screen.sheet(), nullptr);
        EXPECT_EQ(page.sheetKind(), std::nullopt);
        EXPECT_EQ(page.pendingImportPath(), std::nullopt);
        EXPECT_EQ(page.pendingArchive(), std::nullopt);
    }
    // Only the identifier was changed, so the profile is still there; what matters is that neither
    // pending archive was imported.
    EXPECT_EQ(pageProfileNames(*screen.model), QStringList{QStringLiteral("Site")});
}

TEST(ArchivePageTest, UnsavedChangesHoldExportImportAndTheCopyAndSaySo) {
    ArchiveScreen screen;
    screen.configurePassword();
    // Versions are switched on first, so that the copy button starts enabled and its later
    // disabling can be put down to the unsaved changes.
    screen.model->archives().setBackupEnabled(true);
    screen.settle();
    ConfigurationArchivePage& page = *screen.page;
    EXPECT_TRUE(page.backupSwitch()->isChecked());
    EXPECT_TRUE(page.backUpNowButton()->isEnabled());
    EXPECT_FALSE(page.unsavedNote()->isVisible());
    EXPECT_FALSE(page.keptDateRow()->isVisible()) << "no version kept yet";

    // Raises the flag alone, without editing a profile, so the controls below react to nothing
    // else.
    AppModelTestAccess(*screen.model).setConfigurationNeedsSaving(true);
    screen.settle();
    EXPECT_TRUE(page.unsavedNote()->isVisible());
    EXPECT_FALSE(page.exportButton()->isEnabled());
    EXPECT_FALSE(page.importButton()->isEnabled());
    EXPECT_FALSE(page.backUpNowButton()->isEnabled());
    // Versions may still go off.
    EXPECT_TRUE(page.backupSwitch()->isEnabled());
    // The click has to reach the model as well as the switch, so both are checked afterwards.
    QTest::mouseClick(page.backupSwitch(), Qt::LeftButton);
    EXPECT_FALSE(screen.model->archives().backupEnabled());
    EXPECT_FALSE(page.backupSwitch()->isChecked());

    // Any date will do, since only the presence of the row and of some text is checked. Versions
    // are off by now, so the row depends on a version having been kept and not on the switch.
    AppModelTestAccess(*screen.model).setLastBackupDate(Date{790'000'000});
    screen.settle();
    EXPECT_TRUE(page.keptDateRow()->isVisible());
    EXPECT_FALSE(page.keptDateLabel()->text().isEmpty());
}

TEST(ArchivePageTest, TheButtonsStandInARowWhenItFitsElseStackCentred) {
    ArchiveScreen screen;
    ConfigurationArchivePage& page = *screen.page;
    EXPECT_TRUE(page.buttonsInRow());
    EXPECT_EQ(page.exportButton()->y(), page.importButton()->y());
    EXPECT_LT(page.exportButton()->x(), page.importButton()->x());

    // At the narrowest the page goes, the row no longer fits.
    screen.window.resize(page.minimumSizeHint().width(), 1040);
    // The layout follows the resize through events, so they must run before the positions are
    // read.
    screen.settle();
    EXPECT_FALSE(page.buttonsInRow());
    EXPECT_LT(page.exportButton()->y(), page.importButton()->y());
    // geometry() is relative to the parent, so the result can be compared with half the width of
    // the group only as long as both buttons are direct children of it.
    const auto centre = [](const QWidget* widget) { return widget->geometry().center().x(); };
    const QWidget* group = page.exportButton()->parentWidget();
    // The tolerance of two pixels absorbs the rounding of integer centres and odd widths.
    EXPECT_NEAR(centre(page.exportButton()), group->width() / 2, 2);
    EXPECT_NEAR(centre(page.importButton()), group->width() / 2, 2);

    // Widening the window again must bring the row back: the choice is made anew for each width
    // and stacking is not final.
    screen.window.resize(640, 1040);
    screen.settle();
    EXPECT_TRUE(page.buttonsInRow());
}

} // namespace
} // namespace vistrel
