// Runs against a real Secret Service (GNOME Keyring) in a private session started by
// scripts/with-secret-service; without it the tests skip rather than touch the user's keyring.
#include "SecretServiceTestSupport.h"
#include "platform/KeychainError.h"
#include "platform/ProfileStorageError.h"
#include "platform/SecretServiceCredentialStore.h"
#include "platform/SecretServiceProfileStorageKeyStore.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

const QString passwordService = QString::fromUtf16(connectionPasswordService);
const QString keyService = QString::fromUtf16(profileLibraryKeyService);
const QString keyAccount = QString::fromUtf16(profileLibraryKeyAccount);

#define REQUIRE_TEST_KEYRING()                                                                     \
    if (qgetenv("VISTREL_TEST_KEYRING") != "1")                                                    \
    GTEST_SKIP() << "run through scripts/with-secret-service"

QString newAccount() {
    return QStringLiteral("profile:") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QByteArray randomKey() {
    QByteArray key(32, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(key.data()), 8);
    return key;
}

std::optional<int> keychainStatus(const std::function<void()>& operation) {
    try {
        operation();
        return std::nullopt;
    } catch (const KeychainError& error) {
        return error.errorCase() == KeychainError::Case::status ? error.statusCode() : 0;
    }
}

bool keyUnavailable(const std::function<void()>& operation) {
    try {
        operation();
        return false;
    } catch (const ProfileStorageError& error) {
        return error.errorCase() == ProfileStorageError::Case::keyUnavailable;
    }
}

TEST(SecretServiceCredentialStoreTest, StoresReadsReplacesAndDeletesAPassword) {
    REQUIRE_TEST_KEYRING();
    SecretServiceCredentialStore store;
    const QString account = newAccount();
    EXPECT_FALSE(store.hasPassword(account));
    EXPECT_EQ(store.password(account, false), std::nullopt);

    store.savePassword(QStringLiteral("première clé é🔑"), account);
    EXPECT_TRUE(store.hasPassword(account));
    EXPECT_EQ(store.password(account, false), QStringLiteral("première clé é🔑"));
    EXPECT_FALSE(store.hasPassword(account.toUpper()));

    store.savePassword(QStringLiteral("remplacé"), account);
    EXPECT_EQ(store.password(account, false), QStringLiteral("remplacé"));
    EXPECT_EQ(testing::secretItemCount(passwordService, account), 1);

    store.deletePassword(account);
    EXPECT_FALSE(store.hasPassword(account));
    EXPECT_EQ(store.password(account, true), std::nullopt);
    EXPECT_EQ(testing::secretItemCount(passwordService, account), 0);
    EXPECT_NO_THROW(store.deletePassword(account));
}

TEST(SecretServiceCredentialStoreTest, StoredBytesThatAreNotUtf8AreInvalidData) {
    REQUIRE_TEST_KEYRING();
    const QString account = newAccount();
    testing::storeRawSecret(passwordService, account, QByteArray("\xc3\x28", 2));
    SecretServiceCredentialStore store;
    EXPECT_TRUE(store.hasPassword(account));
    EXPECT_EQ(keychainStatus([&] { store.password(account, false); }), 0); // invalidData
}

TEST(SecretServiceKeyStoreTest, TheFirstKeyStoredStaysInEffect) {
    REQUIRE_TEST_KEYRING();
    testing::deleteSecretItems(keyService, keyAccount);
    SecretServiceProfileStorageKeyStore store;
    EXPECT_EQ(store.loadKey(false), std::nullopt);
    EXPECT_TRUE(keyUnavailable([&] { store.storeKey(QByteArray(31, 'k'), false); }));
    EXPECT_TRUE(keyUnavailable([&] { store.storeKey(QByteArray(33, 'k'), false); }));

    const QByteArray first = randomKey();
    EXPECT_EQ(store.storeKey(first, false), first);
    EXPECT_EQ(store.storeKey(randomKey(), false), first);
    EXPECT_EQ(SecretServiceProfileStorageKeyStore().loadKey(false), first);
    EXPECT_EQ(testing::secretItemCount(keyService, keyAccount), 1);

    // A value of another length in the item is refused, not used.
    testing::deleteSecretItems(keyService, keyAccount);
    testing::storeRawSecret(keyService, keyAccount, QByteArray(16, 'k'));
    EXPECT_TRUE(keyUnavailable([&] { store.loadKey(false); }));
    testing::deleteSecretItems(keyService, keyAccount);
}

TEST(SecretServiceKeyStoreTest, TwoProcessesCreatingTheKeyAgreeOnOne) {
    REQUIRE_TEST_KEYRING();
    testing::deleteSecretItems(keyService, keyAccount);
    QTemporaryDir folder;
    const QString start = folder.filePath(QStringLiteral("start"));
    QProcess first;
    QProcess second;
    for (QProcess* process : {&first, &second}) {
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QStringLiteral(VISTREL_SECRET_SERVICE_HELPER), {start});
        ASSERT_TRUE(process->waitForStarted());
    }
    QFile(start).open(QIODevice::WriteOnly);
    for (QProcess* process : {&first, &second}) {
        ASSERT_TRUE(process->waitForFinished(60'000));
        ASSERT_EQ(process->exitCode(), 0);
    }
    const QByteArray firstKey = first.readAllStandardOutput().trimmed();
    EXPECT_EQ(firstKey.size(), 64);
    EXPECT_EQ(second.readAllStandardOutput().trimmed(), firstKey);
    EXPECT_EQ(testing::secretItemCount(keyService, keyAccount), 1);
    EXPECT_EQ(SecretServiceProfileStorageKeyStore().loadKey(false)->toHex(), firstKey);
    testing::deleteSecretItems(keyService, keyAccount);
}

// Locks the keyring for good in its session: ctest runs it in a session of its own.
TEST(SecretServiceLockedTest, AReadThatMayNotPromptIsReportedAndNothingIsShown) {
    REQUIRE_TEST_KEYRING();
    SecretServiceCredentialStore credentials;
    SecretServiceProfileStorageKeyStore keys;
    const QString account = newAccount();
    credentials.savePassword(QStringLiteral("secret"), account);
    const QByteArray key = keys.storeKey(randomKey(), false);

    const testing::PromptRecorder prompts;
    testing::lockDefaultCollection();

    EXPECT_EQ(keychainStatus([&] { credentials.password(account, false); }),
              KeychainError::interactionNotAllowedStatus);
    EXPECT_TRUE(credentials.hasPassword(account));
    EXPECT_EQ(keychainStatus([&] { credentials.password(newAccount(), false); }), std::nullopt);
    EXPECT_TRUE(keyUnavailable([&] { keys.loadKey(false); }));
    EXPECT_TRUE(keyUnavailable([&] { keys.storeKey(randomKey(), false); }));
    // Deleting never prompts either: the locked item is reported and kept.
    EXPECT_EQ(keychainStatus([&] { credentials.deletePassword(account); }),
              KeychainError::interactionNotAllowedStatus);
    EXPECT_EQ(testing::secretItemCount(passwordService, account), 1);
    EXPECT_EQ(prompts.promptRequests(), 0);

    // Where a prompt is allowed it is asked for; the user's refusal reads as cancelled.
    EXPECT_EQ(keychainStatus([&] { credentials.password(account, true); }),
              KeychainError::userCancelledStatus);
    EXPECT_GE(prompts.promptRequests(), 1);
    EXPECT_EQ(testing::secretItemCount(keyService, keyAccount), 1);
}

TEST(SecretServiceUnavailableTest, NoServiceIsReportedAndNothingIsKeptElsewhere) {
    if (qgetenv("VISTREL_EXPECT_NO_SECRET_SERVICE") != "1")
        GTEST_SKIP() << "needs a session without a Secret Service";
    SecretServiceCredentialStore credentials;
    const QString account = newAccount();
    const int unavailable = KeychainError::serviceUnavailableStatus;
    EXPECT_EQ(keychainStatus([&] { credentials.hasPassword(account); }), unavailable);
    EXPECT_EQ(keychainStatus([&] { credentials.password(account, true); }), unavailable);
    EXPECT_EQ(keychainStatus([&] { credentials.savePassword(QStringLiteral("x"), account); }),
              unavailable);
    EXPECT_EQ(keychainStatus([&] { credentials.deletePassword(account); }), unavailable);

    QTemporaryDir folder;
    SecretServiceProfileStorageKeyStore keys(folder.filePath(QStringLiteral("lock")));
    EXPECT_TRUE(keyUnavailable([&] { keys.loadKey(true); }));
    EXPECT_TRUE(keyUnavailable([&] { keys.storeKey(randomKey(), true); }));
}

} // namespace
} // namespace vistrel
