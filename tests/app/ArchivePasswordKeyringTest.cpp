// The archive password in a real keyring (GNOME Keyring in the private session of
// scripts/with-secret-service): stored under its own account, read by the automatic versions
// without ever asking the user, and a locked keyring stopping them with the reason shown.
// The test locks the keyring for good, so ctest gives it a session of its own.
#include "app/AppModelFixture.h"
#include "app/AppTestSupport.h"
#include "archives/ArchiveConversion.h"
#include "archives/ConfigurationArchiveEncryptionError.h"
#include "archives/ConfigurationArchiveStore.h"
#include "platform/SecretServiceCredentialStore.h"
#include "platform/SecretServiceTestSupport.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

const QString password = QStringLiteral("correct horse battery");

TEST(ArchivePasswordKeyringTest, VersionsReadThePasswordWithoutAskingAndStopWhenTheKeyringLocks) {
    REQUIRE_TEST_KEYRING();
    const QString service = QString::fromUtf16(connectionPasswordService);
    const QString account = QStringLiteral("configuration-archive-encryption:v1");
    testing::deleteSecretItems(service, account);

    testing::ModelServices fakes;
    fakes.services.keychain =
        std::make_shared<SecretServiceCredentialStore>(std::make_shared<WorkerPool>(2));
    const std::unique_ptr<AppModel> model =
        fakes.makeLoadedModel({testing::completeProfile(QStringLiteral("Site"))});
    QTemporaryDir place;
    const QString versions = place.filePath(QStringLiteral("Vistrel/Configuration"));
    ASSERT_TRUE(QDir().mkpath(place.filePath(QStringLiteral("Vistrel"))));
    fakes.settings->setValue(settingsKeys::appFilesRootBookmark,
                             testing::folderBookmark(place.filePath(QStringLiteral("Vistrel"))));
    const auto versionNames = [&] {
        return QDir(versions).entryList({QStringLiteral("settings_*.vistrel")}, QDir::Files,
                                        QDir::Name);
    };
    const auto passTime = [&](double seconds) {
        fakes.clock->advance(seconds);
        testing::waitFor(waitFor(model->archives().backupTask()));
    };

    ASSERT_TRUE(testing::waitFor(model->archives().enableArchiveEncryption(password, password)));
    EXPECT_EQ(testing::secretItemCount(service, account), 1);

    const testing::PromptRecorder prompts;
    model->archives().setBackupEnabled(true);
    passTime(2);
    ASSERT_EQ(versionNames().size(), 1);
    EXPECT_EQ(model->archives().backupError(), std::nullopt);
    const auto written = importedProfiles(
        ConfigurationArchiveStore::readFile(versions + u'/' + versionNames().front(), password));
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written.front().name, QStringLiteral("Site"));

    testing::lockDefaultCollection();
    auto renamed = model->profile();
    renamed.name = QStringLiteral("Renamed");
    AppModelTestAccess(*model).setProfile(renamed);
    model->noteConfigurationChange();
    testing::waitFor(model->waitForConfigurationSaves());
    passTime(2);
    EXPECT_EQ(model->archives().backupError(),
              ConfigurationArchiveEncryptionError(
                  ConfigurationArchiveEncryptionError::Case::keyUnavailable)
                  .userMessage(false, AppLanguage::french, TranslationTables::bundled()));
    EXPECT_EQ(versionNames().size(), 1);
    EXPECT_EQ(prompts.promptRequests(), 0) << "a background version never asks to unlock";

    // An export is the user's own act: the keyring may ask, and a refusal writes nothing.
    const QString exported = place.filePath(QStringLiteral("export.vistrel"));
    EXPECT_FALSE(
        testing::waitFor(model->archives().exportConfiguration(QUrl::fromLocalFile(exported))));
    EXPECT_GE(prompts.promptRequests(), 1);
    EXPECT_FALSE(QFile::exists(exported));
    EXPECT_EQ(testing::secretItemCount(service, account), 1);
}

} // namespace
} // namespace vistrel
