// Deployments to ProFTPD driven through the model, in the three FTP modes: the connection
// test, the analysis and the transfer of the real services, then the served folder compared
// with the source. Run under scripts/with-ftp-servers.
#include "app/AppModelFixture.h"
#include "app/AppTestSupport.h"
#include "app/CompositionRoot.h"
#include "support/TemporaryUploads.h"
#include "support/WaitFor.h"
#include "transport/ftp/FTPLiveSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// Missing parent folders are made first, and a folder already there is fine. A failed assertion
// here ends only this helper, not the test that called it.
void put(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    testing::writeBytes(path, bytes);
}

class FTPModelDeploymentTest : public ::testing::TestWithParam<RemoteProtocol> {
protected:
    void SetUp() override {
        // A fresh name for each test keeps the three modes apart under the one server root. Files
        // left by another run would otherwise show up as removals and upset the exact counts the
        // test expects.
        m_served =
            m_servers.root + QStringLiteral("/model-") + QUuid::createUuid().toString(QUuid::Id128);
        ASSERT_TRUE(QDir().mkpath(m_served));
        ASSERT_TRUE(QDir().mkpath(source()));
        // Waits between attempts pass at once; dates stay near the server's.
        m_fakes.clock->setPassesPauses(true);
        m_fakes.clock->setNow(Date::fromDateTime(QDateTime::currentDateTimeUtc()));
        // Only the first maker is given, so this factory serves the FTP protocols alone. It is put
        // in the services before makeModel runs.
        m_fakes.services.transportFactory = std::make_shared<DestinationTransportFactory>(
            ftpTransportMaker(m_fakes.clock, m_servers.caFile), nullptr, nullptr);

        SyncProfile profile = m_servers.profile(GetParam());
        profile.name = QStringLiteral("Site FTP");
        profile.remoteRoot = m_served;
        profile.sourcePath = source();
        profile.sourceBookmark = testing::folderBookmark(source());
        // The password is stored under the account name the profile itself gives, so the profile
        // has to be filled in first.
        testing::waitFor(m_fakes.services.keychain->savePassword(m_servers.password,
                                                                 profile.credentialAccount()));
        m_model = m_fakes.makeModel();
        // The list, the selection and the open profile are set one by one and must all name the
        // same profile.
        AppModelTestAccess(*m_model).setProfiles({profile});
        AppModelTestAccess(*m_model).setSelectedProfileID(profile.id);
        AppModelTestAccess(*m_model).setProfile(profile);
    }

    QString source() const { return m_folder.path() + QStringLiteral("/source"); }

    // Runs the event loop until the running operation, and any it chained, has ended.
    void settle() {
        // Holds the operation waited for last. If the model is still busy with that same ended
        // operation, the loop would spin forever, so the assertion below stops it. A chained
        // operation has a new handle and gets its own turn.
        std::shared_ptr<TaskHandle> waited;
        while (m_model->phase().isBusy()) {
            const std::shared_ptr<TaskHandle> running = m_model->operationTask();
            ASSERT_TRUE(running && running != waited) << "busy with no operation running";
            testing::waitFor(running->wait());
            waited = running;
        }
    }

    // Analyses, then transfers what the analysis found; returns the number of changes sent.
    std::size_t deploy() {
        m_model->startAnalysis(false);
        settle();
        // The phase is the same when nothing has changed. These checks are EXPECT because
        // GoogleTest's ASSERT macros cannot be used in a function that returns a value.
        EXPECT_EQ(m_model->phase().kind(), AppPhase::Kind::awaitingConfirmation)
            << m_model->phase().message().toStdString();
        // Counted before the transfer, so that the plan can be compared with what the transfer
        // reports.
        const std::size_t planned = selectedPendingChanges(m_model->changes()).size();
        if (planned == 0)
            return 0;
        EXPECT_TRUE(m_model->canTransfer());
        m_model->startTransfer();
        settle();
        EXPECT_EQ(m_model->phase().kind(), AppPhase::Kind::completed)
            << m_model->phase().message().toStdString();
        // Removals count as successful files too: the second deployment of the test below plans 5
        // changes, some of them removals, and expects 5 here.
        EXPECT_EQ(m_model->progress().successfulFiles, qint64(planned));
        EXPECT_EQ(m_model->progress().failedFiles, 0);
        return planned;
    }

    void expectServedEqualsSource() {
        QProcess diff;
        // diff exits with 0 only when both trees hold the same names and bytes. Differences give 1
        // and trouble gives 2, and both fail the check.
        diff.start(QStringLiteral("diff"), {QStringLiteral("-r"), source(), m_served});
        ASSERT_TRUE(diff.waitForFinished(60000));
        EXPECT_EQ(diff.exitCode(), 0) << diff.readAllStandardOutput().left(2000).toStdString();
        EXPECT_TRUE(testing::temporaryUploadsBelow(m_served).isEmpty());
    }

    testing::FTPServers m_servers = testing::FTPServers::fromEnvironment();
    testing::ModelServices m_fakes;
    QTemporaryDir m_folder;
    QString m_served;
    // Declared last, so the model is destroyed first, while the services and the source folder it
    // uses still exist.
    std::unique_ptr<AppModel> m_model;
};

TEST_P(FTPModelDeploymentTest, ASiteIsPublishedUpdatedAndThenFoundUpToDate) {
    m_model->testConnection(false);
    settle();
    ASSERT_EQ(m_model->connectionState().kind(), ConnectionState::Kind::trusted)
        << m_model->phase().message().toStdString();

    for (int index = 0; index < 40; ++index) {
        // The size covers only the padding after "file N". File 5 has none and holds just "file
        // 5", file 9 gets 300,000 bytes, and file 12 gets 50 + 12 * 13 = 206.
        const qsizetype size = index == 5 ? 0 : index == 9 ? 300'000 : 50 + index * 13;
        // The remainder spreads the files over d0 to d3, so f1 lands in d1 and f2 in d2. The edit
        // and the removal further down rely on those paths.
        put(source() + QStringLiteral("/d%1/f%2.txt").arg(index % 4).arg(index),
            QByteArray("file ") + QByteArray::number(index) + QByteArray(size, 'x'));
    }
    put(source() + QStringLiteral("/page"), "the page as a file");
    put(source() + QStringLiteral("/caf\u00e9.html"), "accented");
    // 40 numbered files, the page and the accented name. The folders d0 to d3 are not counted.
    EXPECT_EQ(deploy(), 42u);
    expectServedEqualsSource();

    // An edit, a removal, an addition, and a file that became a folder.
    put(source() + QStringLiteral("/d1/f1.txt"), "edited");
    ASSERT_TRUE(QFile::remove(source() + QStringLiteral("/d2/f2.txt")));
    put(source() + QStringLiteral("/d3/new.txt"), "new");
    // The file has to go first, since mkpath cannot make a folder where a file of that name
    // stands.
    ASSERT_TRUE(QFile::remove(source() + QStringLiteral("/page")));
    put(source() + QStringLiteral("/page/index.html"), "the page as a folder");
    // f1.txt edited, f2.txt removed, new.txt added, then two for the page: the file removed and
    // page/index.html added.
    EXPECT_EQ(deploy(), 5u);
    expectServedEqualsSource();

    EXPECT_EQ(deploy(), 0u) << "a second analysis finds nothing to do";
}

// The whole scenario runs once for each mode, each with its own fixture and served folder.
INSTANTIATE_TEST_SUITE_P(Modes, FTPModelDeploymentTest,
                         ::testing::Values(RemoteProtocol::ftpPlain, RemoteProtocol::ftp,
                                           RemoteProtocol::ftpsImplicit));

} // namespace
} // namespace vistrel
