/*
 * The tests run an in-memory password store, its error type and an in-memory key store, with no
 * desktop keychain involved. Store calls are asynchronous, so each goes through waitFor, which
 * also brings a KeychainError back to the test as an exception. The password tests follow one
 * account from absent to saved, replaced and deleted. The key test races eight threads and expects
 * them to agree on one key.
 */
#include "core/LocalizedText.h"
#include "platform/EphemeralProfileStorageKey.h"
#include "platform/InMemoryCredentialStore.h"
#include "platform/KeychainError.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>
#include <set>
#include <thread>
#include <vector>

namespace vistrel {
namespace {

TEST(InMemoryCredentialStoreTest, SavesReplacesAndDeletesOneItemPerAccount) {
    InMemoryCredentialStore store;
    const QString account = QStringLiteral("profile:8f1c2d3e-0000-4000-8000-000000000001");
    EXPECT_FALSE(testing::waitFor(store.hasPassword(account)));
    // An unknown account is an ordinary empty answer, not an error.
    EXPECT_EQ(testing::waitFor(store.password(account, false)), std::nullopt);

    // The emoji lies outside the 16-bit range, so this text covers a surrogate pair as well as an
    // accented letter.
    testing::waitFor(store.savePassword(QStringLiteral("mot de passe é🔑"), account));
    EXPECT_TRUE(testing::waitFor(store.hasPassword(account)));
    EXPECT_EQ(testing::waitFor(store.password(account, false)), QStringLiteral("mot de passe é🔑"));
    testing::waitFor(store.savePassword(QStringLiteral("nouveau"), account));
    EXPECT_EQ(testing::waitFor(store.password(account, false)), QStringLiteral("nouveau"));
    EXPECT_FALSE(
        testing::waitFor(store.hasPassword(account.toUpper()))); // accounts compare exactly

    testing::waitFor(store.deletePassword(account));
    // The second delete finds nothing and must still finish without throwing.
    testing::waitFor(store.deletePassword(account));
    EXPECT_FALSE(testing::waitFor(store.hasPassword(account)));
    EXPECT_EQ(testing::waitFor(store.password(account, true)), std::nullopt);
}

TEST(InMemoryCredentialStoreTest, APasswordThatCannotBeEncodedIsRefusedBeforeStoring) {
    InMemoryCredentialStore store;
    // 0xD800 is the first half of a surrogate pair with no second half, so the string has no valid
    // UTF-8 form.
    const QString broken = QStringLiteral("abc") + QChar(0xD800);
    try {
        testing::waitFor(store.savePassword(broken, QStringLiteral("a")));
        FAIL();
    } catch (const KeychainError& error) {
        EXPECT_EQ(error.errorCase(), KeychainError::Case::invalidData);
        EXPECT_EQ(error.description(),
                  QStringLiteral("Le mot de passe ne peut pas être encodé ou lu."));
    }
    // The refusal must leave no trace, not even an empty item under the account.
    EXPECT_FALSE(testing::waitFor(store.hasPassword(QStringLiteral("a"))));
    // The reading direction: 0xff and 0xfe never occur in UTF-8, so there is no password to
    // return.
    EXPECT_EQ(passwordFromBytes(QByteArray("\xff\xfe", 2)), std::nullopt);
}

TEST(KeychainErrorTest, StatusesWithoutTextOfTheirOwnShowTheirCode) {
    // The first three statuses have a message of their own. The others share one sentence that
    // carries the number, so 7 ends in "(code 7)".
    const struct {
        int status;
        const char* text;
    } cases[] = {
        {-25308, "Le mot de passe enregistré nécessite une autorisation du trousseau du bureau. "
                 "Cliquez sur Tester la connexion pour autoriser son utilisation. Aucun accès "
                 "automatique n’a été effectué."},
        {-25293, "Le trousseau du bureau a refusé l’accès au mot de passe enregistré. Autorisez "
                 "Vistrel depuis Tester la connexion ou saisissez à nouveau le mot de passe."},
        {-128, "L’autorisation du stockage sécurisé a été annulée. Aucun mot de passe n’a été lu."},
        {-34018, "L’accès au trousseau du bureau a échoué (code -34018)."},
        {-25291, "L’accès au trousseau du bureau a échoué (code -25291)."},
        {7, "L’accès au trousseau du bureau a échoué (code 7)."},
    };
    for (const auto& c : cases) {
        const KeychainError error = KeychainError::status(c.status);
        EXPECT_EQ(error.description(), QString::fromUtf8(c.text)) << c.status;
        EXPECT_EQ(error.userMessage(false, AppLanguage::french, TranslationTables(QString())),
                  QString::fromUtf8(c.text))
            << c.status;
    }
    // A keychain that wants authorization says nothing about whether the password itself is right.
    EXPECT_EQ(KeychainError::status(-25308).credentialEvidence(false),
              CredentialEvidence::notRefused);
}

TEST(EphemeralProfileStorageKeyTest, TheFirstKeyStoredWinsAcrossThreads) {
    EphemeralProfileStorageKey store;
    EXPECT_EQ(testing::waitFor(store.loadKey(true)), std::nullopt);
    // Sized before the threads start, so each thread writes its own slot and the vector never
    // reallocates.
    std::vector<QByteArray> results(8);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] {
            // Each thread offers a different key, 32 times 'a' up to 32 times 'h'. storeKey
            // returns the key that was kept, which for seven of them is not the one they passed.
            results[i] = testing::waitFor(store.storeKey(QByteArray(32, char('a' + i)), false));
        });
    for (auto& thread : threads)
        thread.join();
    // A set drops duplicates, so a size of 1 means all eight calls returned the same key.
    const std::set<QByteArray> distinct(results.begin(), results.end());
    EXPECT_EQ(distinct.size(), 1u);
    EXPECT_EQ(testing::waitFor(store.loadKey(false)), results.front());
}

} // namespace
} // namespace vistrel
