// Servers that never finish what they send, stopped from the window: an SFTP folder whose
// listing never ends, an FTP listing trickled three bytes a second, an FTP file streamed without
// end to the analysis and to a manual download. Each runs through the model and the real
// transports until the fault server says its fault fired, then the screen's "Arrêter" ends it
// (the deployment screen's, the manual queue's). Run under scripts/with-ftp-servers.
#include "app/AppModelFixture.h"
#include "app/AppTestSupport.h"
#include "app/CompositionRoot.h"
#include "app/ManualDeploymentModel.h"
#include "app/viewmodels/DeploymentViewModel.h"
#include "app/viewmodels/ManualQueueViewModel.h"
#include "core/WorkerPool.h"
#include "support/WaitFor.h"
#include "transport/ftp/FTPLiveSupport.h"
#include "transport/sftp/FaultSFTPServer.h"
#include "transport/sftp/SFTPService.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// Only a hang fails here: the stops themselves end in milliseconds.
constexpr int hostileStopBound = 20000;
constexpr int hostileFaultBound = 60000;

// A listing of one file far larger than what the server sends: the read the analysis or the
// download makes of it is endless in practice, whatever the bound on listed sizes.
constexpr const char* hugeListing =
    "type=file;size=100000000000;modify=20240101000000; page.html\r\n";

class HostilePeerStopTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_fakes.clock->setPassesPauses(true);
        m_fakes.clock->setNow(Date::fromDateTime(QDateTime::currentDateTimeUtc()));
        m_fakes.services.transportFactory = std::make_shared<DestinationTransportFactory>(
            ftpTransportMaker(m_fakes.clock, m_servers.caFile),
            sftpTransportMaker(m_workers, m_fakes.clock), nullptr);
        ASSERT_TRUE(QDir().mkpath(source()));
    }
    void TearDown() override {
        if (m_model)
            testing::waitFor(m_fakes.services.transportFactory->sessions().closeAll());
    }

    QString source() const { return m_folder.path() + QStringLiteral("/source"); }

    void open(SyncProfile profile, const QString& password) {
        profile.name = QStringLiteral("Site hostile");
        profile.sourcePath = source();
        profile.sourceBookmark = testing::folderBookmark(source());
        profile.confirmManualDownload = false;
        profile.sourceAllowsWriting = true;
        testing::waitFor(
            m_fakes.services.keychain->savePassword(password, profile.credentialAccount()));
        m_model = m_fakes.makeModel();
        testing::openTrustedProfile(*m_model, profile);
    }

    // Analyses until `fired`, then stops through the deployment screen's "Arrêter l’analyse";
    // returns once the model has settled.
    void stopTheAnalysisWhen(const std::function<bool()>& fired) {
        DeploymentViewModel screen(*m_model);
        m_model->startAnalysis(false);
        ASSERT_TRUE(QTest::qWaitFor(fired, hostileFaultBound)) << "the fault never fired";
        ASSERT_EQ(m_model->phase().kind(), AppPhase::Kind::analyzing)
            << m_model->phase().message().toStdString();
        QElapsedTimer stopping;
        stopping.start();
        screen.stop();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m_model->phase().isBusy(); }, hostileStopBound));
        EXPECT_EQ(m_model->phase().kind(), AppPhase::Kind::cancelled)
            << m_model->phase().message().toStdString();
        RecordProperty("stopMilliseconds", int(stopping.elapsed()));
    }

    testing::FTPServers m_servers = testing::FTPServers::fromEnvironment();
    std::shared_ptr<WorkerPool> m_workers = std::make_shared<WorkerPool>(4);
    testing::ModelServices m_fakes;
    QTemporaryDir m_folder;
    std::unique_ptr<AppModel> m_model;
};

TEST_F(HostilePeerStopTest, AnSFTPListingThatNeverEndsFailsNamingItsFolderOrStopsFromTheWindow) {
    testing::FaultServer server({QStringLiteral("--endless-folder"), QStringLiteral("endless")});
    ASSERT_TRUE(QDir(server.root()).mkpath(QStringLiteral("endless")));
    open(server.profile(true), QStringLiteral("secret"));

    // Left alone, the analysis ends at the listing's limit, telling which folder.
    m_model->startAnalysis(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_model->phase().isBusy(); }, hostileFaultBound));
    ASSERT_EQ(m_model->phase().kind(), AppPhase::Kind::failed);
    EXPECT_TRUE(m_model->phase().message().contains(QStringLiteral("« endless »")))
        << m_model->phase().message().toStdString();

    stopTheAnalysisWhen(
        [&] { return server.faults(QStringLiteral("endless-folder")).size() == 2; });
}

TEST_F(HostilePeerStopTest, AnFTPListingTrickledWithoutEndStopsFromTheWindow) {
    testing::FaultFTPServer server(m_servers, {QStringLiteral("--trickle-mlsd")});
    open(server.profile(), m_servers.password);
    stopTheAnalysisWhen([&] { return !server.faults(QStringLiteral("trickle-mlsd")).isEmpty(); });
}

TEST_F(HostilePeerStopTest, AnFTPFileStreamedWithoutEndStopsTheAnalysisFromTheWindow) {
    QTemporaryDir raw;
    testing::writeFile(raw.filePath(QStringLiteral("listing")), hugeListing);
    testing::FaultFTPServer server(m_servers, {QStringLiteral("--endless-retr"),
                                               QStringLiteral("1"), QStringLiteral("--mlsd-raw"),
                                               raw.filePath(QStringLiteral("listing"))});
    testing::writeFile(server.root() + QStringLiteral("/page.html"), "on the server");
    // A source file at the same path: the analysis reads the server's to compare them.
    testing::writeBytes(source() + QStringLiteral("/page.html"), "in the source");
    open(server.profile(), m_servers.password);
    stopTheAnalysisWhen([&] { return !server.faults(QStringLiteral("endless-retr")).isEmpty(); });
}

TEST_F(HostilePeerStopTest, AnFTPDownloadStreamedWithoutEndStopsFromTheQueue) {
    QTemporaryDir raw;
    testing::writeFile(raw.filePath(QStringLiteral("listing")), hugeListing);
    testing::FaultFTPServer server(m_servers, {QStringLiteral("--endless-retr"),
                                               QStringLiteral("1"), QStringLiteral("--mlsd-raw"),
                                               raw.filePath(QStringLiteral("listing"))});
    testing::writeFile(server.root() + QStringLiteral("/page.html"), "on the server");
    open(server.profile(), m_servers.password);
    ManualDeploymentModel& manual = m_model->manualDeployment();
    ManualQueueViewModel queue(*m_model);
    manual.reloadPane(ManualPaneSide::remote, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !manual.remoteEntries().empty(); }, hostileFaultBound))
        << manual.errorMessage().value_or(QString()).toStdString();

    manual.requestTransfer({QStringLiteral("page.html")}, ManualPaneSide::remote);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !server.faults(QStringLiteral("endless-retr")).isEmpty(); },
                        hostileFaultBound));
    ASSERT_TRUE(manual.isBusy());
    QElapsedTimer stopping;
    stopping.start();
    queue.stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !manual.isBusy(); }, hostileStopBound));
    RecordProperty("stopMilliseconds", int(stopping.elapsed()));
    EXPECT_FALSE(QFile::exists(source() + QStringLiteral("/page.html")));
}

} // namespace
} // namespace vistrel
