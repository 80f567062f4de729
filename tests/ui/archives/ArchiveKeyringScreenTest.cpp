// The data page with the desktop keyring of a private session (scripts/with-secret-service):
// a password chosen in the sheet is stored there and turns encryption on, and an export opens
// with it; with the keyring locked (--locked, no display for an unlock prompt) the sheet and
// the export say the key is unavailable, nothing is written in the clear, and a version made
// in the background never asks to unlock. Without that session the tests skip.
#include "archives/ArchiveConversion.h"
#include "archives/ConfigurationArchiveEncryptionError.h"
#include "archives/ConfigurationArchiveStore.h"
#include "platform/SecretServiceCredentialStore.h"
#include "platform/SecretServiceTestSupport.h"
#include "support/WaitFor.h"
#include "ui/archives/ArchivePasswordSheet.h"
#include "ui/archives/ArchiveScreenFixture.h"
#include "ui/archives/ConfigurationArchivePage.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::archivePassword;
using testing::ArchiveScreen;
using testing::typeInto;

const QString account = QStringLiteral("configuration-archive-encryption:v1");

QString service() {
    return QString::fromUtf16(connectionPasswordService);
}

std::shared_ptr<CredentialStore> desktopKeyring() {
    return std::make_shared<SecretServiceCredentialStore>(std::make_shared<WorkerPool>(2));
}

QString keyUnavailable() {
    return archiveEncryptionFrenchText(ArchiveEncryptionTextKey::keyUnavailable);
}

// The password sheet, filled with `password` twice and confirmed; the store's answer awaited.
ArchivePasswordSheet* confirmPassword(ArchiveScreen& screen, const QString& password) {
    QTest::mouseClick(screen.page->passwordButton(), Qt::LeftButton);
    auto* sheet = qobject_cast<ArchivePasswordSheet*>(screen.sheet());
    EXPECT_NE(sheet, nullptr);
    if (sheet == nullptr)
        return nullptr;
    typeInto(sheet->passwordField(), password);
    typeInto(sheet->confirmationField(), password);
    QTest::mouseClick(sheet->confirmButton(), Qt::LeftButton);
    testing::waitFor(waitFor(sheet->saving()));
    screen.settle();
    return sheet;
}

TEST(ArchiveKeyringScreenTest, APasswordChosenInTheSheetIsKeptThereAndOpensTheExport) {
    REQUIRE_TEST_KEYRING();
    if (qgetenv("VISTREL_TEST_KEYRING_LOCKED") == "1")
        GTEST_SKIP() << "needs an unlocked keyring";
    testing::deleteSecretItems(service(), account);
    ArchiveScreen screen({testing::completeProfile(QStringLiteral("Site"))}, true,
                         desktopKeyring());
    confirmPassword(screen, archivePassword);
    EXPECT_EQ(screen.sheet(), nullptr);
    EXPECT_TRUE(screen.model->archives().archiveEncryptionEnabled());
    EXPECT_EQ(testing::secretItemCount(service(), account), 1);

    const QString target = screen.file(QStringLiteral("export.vistrel"));
    screen.savePicker->answer = target;
    QTest::mouseClick(screen.page->exportButton(), Qt::LeftButton);
    screen.finishWork();
    EXPECT_EQ(screen.model->errorMessage(), std::nullopt);
    const std::vector<SyncProfile> exported =
        importedProfiles(ConfigurationArchiveStore::readFile(target, archivePassword));
    ASSERT_EQ(exported.size(), 1u);
    EXPECT_EQ(exported.front().name, QStringLiteral("Site"));
    testing::deleteSecretItems(service(), account);
}

TEST(ArchiveLockedKeyringScreenTest, ALockedKeyringSaysTheKeyIsUnavailableAndNoVersionAsks) {
    REQUIRE_TEST_KEYRING();
    if (qgetenv("VISTREL_TEST_KEYRING_LOCKED") != "1")
        GTEST_SKIP() << "run through scripts/with-secret-service --locked";
    ArchiveScreen screen({testing::completeProfile(QStringLiteral("Site"))}, true,
                         desktopKeyring());

    // Storing would need the keyring unlocked, and no prompt can open: the sheet stays with
    // the reason, and encryption stays off.
    ArchivePasswordSheet* sheet = confirmPassword(screen, archivePassword);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(screen.sheet(), sheet);
    EXPECT_EQ(sheet->errorLabel()->text(), keyUnavailable());
    EXPECT_FALSE(screen.model->archives().archiveEncryptionEnabled());
    EXPECT_EQ(testing::secretItemCount(service(), account), 0);
    QTest::keyClick(sheet, Qt::Key_Escape);

    // Encryption set up before the keyring locked: the export cannot read the password and
    // writes nothing.
    AppModelTestAccess(*screen.model).setArchiveEncryptionEnabled(true);
    screen.settle();
    const QString target = screen.file(QStringLiteral("export.vistrel"));
    screen.savePicker->answer = target;
    QTest::mouseClick(screen.page->exportButton(), Qt::LeftButton);
    screen.finishWork();
    EXPECT_EQ(screen.model->errorMessage(), keyUnavailable());
    EXPECT_FALSE(QFile::exists(target));

    // A version made now reads the password without asking anyone.
    const testing::PromptRecorder prompts;
    screen.model->archives().setBackupEnabled(true);
    screen.settle();
    QTest::mouseClick(screen.page->backUpNowButton(), Qt::LeftButton);
    testing::waitFor(waitFor(screen.model->archives().backupTask()));
    screen.settle();
    EXPECT_EQ(screen.model->archives().backupError(), keyUnavailable());
    EXPECT_EQ(prompts.promptRequests(), 0);
    EXPECT_TRUE(QDir(screen.root() + QStringLiteral("/Configuration"))
                    .entryList({QStringLiteral("*.vistrel")}, QDir::Files)
                    .isEmpty());
}

} // namespace
} // namespace vistrel
