// A profile to an FTPS server whose certificate comes from a private authority, through the
// model: refused with the untrusted-issuer text until the authority is added to the system's
// store the way the README says (Debian's update-ca-certificates), then connected. The store is
// a copy this test makes and owns; the machine's own is never touched. Run under
// scripts/with-ftp-servers, whose ProFTPD has a certificate of the run's own authority.
#include "app/AppModelFixture.h"
#include "app/CompositionRoot.h"
#include "support/WaitFor.h"
#include "transport/ftp/FTPLiveSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// Debian's store with its folders moved into `root`: the system's authorities as the machine
// lists them, the administrator's own in "local/", and the result in "certs/", whose
// "ca-certificates.crt" is the bundle libcurl reads (its default CURLOPT_CAINFO on Debian).
class TrustStoreCopy {
public:
    explicit TrustStoreCopy(const QString& root)
        : m_local(root + QStringLiteral("/local"))
        , m_certificates(root + QStringLiteral("/certs")) {
        QDir().mkpath(m_local);
        QDir().mkpath(m_certificates);
        update();
    }

    QString bundle() const { return m_certificates + QStringLiteral("/ca-certificates.crt"); }

    // What the README tells the user: the authority copied with a ".crt" name into the local
    // folder, then update-ca-certificates.
    void add(const QString& authority, const QString& name) {
        ASSERT_TRUE(QFile::copy(authority, m_local + u'/' + name + QStringLiteral(".crt")));
        update();
    }

private:
    void update() {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral("/usr/sbin/update-ca-certificates"),
                      {QStringLiteral("--certsconf"), QStringLiteral("/etc/ca-certificates.conf"),
                       QStringLiteral("--certsdir"), QStringLiteral("/usr/share/ca-certificates"),
                       QStringLiteral("--localcertsdir"), m_local, QStringLiteral("--etccertsdir"),
                       m_certificates, QStringLiteral("--hooksdir"),
                       m_certificates + QStringLiteral("/no-hooks")});
        ASSERT_TRUE(process.waitForFinished(120000));
        ASSERT_EQ(process.exitCode(), 0) << process.readAll().toStdString();
        ASSERT_TRUE(QFile::exists(bundle()));
    }

    QString m_local;
    QString m_certificates;
};

class FTPTrustStoreModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_storeFolder.isValid());
        m_store.emplace(m_storeFolder.path());
        m_fakes.services.transportFactory = std::make_shared<DestinationTransportFactory>(
            ftpTransportMaker(m_fakes.clock, m_store->bundle()), nullptr, nullptr);
        SyncProfile profile = m_servers.profile(RemoteProtocol::ftp);
        profile.name = QStringLiteral("Site FTPS");
        testing::waitFor(m_fakes.services.keychain->savePassword(m_servers.password,
                                                                 profile.credentialAccount()));
        m_model = m_fakes.makeModel();
        AppModelTestAccess(*m_model).setProfiles({profile});
        AppModelTestAccess(*m_model).setSelectedProfileID(profile.id);
        AppModelTestAccess(*m_model).setProfile(profile);
    }

    void testConnection() {
        m_model->testConnection(true);
        while (m_model->phase().isBusy()) {
            const std::shared_ptr<TaskHandle> running = m_model->operationTask();
            ASSERT_TRUE(running) << "busy with no operation running";
            testing::waitFor(running->wait());
        }
    }

    testing::FTPServers m_servers = testing::FTPServers::fromEnvironment();
    QTemporaryDir m_storeFolder;
    std::optional<TrustStoreCopy> m_store;
    testing::ModelServices m_fakes;
    std::unique_ptr<AppModel> m_model;
};

TEST_F(FTPTrustStoreModelTest, APrivateAuthorityIsRefusedUntilTheSystemStoreHoldsIt) {
    testConnection();
    EXPECT_EQ(m_model->connectionState().kind(), ConnectionState::Kind::failed);
    EXPECT_EQ(m_model->connectionErrorMessage(),
              QStringLiteral("Le certificat TLS du serveur FTP est signé par une autorité que cet "
                             "ordinateur ne reconnaît pas (certificat autosigné ou autorité "
                             "privée). La connexion a été bloquée. Si vous faites confiance à "
                             "cette autorité, ajoutez son certificat aux autorités du système, "
                             "puis réessayez."));

    m_store->add(m_servers.caFile, QStringLiteral("vistrel-test-authority"));
    testConnection();
    EXPECT_EQ(m_model->connectionState().kind(), ConnectionState::Kind::trusted)
        << m_model->connectionErrorMessage().value_or(QString()).toStdString();
    EXPECT_EQ(m_model->connectionErrorMessage(), std::nullopt);
}

} // namespace
} // namespace vistrel
