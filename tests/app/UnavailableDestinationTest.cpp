// FTP profiles in a version without the FTP transport, through the model and the composition
// root's factory.
#include "app/CompositionRoot.h"
#include "app/ConnectionFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::RecordingKeychain;

const QString notAvailable =
    QStringLiteral("Ce type de destination n’est pas disponible dans cette version.");

// The order of the members matters: they are destroyed in reverse, so the model goes first, while
// the fakes and the keychain it was built on still exist.
struct ServerProfile {
    testing::ModelServices fakes;
    std::shared_ptr<RecordingKeychain> keychain = std::make_shared<RecordingKeychain>();
    std::unique_ptr<AppModel> model;

    explicit ServerProfile(RemoteProtocol protocol) {
        // Both services must be in place before makeModel() builds the model. The factory is the
        // real one, so the refusal tested is its own, while the recording keychain shows whether a
        // password was asked for.
        fakes.services.keychain = keychain;
        fakes.services.transportFactory = makeTransportFactory(fakes.settings, fakes.clock);
        model = fakes.makeModel();
        SyncProfile profile = testing::completeProfile(QStringLiteral("Site"));
        profile.connectionProtocol = protocol;
        profile.pinnedHostKeyFingerprint = QStringLiteral("SHA256:pinned");
        testing::openTrustedProfile(*model, profile);
    }

    // Turns the event loop for up to 5 seconds, in slices of about 5 ms, until the phase is no
    // longer busy. A failed ASSERT leaves only this function, so the caller still runs its own
    // expectations.
    void settle() {
        const QDeadlineTimer deadline(5000);
        while (model->phase().isBusy() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ASSERT_FALSE(model->phase().isBusy());
    }
};

// Each operation says the destination is missing from this version, before the keyring is
// asked, and never sends the user to check the host, the port or the password.
TEST(UnavailableDestinationTest, TestingAConnectionOrAnalysingSaysTheKindIsNotAvailable) {
    for (RemoteProtocol protocol :
         {RemoteProtocol::ftp, RemoteProtocol::ftpsImplicit, RemoteProtocol::ftpPlain}) {
        SCOPED_TRACE(rawValue(protocol).toStdString());
        {
            ServerProfile server(protocol);
            server.model->testConnection(true);
            server.settle();
            EXPECT_EQ(server.model->phase(), AppPhase::failed(notAvailable));
            EXPECT_EQ(server.model->connectionErrorMessage(), std::optional(notAvailable));
            EXPECT_EQ(server.model->connectionState(), ConnectionState::failed(notAvailable));
            EXPECT_NE(server.model->passwordCredentialState(),
                      AppModel::PasswordCredentialState::invalid);
            EXPECT_TRUE(server.keychain->reads.empty());
        }
        {
            // A new fixture, or the failed phase left by the connection test could pass for the
            // analysis's own. A connection test reports through connectionErrorMessage(), an
            // analysis through errorMessage().
            ServerProfile server(protocol);
            server.model->startAnalysis(false);
            server.settle();
            EXPECT_EQ(server.model->phase(), AppPhase::failed(notAvailable));
            EXPECT_EQ(server.model->errorMessage(), std::optional(notAvailable));
            EXPECT_TRUE(server.keychain->reads.empty());
        }
    }

    // The cases above leave the language alone and expect French. Here it is switched before the
    // test starts, and the failure must read in English.
    ServerProfile english(RemoteProtocol::ftp);
    english.model->setAppLanguage(AppLanguage::english);
    english.model->testConnection(true);
    english.settle();
    EXPECT_EQ(english.model->connectionErrorMessage(),
              std::optional(
                  QStringLiteral("This kind of destination is not available in this version.")));
}

} // namespace
} // namespace vistrel
