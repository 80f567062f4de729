/*
 * Checks what counts as a sync account: which text is accepted as a server address, and which
 * stored JSON is accepted as an account. An account is an address, a user, a salt and an iteration
 * count; toJson writes them, and fromJson gives back an equal account or none at all. The last
 * test hands such an account to the factory, which returns null when sync is not allowed or no
 * account is given.
 */
#include "sync/CloudSyncAccount.h"

#include "platform/InMemoryCredentialStore.h"
#include "sync/CloudSyncAccountSetup.h"

#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace vistrel {
namespace {

TEST(CloudSyncAccountTest, OnlyAnHttpsAddressWithAHostAndNothingElseIsAnAccountAddress) {
    EXPECT_EQ(cloudSyncAddress(QStringLiteral(" https://dav.example.org/remote.php/dav ")),
              QUrl(QStringLiteral("https://dav.example.org/remote.php/dav/")));
    // Each text breaks the rule in its own way: plain http, no host, a login inside the address, a
    // query, a fragment, no scheme, another scheme.
    for (const char* refused :
         {"http://dav.example.org/", "https:///path/", "https://me:pw@dav.example.org/",
          "https://dav.example.org/?a=b", "https://dav.example.org/#top", "dav.example.org",
          "ftp://dav.example.org/"})
        EXPECT_FALSE(cloudSyncAddress(QString::fromLatin1(refused))) << refused;
}

TEST(CloudSyncAccountTest, TheStoredAccountKeepsNoSecretAndReadsBackWhole) {
    const CloudSyncAccount account{QUrl(QStringLiteral("https://dav.example.org/d/")),
                                   QStringLiteral("marie"), QByteArray(16, '\x05'), 600'000};
    const QJsonObject json = account.toJson();
    // QJsonObject lists its keys sorted, so the expected names stand in alphabetical order.
    // Comparing the whole list makes any additional entry, such as a password, fail here.
    EXPECT_EQ(json.keys(), (QStringList{QStringLiteral("iterations"), QStringLiteral("salt"),
                                        QStringLiteral("url"), QStringLiteral("user")}));
    EXPECT_EQ(CloudSyncAccount::fromJson(json), account);
    EXPECT_EQ(account.collection(), QUrl(QStringLiteral("https://dav.example.org/d/Vistrel/")));

    // Unreadable, or a key derivation no zone marker may hold (the marker is written from
    // the account): no account. An undefined value removes the entry.
    const auto base64 = [](qsizetype length) {
        // The decoded length alone decides these rows: 15 and 65 bytes are refused here, while 16
        // and 64 are accepted below.
        return QString::fromLatin1(QByteArray(length, 's').toBase64());
    };
    const std::vector<std::tuple<const char*, const char*, QJsonValue>> refused{
        {"plain http", "url", QStringLiteral("http://dav.example.org/d/")},
        {"no salt", "salt", QJsonValue(QJsonValue::Undefined)},
        {"salt not base64", "salt", QStringLiteral("!!")},
        {"short salt", "salt", base64(15)},
        {"long salt", "salt", base64(65)},
        {"too few iterations", "iterations", 99'999},
        {"too many iterations", "iterations", 10'000'001},
        {"fractional iterations", "iterations", 600'000.5},
        {"iterations as text", "iterations", QStringLiteral("600000")},
    };
    for (const auto& [name, key, value] : refused) {
        // Every row starts again from the valid JSON, so a refusal can only come from the one
        // entry changed.
        QJsonObject changed = json;
        if (value.isUndefined())
            changed.remove(QLatin1String(key));
        else
            changed.insert(QLatin1String(key), value);
        EXPECT_FALSE(CloudSyncAccount::fromJson(changed)) << name;
    }
    for (const auto& [salt, iterations] :
         {std::pair{16, 100'000}, std::pair{64, 10'000'000}, std::pair{32, 600'000}}) {
        // The smallest and largest accepted values must survive the round trip. The cast is needed
        // because braces refuse to narrow an int variable to quint32.
        const CloudSyncAccount edge{account.address, account.user, QByteArray(salt, 's'),
                                    quint32(iterations)};
        EXPECT_EQ(CloudSyncAccount::fromJson(edge.toJson()), edge) << salt << " " << iterations;
    }
}

TEST(CloudSyncAccountTest, TheFactoryBuildsATransportOnlyForAStoredAccountWhenAllowed) {
    const CloudSyncAccount account{QUrl(QStringLiteral("https://dav.example.org/d/")),
                                   QStringLiteral("marie"), QByteArray(16, '\x05'), 600'000};
    const auto secrets = std::make_shared<InMemoryCredentialStore>();
    EXPECT_FALSE(makeCloudSyncTransport(false, account, secrets));
    EXPECT_FALSE(makeCloudSyncTransport(true, std::nullopt, secrets));
    const auto transport = makeCloudSyncTransport(true, account, secrets);
    // An assertion that ends the test, since the next line dereferences the pointer.
    ASSERT_TRUE(transport);
    EXPECT_FALSE(transport->supportsPushNotifications());
}

} // namespace
} // namespace vistrel
