// Housekeeping driven through the model on real servers, ProFTPD and OpenSSH: what the profile
// protects is found by the destination scan, yet never offered and never touched, while a free
// name and a free leftover are repaired. Run under scripts/with-ftp-servers and
// scripts/with-sshd.
#include "app/AppModelFixture.h"
#include "app/AppTestSupport.h"
#include "app/CompositionRoot.h"
#include "core/Unicode.h"
#include "core/WorkerPool.h"
#include "support/WaitFor.h"
#include "transport/contract/ManualAccessDestinations.h"
#include "transport/sftp/SFTPService.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vistrel {
namespace {

using Kind = RemoteHousekeepingKind;
using testing::ManualAccessDestination;
using testing::Server;

// The names are spelled decomposed, a letter followed by a combining accent, which is what the
// scan reports as a name to repair. Their composed form differs in bytes though it looks the same.
const QString protectedFolder = QStringLiteral("Cafe\u0301");
const QString holdingFolder = QStringLiteral("Re\u0301sume\u0301");
const QString freeName = QStringLiteral("e\u0301te\u0301.txt");

// Each call makes a new UUID, so a caller must keep the result to refer to the same leftover
// again.
QString leftoverOf(const QString& path) {
    return path + QStringLiteral(".vistrel-temp-") +
           QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Sets access and modification time to the same whole second; the fraction is dropped.
void setModificationTime(const QString& path, Date date) {
    timespec times[2];
    times[0].tv_sec = time_t(date.secondsSince1970());
    times[0].tv_nsec = 0;
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

QStringList pathsOf(const std::vector<RemoteFinding>& findings) {
    QStringList paths;
    for (const RemoteFinding& finding : findings)
        paths << finding.relativePath;
    // Sorting makes the comparison independent of the order in which findings arrive. Expected
    // lists must therefore be written sorted too, by code unit, with capitals before small
    // letters.
    paths.sort();
    return paths;
}

// The pattern doubles as the rule's name, and the category is the same for every rule made here.
ProtectionRule rule(ProtectionRuleKind kind, const QString& pattern) {
    ProtectionRule made;
    made.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    made.name = pattern;
    made.category = ProtectionCategory::siteData;
    made.kind = kind;
    made.pattern = pattern;
    return made;
}

// Gives each test a model connected to one real server, with the clock, settings and keychain
// taken from the fakes. The model is declared last so that it is destroyed first, while the
// destination, the fakes and the temporary folder it works with still exist.
class RemoteHousekeepingLiveModel : public ::testing::TestWithParam<Server> {
protected:
    void SetUp() override {
        // Without a running server there is no destination. The skip then leaves SetUp, and the
        // test body does not run.
        m_destination = testing::serverDestinationForThisTest(GetParam(), QStringLiteral("model-"));
        if (!m_destination)
            GTEST_SKIP() << "needs scripts/with-ftp-servers and scripts/with-sshd";
        const QString source = m_folder.path() + QStringLiteral("/source");
        ASSERT_TRUE(QDir().mkpath(source));
        testing::writeBytes(source + QStringLiteral("/index.html"), "home");

        m_fakes.clock->setPassesPauses(true);
        // The server's files carry real modification times, so the fake clock starts at the real
        // time to make their ages meaningful.
        m_fakes.clock->setNow(Date::fromDateTime(QDateTime::currentDateTimeUtc()));
        // An unset or empty variable passes no CA file to the FTP transport.
        const QString caFile = qEnvironmentVariable("VISTREL_FTP_CA_FILE");
        m_fakes.services.transportFactory = std::make_shared<DestinationTransportFactory>(
            ftpTransportMaker(m_fakes.clock,
                              caFile.isEmpty() ? std::nullopt : std::optional<QString>(caFile)),
            sftpTransportMaker(m_workers, m_fakes.clock), nullptr);

        m_profile = m_destination->profile();
        m_profile.name = QStringLiteral("Site");
        m_profile.sourcePath = source;
        m_profile.sourceBookmark = testing::folderBookmark(source);
        // The folder itself, and a file inside another folder.
        m_profile.protectionRules = {
            rule(ProtectionRuleKind::directoryPath, unicode::nfc(protectedFolder)),
            rule(ProtectionRuleKind::fileName, QStringLiteral("secret.txt"))};
        // The password is stored under the profile's account before the model exists, so it is
        // there when the model first connects.
        testing::waitFor(m_fakes.services.keychain->savePassword(m_destination->password(),
                                                                 m_profile.credentialAccount()));
        m_model = m_fakes.makeModel();
        AppModelTestAccess(*m_model).setProfiles({m_profile});
        AppModelTestAccess(*m_model).setSelectedProfileID(m_profile.id);
        AppModelTestAccess(*m_model).setProfile(m_profile);
    }

    // Runs the event loop until the running operation, and any it chained, has ended.
    void settle() {
        // Holding the last awaited handle keeps it alive, so a new operation cannot reuse its
        // address and be mistaken for it. If the model still reports work but has no handle, or
        // the same finished one, the assertion ends the loop instead of letting it spin forever.
        std::shared_ptr<TaskHandle> waited;
        while (m_model->phase().isBusy() || m_model->remoteHousekeeping()) {
            const std::shared_ptr<TaskHandle> running = m_model->operationTask();
            ASSERT_TRUE(running && running != waited) << "busy with no operation running";
            testing::waitFor(running->wait());
            waited = running;
        }
    }

    std::unique_ptr<ManualAccessDestination> m_destination;
    testing::ModelServices m_fakes;
    std::shared_ptr<WorkerPool> m_workers = std::make_shared<WorkerPool>();
    QTemporaryDir m_folder;
    SyncProfile m_profile{QUuid::createUuid(), QString()};
    std::unique_ptr<AppModel> m_model;
};

// Follows one set of files through scan, analysis and repair. The protected folder is covered by
// its own rule, the holding folder only through the secret.txt inside it, and the free name and
// free leftover by no rule. The tree taken before the model connects is the baseline for the final
// comparison.
TEST_P(RemoteHousekeepingLiveModel, WhatTheProfileProtectsIsFoundButNeitherOfferedNorTouched) {
    ManualAccessDestination& served = *m_destination;
    const QString protectedLeftover = leftoverOf(protectedFolder + QStringLiteral("/menu.html"));
    const QString freeLeftover = leftoverOf(QStringLiteral("page.html"));
    served.write(protectedFolder + QStringLiteral("/menu.html"), "menu");
    served.write(protectedLeftover, "half a menu");
    served.write(holdingFolder + QStringLiteral("/secret.txt"), "kept");
    served.write(freeName, "summer");
    served.write(freeLeftover, "half a page");
    // The leftovers are made two hours old by the model's own clock. The times are set after the
    // writes, since writing would make the files recent again.
    const Date twoHoursAgo = m_fakes.clock->now().addingSeconds(-7200);
    setModificationTime(served.at(protectedLeftover), twoHoursAgo);
    setModificationTime(served.at(freeLeftover), twoHoursAgo);
    served.handOver();
    const QStringList before = served.tree();

    m_model->testConnection(false);
    settle();
    ASSERT_EQ(m_model->connectionState().kind(), ConnectionState::Kind::trusted)
        << m_model->phase().message().toStdString();

    // The destination scan reports the names, protected or not; it does not enter a protected
    // folder, so the leftover there is not reported.
    auto found = std::make_shared<RemoteFindingsRecorder>();
    {
        // The block ends the transport's life before the analysis starts.
        const auto transport =
            m_model->transportFactory()->makeDestinationTransport(m_profile.connectionProtocol);
        ScanStatusHandler status = [](LocalizableText) -> QCoro::Task<void> { co_return; };
        AnalysisEventHandler progress = [](AnalysisEvent) -> QCoro::Task<void> { co_return; };
        // The scan gets the model's own protection policy, so it works under the same rules as the
        // analysis below.
        testing::waitFor(
            transport->scanDestination({m_profile,
                                        CredentialSource::known(m_destination->password()),
                                        {},
                                        {},
                                        m_model->protectionPolicy(),
                                        ExclusionPolicy(),
                                        nullptr,
                                        found,
                                        status,
                                        progress,
                                        {}}));
    }
    // The protected folder's rule is written composed while the folder is decomposed, and the
    // holding folder is reported although it contains a protected file. Both must be filtered out
    // later, by the analysis.
    EXPECT_EQ(pathsOf(found->decomposedFindings()),
              (QStringList{protectedFolder, holdingFolder, freeName}));
    EXPECT_EQ(pathsOf(found->interruptedFindings()), QStringList{freeLeftover});

    // The analysis offers only what the protections leave free.
    m_model->startAnalysis(false);
    settle();
    // Waiting for confirmation does not count as busy, so settle returns here with the findings
    // ready to be offered.
    ASSERT_EQ(m_model->phase().kind(), AppPhase::Kind::awaitingConfirmation)
        << m_model->phase().message().toStdString();
    // Renaming the holding folder would change the path of the protected secret.txt, so it is
    // missing from the offer along with the protected folder.
    EXPECT_EQ(pathsOf(m_model->remoteFindings().names), QStringList{freeName});
    EXPECT_EQ(pathsOf(m_model->remoteFindings().interruptedUploads), QStringList{freeLeftover});

    // Handed everything the scan found, the model acts on what it offered and nothing else.
    m_model->startRemoteHousekeeping(found->decomposedFindings());
    settle();
    // The message is dereferenced only when the expectation fails, which is exactly when it holds
    // a value.
    EXPECT_FALSE(m_model->errorMessage().has_value()) << m_model->errorMessage()->toStdString();
    std::vector<RemoteFinding> leftovers = found->interruptedFindings();
    // The scan did not report this leftover, so it is added by hand to show that the model refuses
    // it even when asked directly. The 11 is the length of "half a menu".
    leftovers.push_back(RemoteFinding{protectedLeftover, false, 11, twoHoursAgo});
    m_model->runRemoteHousekeeping(Kind::interruptedUploads, leftovers);
    settle();
    EXPECT_FALSE(m_model->errorMessage().has_value()) << m_model->errorMessage()->toStdString();

    QStringList expected = before;
    expected.removeOne(freeLeftover);
    // The baseline must contain the decomposed name exactly as written, otherwise indexOf gives
    // -1. The composed name starts with a different character, which can move its place, hence the
    // sort afterwards.
    expected.replace(expected.indexOf(freeName), unicode::nfc(freeName));
    expected.sort();
    // Comparing whole trees also catches files that were added, or moved without being asked for.
    EXPECT_EQ(served.tree(), expected);
    EXPECT_EQ(served.content(protectedLeftover), "half a menu");
    EXPECT_EQ(served.content(holdingFolder + QStringLiteral("/secret.txt")), "kept");
    EXPECT_EQ(served.content(unicode::nfc(freeName)), "summer");
    // Repaired items leave the model's offer without another analysis.
    EXPECT_TRUE(m_model->remoteFindings().names.empty());
    EXPECT_TRUE(m_model->remoteFindings().interruptedUploads.empty());
}

INSTANTIATE_TEST_SUITE_P(Servers, RemoteHousekeepingLiveModel,
                         ::testing::Values(Server::ftp, Server::sftp),
                         [](const ::testing::TestParamInfo<Server>& info) {
                             // The returned text becomes the end of the test's name, where
                             // GoogleTest accepts letters, digits and underscores.
                             return std::string(info.param == Server::ftp ? "ftp" : "sftp");
                         });

} // namespace
} // namespace vistrel
