#include "sync/CloudSyncAccount.h"

#include "platform/InMemoryCredentialStore.h"
#include "sync/CloudSyncAccountSetup.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(CloudSyncAccountTest, OnlyAnHttpsAddressWithAHostAndNothingElseIsAnAccountAddress) {
    EXPECT_EQ(cloudSyncAddress(QStringLiteral(" https://dav.example.org/remote.php/dav ")),
              QUrl(QStringLiteral("https://dav.example.org/remote.php/dav/")));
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
    EXPECT_EQ(json.keys(), (QStringList{QStringLiteral("iterations"), QStringLiteral("salt"),
                                        QStringLiteral("url"), QStringLiteral("user")}));
    EXPECT_EQ(CloudSyncAccount::fromJson(json), account);
    EXPECT_EQ(account.collection(), QUrl(QStringLiteral("https://dav.example.org/d/Vistrel/")));

    QJsonObject plain = json;
    plain.insert(QStringLiteral("url"), QStringLiteral("http://dav.example.org/d/"));
    EXPECT_FALSE(CloudSyncAccount::fromJson(plain));
    QJsonObject noSalt = json;
    noSalt.remove(QStringLiteral("salt"));
    EXPECT_FALSE(CloudSyncAccount::fromJson(noSalt));
}

TEST(CloudSyncAccountTest, TheFactoryBuildsATransportOnlyForAStoredAccountWhenAllowed) {
    const CloudSyncAccount account{QUrl(QStringLiteral("https://dav.example.org/d/")),
                                   QStringLiteral("marie"), QByteArray(16, '\x05'), 600'000};
    const auto secrets = std::make_shared<InMemoryCredentialStore>();
    EXPECT_FALSE(makeCloudSyncTransport(false, account, secrets));
    EXPECT_FALSE(makeCloudSyncTransport(true, std::nullopt, secrets));
    const auto transport = makeCloudSyncTransport(true, account, secrets);
    ASSERT_TRUE(transport);
    EXPECT_FALSE(transport->supportsPushNotifications());
}

} // namespace
} // namespace vistrel
