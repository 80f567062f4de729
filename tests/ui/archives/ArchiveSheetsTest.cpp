// The two password sheets on the real model: the confirmation counts characters as people do
// and wants both fields equal; Return does nothing and Escape cancels; a password the model or
// the keyring refuses leaves the sheet, the encryption and the stored password as they were;
// while the keyring stores, or while an archive is read, the sheet waits and cannot be
// dismissed.
#include "archives/ConfigurationArchiveEncryptionError.h"
#include "support/WaitFor.h"
#include "ui/archives/ArchiveImportPreview.h"
#include "ui/archives/ArchivePasswordSheet.h"
#include "ui/archives/ArchiveScreenFixture.h"
#include "ui/archives/ArchiveUnlockSheet.h"
#include "ui/archives/ConfigurationArchivePage.h"
#include "ui/design/BusyIndicator.h"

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

// The keyring account that holds the archive password. storedPassword reads it directly, so the
// checks see what the keyring really kept and not what the model reports; if the name stopped
// matching the one used when saving, the checks for a stored password would find nothing.
const QString archiveAccount = QStringLiteral("configuration-archive-encryption:v1");

QString sheetEncryptionText(ArchiveEncryptionTextKey key) {
    return archiveEncryptionFrenchText(key);
}

// The cast gives null when no sheet opened and also when a sheet of another kind did, so each
// caller asserts the result before using it.
ArchivePasswordSheet* openPasswordSheet(ArchiveScreen& screen) {
    QTest::mouseClick(screen.page->passwordButton(), Qt::LeftButton);
    return qobject_cast<ArchivePasswordSheet*>(screen.sheet());
}

// nullopt means that nothing is stored under the account, which is how a test tells "never saved"
// from "saved earlier and kept".
std::optional<QString> storedPassword(ArchiveScreen& screen) {
    return testing::waitFor(screen.keyring->password(archiveAccount, false));
}

TEST(ArchivePasswordSheetTest, TheConfirmationWantsTwelveCharactersAsPeopleCountThemTwice) {
    ArchiveScreen screen;
    ArchivePasswordSheet* sheet = openPasswordSheet(screen);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->passwordField()->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(sheet->errorLabel()->isVisible());
    // Eleven characters written in twelve units: the "é" is an e and its combining accent.
    const QString eleven = QStringLiteral("mot-de-pas") + QStringLiteral("e\u0301");
    // Guards the premise of the first case: size() counts UTF-16 units, ten letters plus e plus
    // accent making 12, so a sheet that counted units would wrongly accept these eleven
    // characters.
    ASSERT_EQ(eleven.size(), 12);
    const QString twelve = eleven + QStringLiteral("!");
    // The third confirmation is as long as its password and differs only in the capital E, so the
    // comparison must respect case. The blanks come last on purpose: they stay in both fields for
    // the steps after the loop.
    const struct {
        QString password, confirmation;
        bool enabled;
    } cases[] = {
        {eleven, eleven, false},
        {twelve, twelve, true},
        {twelve, twelve.left(10) + QStringLiteral("E\u0301!"), false},
        {QString(12, u' '), QString(12, u' '), true},
    };
    for (const auto& c : cases) {
        typeInto(sheet->passwordField(), c.password);
        typeInto(sheet->confirmationField(), c.confirmation);
        EXPECT_EQ(sheet->confirmButton()->isEnabled(), c.enabled)
            << c.password.toStdString() << " / " << c.confirmation.toStdString();
    }

    // Return presses nothing, from either field.
    for (QLineEdit* field : {sheet->passwordField(), sheet->confirmationField()}) {
        // The confirm button is enabled at this point, so a default button would react to either
        // key. Return and Enter are distinct key codes in Qt, the second being the keypad's, and
        // both are tried.
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClick(field, Qt::Key_Enter);
    }
    // Work started by a key press would only show later, so events are run before checking that
    // nothing changed.
    screen.settle();
    EXPECT_EQ(screen.sheet(), sheet);
    EXPECT_FALSE(screen.model->archives().archiveEncryptionEnabled());

    // Twelve blanks pass the count but not the model: its reason shows and the sheet stays.
    QTest::mouseClick(sheet->confirmButton(), Qt::LeftButton);
    // The inner, unqualified waitFor takes the handle of the save and the outer testing::waitFor
    // blocks the test on what it returns. Without this wait the checks below could run before the
    // model has answered.
    testing::waitFor(waitFor(sheet->saving()));
    screen.settle();
    ASSERT_EQ(screen.sheet(), sheet);
    EXPECT_TRUE(sheet->errorLabel()->isVisible());
    EXPECT_EQ(sheet->errorLabel()->text(),
              sheetEncryptionText(ArchiveEncryptionTextKey::passwordTooShort));
    EXPECT_EQ(sheet->passwordField()->text(), QString(12, u' ')) << "the fields stay as typed";
    EXPECT_FALSE(screen.model->archives().archiveEncryptionEnabled());
    // With no password configured beforehand, a refusal must leave the account empty, not hold the
    // blanks.
    EXPECT_EQ(storedPassword(screen), std::nullopt);

    // Escape cancels, and the fields are emptied as the sheet goes.
    QTest::keyClick(sheet, Qt::Key_Escape);
    // The fields are read through the sheet right after the key press, with no settle() in
    // between, so the sheet object must still exist although it is already dismissed.
    EXPECT_TRUE(sheet->passwordField()->text().isEmpty());
    EXPECT_TRUE(sheet->confirmationField()->text().isEmpty());
    EXPECT_EQ(screen.sheet(), nullptr);
}

TEST(ArchivePasswordSheetTest, ARefusedPasswordLeavesEncryptionAndTheStoredPasswordAsTheyWere) {
    ArchiveScreen screen;
    // Starts from an encryption already on with archivePassword, so a refusal has something to
    // damage; it is also why the button offers to save a password and not to enable encryption.
    screen.configurePassword();
    ArchivePasswordSheet* sheet = openPasswordSheet(screen);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->confirmButton()->text(),
              sheetEncryptionText(ArchiveEncryptionTextKey::savePassword));

    // 2,049 characters, 4,097 bytes in UTF-8.
    const QString tooLong = QString(2048, QChar(0x00E9)) + QStringLiteral("a");
    // 2048 characters of two bytes plus one of a single byte make 4097, just one over the limit,
    // while the count of characters is far above twelve and keeps the button enabled.
    ASSERT_EQ(tooLong.toUtf8().size(), 4097);
    // Despite its name, passwordTooShort is also the reason expected for a password that is too
    // long. The second password is valid in itself, so only the keyring can refuse it.
    const struct {
        const char* name;
        QString password;
        bool keyringRefuses;
        ArchiveEncryptionTextKey reason;
    } cases[] = {
        {"more than 4,096 bytes", tooLong, false, ArchiveEncryptionTextKey::passwordTooShort},
        {"the keyring refuses it", QStringLiteral("un tout autre mot de passe"), true,
         ArchiveEncryptionTextKey::keyUnavailable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for each case, so that in the first one the length is the only possible cause of the
        // refusal.
        screen.keyring->refuses = c.keyringRefuses;
        // Pasted, as a password of that length would be.
        sheet->passwordField()->setText(c.password);
        sheet->confirmationField()->setText(c.password);
        ASSERT_TRUE(sheet->confirmButton()->isEnabled());
        QTest::mouseClick(sheet->confirmButton(), Qt::LeftButton);
        testing::waitFor(waitFor(sheet->saving()));
        screen.settle();
        ASSERT_EQ(screen.sheet(), sheet);
        EXPECT_EQ(sheet->errorLabel()->text(), sheetEncryptionText(c.reason));
        EXPECT_TRUE(screen.model->archives().archiveEncryptionEnabled());
        // Compared with the original password after each case: a refused replacement must neither
        // overwrite nor remove it.
        EXPECT_EQ(storedPassword(screen), archivePassword);
    }

    // Accepted, the new password replaces the old one and the sheet closes.
    screen.keyring->refuses = false;
    // Typed into the sheet that has just refused twice, which shows that a refusal leaves it
    // usable without reopening.
    const QString replacement = QStringLiteral("un nouveau mot de passe");
    typeInto(sheet->passwordField(), replacement);
    typeInto(sheet->confirmationField(), replacement);
    QTest::mouseClick(sheet->confirmButton(), Qt::LeftButton);
    testing::waitFor(waitFor(sheet->saving()));
    EXPECT_EQ(screen.sheet(), nullptr);
    EXPECT_EQ(storedPassword(screen), replacement);
}

TEST(ArchivePasswordSheetTest, WhileTheKeyringStoresTheSheetWaitsAndCannotBeDismissed) {
    ArchiveScreen screen;
    ArchivePasswordSheet* sheet = openPasswordSheet(screen);
    ASSERT_NE(sheet, nullptr);
    typeInto(sheet->passwordField(), archivePassword);
    typeInto(sheet->confirmationField(), archivePassword);
    // The gate has to be closed before the click; otherwise the save could finish before the
    // checks of the waiting state.
    screen.keyring->storing.close();
    QTest::mouseClick(sheet->confirmButton(), Qt::LeftButton);
    screen.settle();
    EXPECT_TRUE(sheet->isSaving());
    EXPECT_TRUE(sheet->busyIndicator()->isVisible());
    // The casts give the list a single element type, since the controls are of different classes.
    for (QWidget* control : {static_cast<QWidget*>(sheet->passwordField()),
                             static_cast<QWidget*>(sheet->confirmationField()),
                             static_cast<QWidget*>(sheet->cancelButton()),
                             static_cast<QWidget*>(sheet->confirmButton())})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    // Escape and close() are separate ways out of a dialog, and both must be ignored while the
    // save runs.
    QTest::keyClick(sheet, Qt::Key_Escape);
    sheet->close();
    screen.settle();
    EXPECT_EQ(screen.sheet(), sheet);
    EXPECT_TRUE(sheet->isVisible());

    // Opening the gate lets the same save finish, and the sheet then closes by itself: the
    // attempts to dismiss it neither cancelled the save nor were remembered.
    screen.keyring->storing.open();
    testing::waitFor(waitFor(sheet->saving()));
    EXPECT_EQ(screen.sheet(), nullptr);
    EXPECT_TRUE(screen.model->archives().archiveEncryptionEnabled());
    EXPECT_EQ(storedPassword(screen), archivePassword);
}

TEST(ArchiveUnlockSheetTest, WhileTheArchiveIsReadNothingOfTheSheetAnswers) {
    ArchiveScreen screen;
    ConfigurationArchivePage& page = *screen.page;
    const QString path =
        screen.writeArchive(QStringLiteral("x.vistrel"),
                            testing::sampleArchive({QStringLiteral("X")}), archivePassword);
    screen.openPicker->answer = {path};
    QTest::mouseClick(page.importButton(), Qt::LeftButton);
    // Lets the first reading end. It has no password to open the archive with, so the unlock sheet
    // appears.
    screen.finishWork();
    auto* unlock = qobject_cast<ArchiveUnlockSheet*>(screen.sheet());
    ASSERT_NE(unlock, nullptr);
    typeInto(unlock->passwordField(), archivePassword);

    // The reading, and with it the key derivation, waits on the workers.
    testing::HeldWorkers held(*screen.fakes.services.workers);
    // The workers are held only now, after the import has got as far as this sheet. The click
    // therefore starts a reading that cannot end before release().
    QTest::mouseClick(unlock->unlockButton(), Qt::LeftButton);
    screen.settle();
    EXPECT_TRUE(screen.model->archives().archiveOperationInProgress());
    EXPECT_TRUE(unlock->busyIndicator()->isVisible());
    EXPECT_FALSE(unlock->passwordField()->isEnabled());
    EXPECT_FALSE(unlock->cancelButton()->isEnabled());
    EXPECT_FALSE(unlock->unlockButton()->isEnabled());
    // The page behind the sheet shows the same operation, so a second import cannot be started
    // from there.
    EXPECT_TRUE(page.archiveBusyIndicator()->isVisible());
    EXPECT_FALSE(page.importButton()->isEnabled());
    // Three ways out are tried, by key, by reject() and by close(), because blocking one does not
    // block the others.
    QTest::keyClick(unlock, Qt::Key_Escape);
    unlock->reject();
    unlock->close();
    screen.settle();
    EXPECT_EQ(screen.sheet(), unlock);
    EXPECT_EQ(page.pendingImportPath(), path);

    // Must come before the wait, which could not end while the workers are held.
    held.release();
    testing::waitFor(waitFor(unlock->reading()));
    EXPECT_NE(qobject_cast<ArchiveImportPreview*>(screen.sheet()), nullptr);
}

TEST(ArchiveUnlockSheetTest, CancellingForgetsTheFileAndTheNextSheetStartsEmpty) {
    ArchiveScreen screen;
    ConfigurationArchivePage& page = *screen.page;
    // Two different files, so that the path of the second sheet shows whether anything of the
    // first import was kept.
    const QString first =
        screen.writeArchive(QStringLiteral("1.vistrel"),
                            testing::sampleArchive({QStringLiteral("Un")}), archivePassword);
    const QString second =
        screen.writeArchive(QStringLiteral("2.vistrel"),
                            testing::sampleArchive({QStringLiteral("Deux")}), archivePassword);
    screen.openPicker->answer = {first};
    QTest::mouseClick(page.importButton(), Qt::LeftButton);
    screen.finishWork();
    auto* unlock = qobject_cast<ArchiveUnlockSheet*>(screen.sheet());
    ASSERT_NE(unlock, nullptr);
    typeInto(unlock->passwordField(), QStringLiteral("à moitié tapé"));
    QTest::mouseClick(unlock->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(screen.sheet(), nullptr);
    EXPECT_EQ(page.pendingImportPath(), std::nullopt);

    screen.openPicker->answer = {second};
    QTest::mouseClick(page.importButton(), Qt::LeftButton);
    screen.finishWork();
    // The pointer is taken again because the second import opens its own sheet; the cancelled one
    // must not be used any more.
    unlock = qobject_cast<ArchiveUnlockSheet*>(screen.sheet());
    ASSERT_NE(unlock, nullptr);
    EXPECT_TRUE(unlock->passwordField()->text().isEmpty());
    EXPECT_EQ(unlock->path(), second);
    EXPECT_EQ(page.pendingImportPath(), second);
    // Escape has to forget the pending file just as the cancel button did above.
    QTest::keyClick(unlock, Qt::Key_Escape);
    EXPECT_EQ(page.pendingImportPath(), std::nullopt);
}

} // namespace
} // namespace vistrel
