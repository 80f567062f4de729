// The data page and its sheets for the keyboard and for the eye: Tab reaches every control,
// switches and the word field have names, and each state is pictured through the shared
// harness (French light and dark, Italian, the long-text table; cut-off texts fail).
#include "app/viewmodels/ArchivesViewModel.h"
#include "support/ScreenPictures.h"
#include "support/WaitFor.h"
#include "ui/archives/AppFilesCard.h"
#include "ui/archives/ArchiveImportPreview.h"
#include "ui/archives/ArchiveParts.h"
#include "ui/archives/ArchivePasswordSheet.h"
#include "ui/archives/ArchiveScreenFixture.h"
#include "ui/archives/ArchiveUnlockSheet.h"
#include "ui/archives/ConfigurationArchivePage.h"
#include "ui/archives/ConfigurationResetSheet.h"
#include "ui/archives/VanishedLibrarySheet.h"
#include "ui/design/BrandButtonStyle.h"
#include "ui/design/Switch.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>
#include <set>

namespace vistrel {
namespace {

using testing::archivePassword;
using testing::ArchiveScreen;
using testing::sampleArchive;
using testing::typeInto;

// What Tab reaches in `root`, starting from its first control.
std::set<QWidget*> reachedByTab(QWidget& root) {
    // Without an active window there is no focus widget, and the key presses below would have
    // nowhere to go.
    QApplication::setActiveWindow(root.window());
    EXPECT_TRUE(QTest::qWaitForWindowActive(root.window()));
    // The first control, as Tab from the window would give it.
    QWidget* first = root.nextInFocusChain();
    // The focus chain is a ring through the whole window, so widgets outside `root` are passed
    // over as well as hidden, disabled or click-only ones. Coming back to `root` ends the search
    // when nothing qualifies.
    while (first != &root && !(first->focusPolicy() & Qt::TabFocus && first->isEnabled() &&
                               first->isVisible() && root.isAncestorOf(first)))
        first = first->nextInFocusChain();
    first->setFocus(Qt::TabFocusReason);
    std::set<QWidget*> reached;
    // Sixty presses are meant to exceed the controls of a page or sheet, so the focus goes round
    // more than once and the set drops the repeats. The focus is noted before each press, which is
    // how the starting control gets counted.
    for (int press = 0; press < 60; ++press) {
        if (QWidget* focus = QApplication::focusWidget())
            reached.insert(focus);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return reached;
}

void expectReached(const std::set<QWidget*>& reached, std::initializer_list<QWidget*> controls) {
    // Checks one way only: a listed control that Tab missed fails by its object name, while a
    // reached control that is not listed passes unnoticed.
    for (QWidget* control : controls)
        EXPECT_EQ(reached.count(control), 1u)
            << control->objectName().toStdString() << " is never reached";
}

QString accessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    // A widget without an accessible interface gives an empty name, so the comparison in the test
    // fails instead of crashing.
    return face != nullptr ? face->text(QAccessible::Name) : QString();
}

TEST(ArchiveKeyboardTest, TabReachesEveryControlOfThePageAndTheSheets) {
    // One model serves the whole walk: the page, then the password, unlock, preview, reset and
    // vanished-library sheets. Each sheet is closed before the next one opens, so that Tab is
    // tried on one at a time.
    ArchiveScreen screen;
    // reachedByTab() passes over disabled controls, so encryption and backups are turned on before
    // the page's buttons are expected in the ring.
    screen.configurePassword();
    screen.model->archives().setBackupEnabled(true);
    screen.settle();
    ConfigurationArchivePage& page = *screen.page;
    EXPECT_EQ(accessibleName(page.backupSwitch()),
              QStringLiteral("Conserver les configurations précédentes"));
    expectReached(reachedByTab(screen.window),
                  {page.appFilesCard()->chooseButton(), page.passwordButton(), page.backupSwitch(),
                   page.backUpNowButton(), page.exportButton(), page.importButton()});

    QTest::mouseClick(page.passwordButton(), Qt::LeftButton);
    auto* password = qobject_cast<ArchivePasswordSheet*>(screen.sheet());
    ASSERT_NE(password, nullptr);
    // Both fields are filled before the walk because a disabled confirm button would be skipped by
    // Tab and reported as never reached.
    typeInto(password->passwordField(), archivePassword);
    typeInto(password->confirmationField(), archivePassword);
    expectReached(reachedByTab(*password),
                  {password->passwordField(), password->confirmationField(),
                   password->cancelButton(), password->confirmButton()});
    QTest::keyClick(password, Qt::Key_Escape);

    // The fake dialog replies with this path when the button is clicked, so it is set first. The
    // archive is encrypted, which makes the import stop at the unlock sheet before the preview.
    screen.openPicker->answer = {screen.writeArchive(
        QStringLiteral("a.vistrel"), sampleArchive({QStringLiteral("A")}), archivePassword)};
    QTest::mouseClick(page.importButton(), Qt::LeftButton);
    screen.finishWork();
    auto* unlock = qobject_cast<ArchiveUnlockSheet*>(screen.sheet());
    ASSERT_NE(unlock, nullptr);
    typeInto(unlock->passwordField(), archivePassword);
    expectReached(reachedByTab(*unlock),
                  {unlock->passwordField(), unlock->cancelButton(), unlock->unlockButton()});
    QTest::mouseClick(unlock->unlockButton(), Qt::LeftButton);
    // The preview appears only after the file has been read with the password, so the reading is
    // awaited before sheet() is asked again.
    testing::waitFor(waitFor(unlock->reading()));
    auto* preview = qobject_cast<ArchiveImportPreview*>(screen.sheet());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(accessibleName(preview->settingsSwitch()),
              QStringLiteral("Importer aussi les paramètres de l’application"));
    expectReached(reachedByTab(*preview),
                  {preview->settingsSwitch(), preview->cancelButton(), preview->importButton()});
    QTest::keyClick(preview, Qt::Key_Escape);
    EXPECT_EQ(screen.sheet(), nullptr);

    ArchivesViewModel viewModel(*screen.model);
    // This sheet and the vanished-library one are opened directly and not through the page, so
    // sheet() cannot find them and the test waits for their exposure itself.
    auto* reset = new ConfigurationResetSheet(viewModel, &screen.window);
    reset->open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(reset));
    // The word is typed before the walk, as the erase button is among the controls Tab has to
    // reach.
    typeInto(reset->wordField(), QStringLiteral("EFFACER"));
    screen.settle();
    expectReached(reachedByTab(*reset), {reset->wordField(), reset->cancelButton(),
                                         reset->exportButton(), reset->eraseButton()});
    QTest::keyClick(reset, Qt::Key_Escape);
    // Escape has to close the sheet without erasing, even with the confirmation word already
    // typed: the profiles must still be there.
    EXPECT_FALSE(reset->isVisible());
    EXPECT_FALSE(screen.model->profiles().empty());

    // The prompt is placed in the model and not just given to the sheet, so that the last check
    // can see Escape clear it there.
    AppModelTestAccess(*screen.model)
        .setVanishedLibraryPrompt(VanishedLibraryPrompt{QUuid::createUuid(), screen.root()});
    auto* vanished =
        new VanishedLibrarySheet(viewModel, *screen.model->vanishedLibraryPrompt(), &screen.window);
    vanished->open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(vanished));
    screen.settle();
    expectReached(reachedByTab(*vanished), {static_cast<QWidget*>(vanished->importChoice()),
                                            vanished->emptyChoice(), vanished->cancelButton()});
    QTest::keyClick(vanished, Qt::Key_Escape);
    EXPECT_EQ(screen.model->vanishedLibraryPrompt(), std::nullopt);
}

class ArchiveScreensTest : public ::testing::Test {
protected:
    // Runs once before the first test, and so before the `screen` member below opens its window.
    static void SetUpTestSuite() { testing::preparePictures(); }

    void picture(QWidget& window, const char* state) {
        // The model may have changed just before the call, and without this the picture could show
        // the previous state.
        screen->settle();
        testing::pictureStandardVariants(window, QString::fromLatin1(state));
    }
    // Returns whichever sheet the import leads to: the unlock sheet for an encrypted archive, the
    // preview for a plain one, or null when none opened. Callers cast the result and assert it
    // before use.
    QDialog* openImport(const QString& path) {
        screen->openPicker->answer = {path};
        QTest::mouseClick(screen->page->importButton(), Qt::LeftButton);
        screen->finishWork();
        return screen->sheet();
    }

    // Held by pointer so that a test needing other constructor arguments can drop it and build its
    // own.
    std::unique_ptr<ArchiveScreen> screen = std::make_unique<ArchiveScreen>();
};

TEST_F(ArchiveScreensTest, ThePage) {
    // The pictures build on one another, since each state is set on the model the previous one
    // left. A flag that should not show in the next picture has to be cleared first.
    picture(screen->window, "encryption-off");
    screen->configurePassword();
    screen->model->archives().setBackupEnabled(true);
    // A constant date, so the text of the last backup does not change with the day the test runs.
    AppModelTestAccess(*screen->model).setLastBackupDate(Date::fromSecondsSince1970(1'710'513'045));
    picture(screen->window, "encryption-on-kept-date");
    AppModelTestAccess(*screen->model).setConfigurationNeedsSaving(true);
    picture(screen->window, "unsaved-changes");
    AppModelTestAccess(*screen->model).setConfigurationNeedsSaving(false);
    // The flags are set directly and no backup or export runs, so the busy state lasts for as long
    // as the pictures take.
    AppModelTestAccess(*screen->model).setBackupInProgress(true);
    AppModelTestAccess(*screen->model).setArchiveOperationInProgress(true);
    picture(screen->window, "busy");
    AppModelTestAccess(*screen->model).setBackupInProgress(false);
    AppModelTestAccess(*screen->model).setArchiveOperationInProgress(false);
    // The narrowest the page goes, where the export and import buttons may stack.
    screen->window.resize(screen->page->minimumSizeHint().width(), 1200);
    picture(screen->window, "narrow");
}

TEST_F(ArchiveScreensTest, TheFolderCardsThreeStates) {
    // Closes the fixture's own window before others open. From here on `screen` is null, so
    // picture() and openImport(), which go through it, cannot be used in this test.
    screen.reset();
    ArchiveScreen never({testing::completeProfile(QStringLiteral("Site"))}, false);
    testing::pictureStandardVariants(never.window, QStringLiteral("folder-never-authorized"));
    ArchiveScreen authorized;
    testing::pictureStandardVariants(authorized.window, QStringLiteral("folder-authorized"));
    // Two states share one picture: the folder must be authorized again while the files are still
    // being prepared. The settle() below is called by hand because picture() is not there to do
    // it.
    AppModelTestAccess(*authorized.model).setAppFilesNeedAuthorization(true);
    AppModelTestAccess(*authorized.model).setIsPreparingAppFiles(true);
    authorized.settle();
    testing::pictureStandardVariants(authorized.window,
                                     QStringLiteral("folder-to-authorize-again-preparing"));
}

TEST_F(ArchiveScreensTest, ThePasswordSheet) {
    QTest::mouseClick(screen->page->passwordButton(), Qt::LeftButton);
    auto* sheet = qobject_cast<ArchivePasswordSheet*>(screen->sheet());
    ASSERT_NE(sheet, nullptr);
    picture(*sheet, "password-first");
    // Twelve spaces, the same in both fields: the two entries match, so the error pictured comes
    // from the password being blank and not from a mismatch.
    typeInto(sheet->passwordField(), QString(12, u' '));
    typeInto(sheet->confirmationField(), QString(12, u' '));
    QTest::mouseClick(sheet->confirmButton(), Qt::LeftButton);
    testing::waitFor(waitFor(sheet->saving()));
    picture(*sheet, "password-error");
    QTest::keyClick(sheet, Qt::Key_Escape);

    screen->configurePassword();
    // Drops any encryption error still held by the model, so that the second sheet is pictured
    // without one.
    AppModelTestAccess(*screen->model).setArchiveEncryptionError(std::nullopt);
    // Encryption is on by now, so the same button opens the sheet for changing the password
    // instead of choosing a first one.
    QTest::mouseClick(screen->page->passwordButton(), Qt::LeftButton);
    sheet = qobject_cast<ArchivePasswordSheet*>(screen->sheet());
    ASSERT_NE(sheet, nullptr);
    picture(*sheet, "password-change");
    typeInto(sheet->passwordField(), archivePassword);
    typeInto(sheet->confirmationField(), archivePassword);
    // Closed before the click, so the save stops inside the keyring and the sheet stays busy while
    // it is pictured. The gate must open again before saving() is awaited, or that wait could not
    // end.
    screen->keyring->storing.close();
    QTest::mouseClick(sheet->confirmButton(), Qt::LeftButton);
    picture(*sheet, "password-busy");
    screen->keyring->storing.open();
    testing::waitFor(waitFor(sheet->saving()));
}

TEST_F(ArchiveScreensTest, TheUnlockSheet) {
    // The file is encrypted, so openImport() returns the unlock sheet here.
    auto* unlock = qobject_cast<ArchiveUnlockSheet*>(openImport(screen->writeArchive(
        QStringLiteral("a.vistrel"), sampleArchive({QStringLiteral("A")}), archivePassword)));
    ASSERT_NE(unlock, nullptr);
    picture(*unlock, "unlock-empty");
    typeInto(unlock->passwordField(), QStringLiteral("mot de passe faux"));
    {
        // Takes both threads of the pool, so the reading started by the click stays queued and the
        // sheet stays busy. The end of the block frees them, which is why reading() is awaited
        // only after it: inside the block the wait could not end.
        testing::HeldWorkers held(*screen->fakes.services.workers);
        QTest::mouseClick(unlock->unlockButton(), Qt::LeftButton);
        picture(*unlock, "unlock-busy");
    }
    testing::waitFor(waitFor(unlock->reading()));
    // The password typed above is not the archive's, so the reading ends in an error and the sheet
    // stays open to show it.
    picture(*unlock, "unlock-error");
    QTest::keyClick(unlock, Qt::Key_Escape);
}

TEST_F(ArchiveScreensTest, ThePreview) {
    // One case has a local profile alone, one a local and a server profile, one only servers. The
    // name with <b> tags is there for the picture: read as rich text it would turn bold and lose
    // its tags.
    const struct {
        const char* state;
        ConfigurationArchive archive;
    } cases[] = {
        {"preview-local", sampleArchive({}, 0, true)},
        {"preview-mixed", sampleArchive({QStringLiteral("Blog")}, 1, true)},
        {"preview-servers",
         sampleArchive({QStringLiteral("Blog"), QStringLiteral("<b>Boutique</b>")}, 3)},
    };
    for (const auto& c : cases) {
        // No password is given, so the file is written unencrypted and the import goes straight to
        // the preview. The state also names the file, which gives each case its own.
        QDialog* preview = openImport(screen->writeArchive(
            QString::fromLatin1(c.state) + QStringLiteral(".json"), c.archive));
        ASSERT_NE(preview, nullptr);
        picture(*preview, c.state);
        QTest::keyClick(preview, Qt::Key_Escape);
    }

    QStringList many;
    // Twenty-four long names, more than the list can show at its greatest height, so the list has
    // to scroll instead of stretching the sheet.
    for (int i = 1; i <= 24; ++i)
        many << QStringLiteral("Site numéro %1 avec un nom assez long pour la ligne").arg(i);
    auto* preview = qobject_cast<ArchiveImportPreview*>(
        openImport(screen->writeArchive(QStringLiteral("many.json"), sampleArchive(many, 2))));
    ASSERT_NE(preview, nullptr);
    // The two checks go together: the height stays within its cap, and a scroll range above zero
    // proves that rows really overflow it.
    EXPECT_LE(preview->list()->height(), ArchiveImportPreview::listMaximumHeight);
    EXPECT_GT(preview->list()->verticalScrollBar()->maximum(), 0);
    // The lower edge of the import button in the sheet's own coordinates: a button 32 high whose
    // top is at 500 gives 532. It is compared before and after scrolling.
    const auto importBottom = [preview] {
        return preview->importButton()
            ->mapTo(preview, QPoint(0, preview->importButton()->height()))
            .y();
    };
    const int before = importBottom();
    // The long list must not push the button out of the bottom of the sheet.
    EXPECT_LE(before, preview->height());
    // Scrolls to the last row. If the sheet scrolled as a whole and not the list alone, the button
    // would move and the next check would fail.
    preview->list()->verticalScrollBar()->setValue(preview->list()->verticalScrollBar()->maximum());
    screen->settle();
    EXPECT_EQ(importBottom(), before) << "the rest keeps its place";
    picture(*preview, "preview-scrolled");
    QTest::keyClick(preview, Qt::Key_Escape);
}

TEST_F(ArchiveScreensTest, TheResetSheet) {
    ArchivesViewModel viewModel(*screen->model);
    auto* bare = new ConfigurationResetSheet(viewModel, &screen->window);
    // Empties the library for the bare picture; the profiles, history, templates and badges of the
    // full one are set further down.
    AppModelTestAccess(*screen->model).setProfiles({});
    screen->settle();
    bare->open();
    picture(*bare, "reset-bare");
    // Closes as a cancel would, so nothing is erased. The full state gets a new sheet, built after
    // the model has been filled.
    bare->done(QDialog::Rejected);

    AppModelTestAccess(*screen->model)
        .setProfiles({testing::completeProfile(QStringLiteral("Un")),
                      testing::completeProfile(QStringLiteral("Deux")),
                      testing::completeProfile(QStringLiteral("Trois"))});
    DeploymentRecord record;
    record.id = QUuid::createUuid();
    // The same record twice gives a history of two entries; both share one id, which is enough for
    // a picture.
    AppModelTestAccess(*screen->model).setHistory({record, record});
    AppModelTestAccess(*screen->model)
        .setRuleTemplates({RuleTemplate::make(QUuid::createUuid(), QStringLiteral("Modèle"), {}, {},
                                              Date{780'000'000})});
    BadgeProgress badges;
    // Badges are stored under their raw value, so the enum is converted before it is used as the
    // key.
    badges.unlocked.insert(rawValue(Badge::firstDeployment), Date{780'000'000});
    AppModelTestAccess(*screen->model).setBadgeProgress(badges);
    screen->configurePassword();
    auto* full = new ConfigurationResetSheet(viewModel, &screen->window);
    full->open();
    picture(*full, "reset-full");
    // Lower case here, where the keyboard test types the word in capitals, so the picture shows
    // how the sheet takes this spelling.
    typeInto(full->wordField(), QStringLiteral("effacer"));
    picture(*full, "reset-word-typed");
    screen->savePicker->answer = screen->file(QStringLiteral("avant.vistrel"));
    QTest::mouseClick(full->exportButton(), Qt::LeftButton);
    // The sheet starts this export itself, so its own task is awaited and not the page's work()
    // that finishWork() waits for.
    testing::waitFor(waitFor(full->exporting()));
    // Proves only that a message is shown; the picture tells which one.
    ASSERT_TRUE(full->exportMessage()->isVisible());
    picture(*full, "reset-exported");
    full->done(QDialog::Rejected);
}

TEST_F(ArchiveScreensTest, TheVanishedLibrarySheet) {
    ArchivesViewModel viewModel(*screen->model);
    // A made-up constant path, since the temporary folder behind root() has a different name on
    // each run and would change the picture.
    const VanishedLibraryPrompt prompt{QUuid::createUuid(), QStringLiteral("/home/ada/Documents")};
    AppModelTestAccess(*screen->model).setVanishedLibraryPrompt(prompt);
    auto* sheet = new VanishedLibrarySheet(viewModel, prompt, &screen->window);
    sheet->open();
    picture(*sheet, "vanished");
    // The title keeps only the last folder of the path: /home/ada/Documents is shown as Documents,
    // followed by /Vistrel.
    EXPECT_EQ(sheet->title()->text(), QStringLiteral("Aucun profil dans Documents/Vistrel"));
    sheet->done(QDialog::Rejected);
}

} // namespace
} // namespace vistrel
