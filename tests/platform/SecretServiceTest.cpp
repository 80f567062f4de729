// Runs against a real Secret Service (GNOME Keyring) in a private session started by
// scripts/with-secret-service; without it the tests skip rather than touch the user's keyring.
#include "SecretServiceTestSupport.h"
#include "platform/KeychainError.h"
#include "platform/ProfileStorageError.h"
#include "platform/SecretServiceCredentialStore.h"
#include "platform/SecretServiceProfileStorageKeyStore.h"
#include "support/WaitFor.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// Both halves of an item's address come from the program's constants rather than being typed
// again, so the direct keyring access in these tests looks at the same items the stores write.
const QString passwordService = QString::fromUtf16(connectionPasswordService);
const QString keyService = QString::fromUtf16(profileLibraryKeyService);
const QString keyAccount = QString::fromUtf16(profileLibraryKeyAccount);

// A new UUID each time gives every test an account of its own, so a password left by one run
// cannot satisfy or upset another.
QString newAccount() {
    return QStringLiteral("profile:") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The buffer starts uninitialized and is filled as eight 32-bit words: 8 × 4 = 32 bytes. The word
// count must follow any change of the size, or part of the key would stay unset.
QByteArray randomKey() {
    QByteArray key(32, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(key.data()), 8);
    return key;
}

// Turns the outcome into a value to compare: nullopt when nothing was thrown, the status code for
// a status error, and 0 for a KeychainError of another case. Exceptions of other types pass
// through and fail the calling test.
std::optional<int> keychainStatus(const std::function<void()>& operation) {
    try {
        operation();
        return std::nullopt;
    } catch (const KeychainError& error) {
        return error.errorCase() == KeychainError::Case::status ? error.statusCode() : 0;
    }
}

// A call that succeeds and a ProfileStorageError of another case both give false, so a true result
// means exactly the refusal asked about. Other exception types are not caught here.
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
    const auto workers = std::make_shared<WorkerPool>(2);
    SecretServiceCredentialStore store(workers);
    const QString account = newAccount();
    // An absent item is an ordinary answer, false or nullopt, and not an exception.
    EXPECT_FALSE(testing::waitFor(store.hasPassword(account)));
    EXPECT_EQ(testing::waitFor(store.password(account, false)), std::nullopt);

    // The accents and the key symbol take two and four bytes in UTF-8, and the symbol two units in
    // UTF-16, so the round trip fails if either conversion counts or cuts characters wrongly.
    testing::waitFor(store.savePassword(QStringLiteral("première clé é🔑"), account));
    EXPECT_TRUE(testing::waitFor(store.hasPassword(account)));
    EXPECT_EQ(testing::waitFor(store.password(account, false)), QStringLiteral("première clé é🔑"));
    // Accounts are matched by exact case. The "profile:" prefix makes the upper-case form differ
    // even if the UUID happened to hold no letters.
    EXPECT_FALSE(testing::waitFor(store.hasPassword(account.toUpper())));

    testing::waitFor(store.savePassword(QStringLiteral("remplacé"), account));
    EXPECT_EQ(testing::waitFor(store.password(account, false)), QStringLiteral("remplacé"));
    // Counted in the keyring itself: reading back the new password would not reveal an old item
    // left beside it.
    EXPECT_EQ(testing::secretItemCount(passwordService, account), 1);

    testing::waitFor(store.deletePassword(account));
    EXPECT_FALSE(testing::waitFor(store.hasPassword(account)));
    EXPECT_EQ(testing::waitFor(store.password(account, true)), std::nullopt);
    EXPECT_EQ(testing::secretItemCount(passwordService, account), 0);
    // Deleting what is already gone succeeds, so a caller need not check for the item first.
    EXPECT_NO_THROW(testing::waitFor(store.deletePassword(account)));
}

// Asked for together and not awaited in between, operations still take effect in the order
// they were asked for.
TEST(SecretServiceCredentialStoreTest, OperationsAskedTogetherLandInTheOrderAsked) {
    REQUIRE_TEST_KEYRING();
    const auto workers = std::make_shared<WorkerPool>(2);
    SecretServiceCredentialStore store(workers);
    const QString account = newAccount();
    // The results are kept and awaited only after all five operations have been asked for. With
    // two workers in the pool, two of them could otherwise overlap, so the order has to come from
    // the store.
    auto first = store.savePassword(QStringLiteral("premier"), account);
    auto second = store.savePassword(QStringLiteral("second"), account);
    auto read = store.password(account, false);
    auto removal = store.deletePassword(account);
    auto after = store.hasPassword(account);
    testing::waitFor(std::move(first));
    testing::waitFor(std::move(second));
    // The read was asked for after the second save and before the removal, so it must see
    // "second": "premier" would mean it overtook a save, and nullopt that the removal overtook it.
    EXPECT_EQ(testing::waitFor(std::move(read)), QStringLiteral("second"));
    testing::waitFor(std::move(removal));
    EXPECT_FALSE(testing::waitFor(std::move(after)));
    EXPECT_EQ(testing::secretItemCount(passwordService, account), 0);
}

TEST(SecretServiceCredentialStoreTest, StoredBytesThatAreNotUtf8AreInvalidData) {
    REQUIRE_TEST_KEYRING();
    const QString account = newAccount();
    // 0xC3 opens a two-byte UTF-8 sequence and needs a following byte from 0x80 to 0xBF, which
    // 0x28 is not. Such bytes have to be planted directly, since savePassword takes text.
    testing::storeRawSecret(passwordService, account, QByteArray("\xc3\x28", 2));
    const auto workers = std::make_shared<WorkerPool>(2);
    SecretServiceCredentialStore store(workers);
    // Presence does not depend on the content, so the item is found although its password cannot
    // be read.
    EXPECT_TRUE(testing::waitFor(store.hasPassword(account)));
    EXPECT_EQ(keychainStatus([&] { testing::waitFor(store.password(account, false)); }),
              0); // invalidData
}

TEST(SecretServiceKeyStoreTest, TheFirstKeyStoredStaysInEffect) {
    REQUIRE_TEST_KEYRING();
    // The library key has one fixed account, unlike the passwords with their fresh ones, so an
    // item from an earlier test would make the first loadKey return a key.
    testing::deleteSecretItems(keyService, keyAccount);
    const auto workers = std::make_shared<WorkerPool>(2);
    SecretServiceProfileStorageKeyStore store(workers);
    EXPECT_EQ(testing::waitFor(store.loadKey(false)), std::nullopt);
    // One byte too few and, below, one too many are refused. Neither may leave an item behind, or
    // storing the first good key would not return that key.
    EXPECT_TRUE(
        keyUnavailable([&] { testing::waitFor(store.storeKey(QByteArray(31, 'k'), false)); }));
    EXPECT_TRUE(
        keyUnavailable([&] { testing::waitFor(store.storeKey(QByteArray(33, 'k'), false)); }));

    const QByteArray first = randomKey();
    EXPECT_EQ(testing::waitFor(store.storeKey(first, false)), first);
    // storeKey returns the key in effect, which need not be the one passed in: the second random
    // key is dropped and the first comes back. A caller must go on with the returned key.
    EXPECT_EQ(testing::waitFor(store.storeKey(randomKey(), false)), first);
    // A new store object finds the key too, so it comes from the keyring and not from memory held
    // by the first object.
    EXPECT_EQ(testing::waitFor(SecretServiceProfileStorageKeyStore(workers).loadKey(false)), first);
    EXPECT_EQ(testing::secretItemCount(keyService, keyAccount), 1);

    // A value of another length in the item is refused, not used.
    testing::deleteSecretItems(keyService, keyAccount);
    testing::storeRawSecret(keyService, keyAccount, QByteArray(16, 'k'));
    EXPECT_TRUE(keyUnavailable([&] { testing::waitFor(store.loadKey(false)); }));
    testing::deleteSecretItems(keyService, keyAccount);
}

TEST(SecretServiceKeyStoreTest, TwoProcessesCreatingTheKeyAgreeOnOne) {
    REQUIRE_TEST_KEYRING();
    testing::deleteSecretItems(keyService, keyAccount);
    QProcess first;
    QProcess second;
    for (QProcess* process : {&first, &second}) {
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QStringLiteral(VISTREL_SECRET_SERVICE_HELPER), QStringList());
        // Both helpers must be running before either gets its line. They wait for input first, so
        // the time taken to start a process does not settle which one stores its key first.
        ASSERT_TRUE(process->waitForStarted());
    }
    // Both go on at the same line, as two copies started together would.
    for (QProcess* process : {&first, &second}) {
        // The newline completes the line the helper waits for; without one it would go on waiting,
        // and at the end of its input it would exit with 2.
        process->write("start\n");
        ASSERT_TRUE(process->waitForBytesWritten());
    }
    for (QProcess* process : {&first, &second}) {
        ASSERT_TRUE(process->waitForFinished(60'000));
        // 0 means the helper stored and printed a key, 1 that an exception was caught, and 2 that
        // no line came.
        ASSERT_EQ(process->exitCode(), 0);
    }
    const QByteArray firstKey = first.readAllStandardOutput().trimmed();
    // 32 bytes print as 64 hex digits once the newline is trimmed. The check also keeps two empty
    // outputs from passing as agreement.
    EXPECT_EQ(firstKey.size(), 64);
    EXPECT_EQ(second.readAllStandardOutput().trimmed(), firstKey);
    EXPECT_EQ(testing::secretItemCount(keyService, keyAccount), 1);
    const auto workers = std::make_shared<WorkerPool>(1);
    // A third reader, this process, must find the same key, which shows that the printed one is
    // really the one stored.
    EXPECT_EQ(
        testing::waitFor(SecretServiceProfileStorageKeyStore(workers).loadKey(false))->toHex(),
        firstKey);
    testing::deleteSecretItems(keyService, keyAccount);
}

// Locks the keyring for good in its session: ctest runs it in a session of its own.
TEST(SecretServiceLockedTest, AReadThatMayNotPromptIsReportedAndNothingIsShown) {
    REQUIRE_TEST_KEYRING();
    const auto workers = std::make_shared<WorkerPool>(2);
    SecretServiceCredentialStore credentials(workers);
    SecretServiceProfileStorageKeyStore keys(workers);
    const QString account = newAccount();
    // Both items must be stored while the keyring is still open, because nothing in this test
    // unlocks it again.
    testing::waitFor(credentials.savePassword(QStringLiteral("secret"), account));
    const QByteArray key = testing::waitFor(keys.storeKey(randomKey(), false));

    // The recorder takes the prompter's name before the lock, so that a prompt caused by any call
    // below reaches it and is counted.
    const testing::PromptRecorder prompts;
    testing::lockDefaultCollection();

    EXPECT_EQ(keychainStatus([&] { testing::waitFor(credentials.password(account, false)); }),
              KeychainError::interactionNotAllowedStatus);
    // A locked item can still be found by its attributes; it is the secret that needs unlocking.
    EXPECT_TRUE(testing::waitFor(credentials.hasPassword(account)));
    // The nullopt here is keychainStatus reporting that nothing was thrown: a missing password
    // reads as missing and is not mistaken for a locked one.
    EXPECT_EQ(keychainStatus([&] { testing::waitFor(credentials.password(newAccount(), false)); }),
              std::nullopt);
    EXPECT_TRUE(keyUnavailable([&] { testing::waitFor(keys.loadKey(false)); }));
    // With the keyring locked, the new key is refused rather than returned as if it were in
    // effect.
    EXPECT_TRUE(keyUnavailable([&] { testing::waitFor(keys.storeKey(randomKey(), false)); }));
    // Deleting never prompts either: the locked item is reported and kept.
    EXPECT_EQ(keychainStatus([&] { testing::waitFor(credentials.deletePassword(account)); }),
              KeychainError::interactionNotAllowedStatus);
    EXPECT_EQ(testing::secretItemCount(passwordService, account), 1);
    EXPECT_EQ(prompts.promptRequests(), 0);

    // Where a prompt is allowed it is asked for; the user's refusal reads as cancelled.
    EXPECT_EQ(keychainStatus([&] { testing::waitFor(credentials.password(account, true)); }),
              KeychainError::userCancelledStatus);
    // The recorder counts each method call that reaches it, and one prompt may take more than one,
    // so only a lower bound is checked.
    EXPECT_GE(prompts.promptRequests(), 1);
    // The refused storeKey above must not have added a second key beside the first.
    EXPECT_EQ(testing::secretItemCount(keyService, keyAccount), 1);
}

TEST(SecretServiceUnavailableTest, NoServiceIsReportedAndNothingIsKeptElsewhere) {
    // This test needs the opposite of the others, a session with no service at all, and so has a
    // variable of its own.
    if (qgetenv("VISTREL_EXPECT_NO_SECRET_SERVICE") != "1")
        GTEST_SKIP() << "needs a session without a Secret Service";
    const auto workers = std::make_shared<WorkerPool>(2);
    SecretServiceCredentialStore credentials(workers);
    const QString account = newAccount();
    const int unavailable = KeychainError::serviceUnavailableStatus;
    EXPECT_EQ(keychainStatus([&] { testing::waitFor(credentials.hasPassword(account)); }),
              unavailable);
    // Allowing a prompt makes no difference: with no service there is nobody to ask, and the
    // status stays the same instead of reading as cancelled.
    EXPECT_EQ(keychainStatus([&] { testing::waitFor(credentials.password(account, true)); }),
              unavailable);
    EXPECT_EQ(keychainStatus([&] {
                  testing::waitFor(credentials.savePassword(QStringLiteral("x"), account));
              }),
              unavailable);
    EXPECT_EQ(keychainStatus([&] { testing::waitFor(credentials.deletePassword(account)); }),
              unavailable);

    QTemporaryDir folder;
    SecretServiceProfileStorageKeyStore keys(workers, folder.filePath(QStringLiteral("lock")));
    EXPECT_TRUE(keyUnavailable([&] { testing::waitFor(keys.loadKey(true)); }));
    // The key is refused, not handed back: a key in use but stored nowhere could not be loaded the
    // next time.
    EXPECT_TRUE(keyUnavailable([&] { testing::waitFor(keys.storeKey(randomKey(), true)); }));
}

} // namespace
} // namespace vistrel
