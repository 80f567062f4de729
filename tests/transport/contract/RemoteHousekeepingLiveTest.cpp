// Housekeeping on both servers through one table: ProFTPD for FTP, OpenSSH for SFTP; and the
// SFTP faults on the asyncssh fault server.
#include "core/Error.h"
#include "core/LocalizedText.h"
#include "core/Unicode.h"
#include "core/WorkerPool.h"
#include "model/ErrorMessages.h"
#include "model/RemoteMutationGuard.h"
#include "support/FailureOf.h"
#include "support/WaitFor.h"
#include "transport/contract/ManualAccessDestinations.h"
#include "transport/ftp/FTPConnectionError.h"
#include "transport/ftp/FTPLiveSupport.h"
#include "transport/ftp/FTPService.h"
#include "transport/sftp/FaultSFTPServer.h"
#include "transport/sftp/SFTPError.h"
#include "transport/sftp/SFTPService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::ManualAccessDestination;

// Both names are stored decomposed: a plain e followed by the combining accent U+0301. NFC folds
// each pair into one character, so cafe shrinks from 5 UTF-16 units to 4 and resume from 12 to 10.
// Typing a ready-made é here would leave nothing to normalize.
const QString cafe = QStringLiteral("Cafe\u0301");
const QString resume = QStringLiteral("Re\u0301sume\u0301.txt");

// The finding the scan would record for the served item at `relative`.
RemoteFinding findingOf(const ManualAccessDestination& destination, const QString& relative) {
    // The item is read from the local disk at the moment of the call, not through the server. A
    // test makes a finding stale by writing to the file after this call, so the order of write and
    // findingOf matters.
    const QFileInfo info(destination.at(relative));
    RemoteFinding finding;
    finding.relativePath = relative;
    finding.isDirectory = info.isDir();
    if (!finding.isDirectory) {
        finding.size = info.size();
        // The time is cut to whole seconds. For a folder, both size and time keep their defaults.
        finding.modifiedAt =
            Date::fromSecondsSince1970(double(info.lastModified().toSecsSinceEpoch()));
    }
    return finding;
}

// Builds the expected text through the same function the application uses, so a change of wording
// does not break the tests. The protocol is fixed to SFTP although the table also runs against
// FTP, so the comparison also requires both protocols to give the same text for this error.
QString changedMessage(const QString& path) {
    return userFacingErrorMessage(std::make_exception_ptr(RemoteMutationError(
                                      RemoteMutationError::Case::changedAfterAnalysis, path)),
                                  RemoteProtocol::sftp, OperationContext::transfer,
                                  AppLanguage::english);
}

using testing::Server;

// Each test body runs once per server. A test writes files through the destination, records
// findings from them, runs one housekeeping call, then compares the reported outcome with what is
// really on disk.
class RemoteHousekeepingLive : public ::testing::TestWithParam<Server> {
protected:
    void SetUp() override {
        m_destination = testing::serverDestinationForThisTest(GetParam());
        // The skip has to happen here: without a destination the test bodies would dereference a
        // null pointer.
        if (!m_destination)
            GTEST_SKIP() << "needs scripts/with-ftp-servers and scripts/with-sshd";
    }

    // The handover comes after the test has written its files and before the transport is created,
    // so files a run should see must be written first. The transport is a local that has to
    // outlive the wait.
    HousekeepingOutcome normalize(std::vector<RemoteFinding> findings) {
        m_destination->handOver();
        auto transport = m_destination->transport();
        return testing::waitFor(
            transport->normalizeNames({std::move(findings),
                                       m_destination->profile(),
                                       CredentialSource::known(m_destination->password()),
                                       AppLanguage::english,
                                       {}}));
    }
    // Without a password argument the destination's own is used; passing one lets a test provoke a
    // failed login. Such a failure reaches the caller as an exception, not as an entry in the
    // outcome.
    HousekeepingOutcome removeLeftovers(std::vector<RemoteFinding> findings,
                                        std::optional<QString> password = std::nullopt) {
        m_destination->handOver();
        auto transport = m_destination->transport();
        return testing::waitFor(transport->removeInterruptedUploads(
            {std::move(findings),
             m_destination->profile(),
             CredentialSource::known(password.value_or(m_destination->password())),
             AppLanguage::english,
             {}}));
    }

    std::unique_ptr<ManualAccessDestination> m_destination;
};

TEST_P(RemoteHousekeepingLive, AFolderAndTheFileInItAreRenamedContentFirst) {
    m_destination->write(cafe + u'/' + resume, "cv");
    // The folder is deliberately listed before its file, while the outcome must name the file
    // first. Were the folder renamed first, the file's recorded path would no longer exist when
    // its turn came.
    const std::vector<RemoteFinding> findings = {findingOf(*m_destination, cafe),
                                                 findingOf(*m_destination, cafe + u'/' + resume)};
    const HousekeepingOutcome outcome = normalize(findings);
    // Handled paths keep the spelling of the findings, so they can be matched to the input; only
    // the tree on disk shows the NFC names.
    EXPECT_EQ(outcome.handledPaths, (QStringList{cafe + u'/' + resume, cafe}));
    EXPECT_TRUE(outcome.failures.isEmpty());
    EXPECT_EQ(m_destination->tree(),
              (QStringList{unicode::nfc(cafe), unicode::nfc(cafe) + u'/' + unicode::nfc(resume)}));
}

TEST_P(RemoteHousekeepingLive, AFindingThatChangedIsReportedAndLeftAlone) {
    const QString grown = QStringLiteral("e\u0301te\u0301.txt");
    // In a folder of its own: both spellings side by side make the folder's listing fail.
    const QString twin = QStringLiteral("other/no\u0308el.txt");
    m_destination->write(grown, "abc");
    m_destination->write(twin, "decomposed");
    // Recorded at 3 bytes; the next write makes the file 4 bytes, so the finding no longer
    // describes what is served.
    const RemoteFinding grownFinding = findingOf(*m_destination, grown);
    m_destination->write(grown, "abcd");
    // The precomposed name is taken meanwhile.
    const RemoteFinding twinFinding = findingOf(*m_destination, twin);
    // This finding still matches its file, but its target name now belongs to another one. The
    // test needs a file system that keeps both spellings as separate names, since the contents of
    // both are compared below.
    m_destination->write(unicode::nfc(twin), "precomposed");

    const HousekeepingOutcome outcome = normalize({grownFinding, twinFinding});
    EXPECT_TRUE(outcome.handledPaths.isEmpty());
    // Failures are keyed by the NFC path, unlike handled paths, while the message itself carries
    // the original spelling.
    EXPECT_EQ(outcome.failures.value(unicode::nfc(grown)), changedMessage(grown));
    // Only the presence of a failure is checked for the twin, not its wording.
    EXPECT_TRUE(outcome.failures.contains(unicode::nfc(twin)));
    EXPECT_EQ(m_destination->content(grown), "abcd");
    // Different contents prove that neither file was overwritten by the other; checking existence
    // alone would miss that.
    EXPECT_EQ(m_destination->content(twin), "decomposed");
    EXPECT_EQ(m_destination->content(unicode::nfc(twin)), "precomposed");
}

TEST_P(RemoteHousekeepingLive, OnlyLeftoverUploadsAreDeleted) {
    const QString leftover =
        QStringLiteral("docs/page.html.vistrel-temp-0f8fad5b-d9cb-469f-a165-70867728950e");
    // A folder whose name has the same pattern as an interrupted upload. It must survive, so the
    // name alone is not enough for deletion.
    const QString folderLikeOne =
        QStringLiteral("x.vistrel-temp-1f8fad5b-d9cb-469f-a165-70867728950e");
    m_destination->write(leftover, "partial");
    m_destination->makeFolder(folderLikeOne);
    m_destination->write(QStringLiteral("docs/page.html"), "page");
    const HousekeepingOutcome outcome = removeLeftovers(
        {findingOf(*m_destination, leftover), findingOf(*m_destination, folderLikeOne),
         findingOf(*m_destination, QStringLiteral("docs/page.html"))});
    EXPECT_EQ(outcome.handledPaths, QStringList{leftover});
    // The folder and the ordinary page are passed over silently: they count neither as handled nor
    // as failed.
    EXPECT_TRUE(outcome.failures.isEmpty());
    EXPECT_EQ(
        m_destination->tree(),
        (QStringList{QStringLiteral("docs"), QStringLiteral("docs/page.html"), folderLikeOne}));
}

TEST_P(RemoteHousekeepingLive, AnEmptyListStillLogsIn) {
    EXPECT_EQ(removeLeftovers({}), HousekeepingOutcome{});
    // The first call would also pass if an empty list returned early without connecting. The wrong
    // password shows that a login really takes place even when there is nothing to delete.
    EXPECT_ANY_THROW(removeLeftovers({}, QStringLiteral("wrong password")));
}

INSTANTIATE_TEST_SUITE_P(Servers, RemoteHousekeepingLive,
                         ::testing::Values(Server::ftp, Server::sftp),
                         [](const ::testing::TestParamInfo<Server>& info) {
                             // Replaces the numeric suffix of the test names, giving for example
                             // Servers/RemoteHousekeepingLive.AnEmptyListStillLogsIn/ftp. Suffixes
                             // must be unique within the suite.
                             return std::string(info.param == Server::ftp ? "ftp" : "sftp");
                         });

// The faults only a scripted server shows.
class FTPHousekeepingFaults : public ::testing::Test {
protected:
    void SetUp() override {
        if (!qEnvironmentVariableIsSet("VISTREL_FTP_PORT"))
            GTEST_SKIP() << "needs scripts/with-ftp-servers";
        m_servers = testing::FTPServers::fromEnvironment();
    }
    // Files of those names in the server's folder, and the findings a scan would record.
    static std::vector<RemoteFinding> filesFound(const testing::FaultFTPServer& server,
                                                 const QStringList& names) {
        std::vector<RemoteFinding> findings;
        for (const QString& name : names) {
            testing::writeFile(server.root() + u'/' + name, "x");
            const QFileInfo info(server.root() + u'/' + name);
            // Filled by position, so the values must follow the field order of RemoteFinding:
            // path, folder flag, size, time. Each file holds one byte, so the size is 1.
            findings.push_back(RemoteFinding{
                name, false, info.size(),
                Date::fromSecondsSince1970(double(info.lastModified().toSecsSinceEpoch()))});
        }
        return findings;
    }
    // Every call builds its own service, which stays alive until the wait is over.
    HousekeepingOutcome normalize(const testing::FaultFTPServer& server,
                                  std::vector<RemoteFinding> findings) {
        FTPService::Configuration configuration;
        configuration.connection = m_servers.trustingTheTestCA();
        FTPService service(std::move(configuration));
        return testing::waitFor(service.normalizeNames({std::move(findings),
                                                        server.profile(),
                                                        CredentialSource::known(m_servers.password),
                                                        AppLanguage::english,
                                                        {}}));
    }

    testing::FTPServers m_servers;
};

TEST_F(FTPHousekeepingFaults, ARefusedRNFRFailsThatFindingOnly) {
    // In rename order: the refused one comes first, so the other shows the run going on.
    const QString refused = QStringLiteral("a\u0301.txt");
    const QString renamed = QStringLiteral("e\u0301.txt");
    testing::FaultFTPServer server(m_servers, {QStringLiteral("--refuse-rnfr"), refused});
    // The findings are handed over in reverse of the rename order, so the run has to sort them
    // itself.
    const HousekeepingOutcome outcome = normalize(server, filesFound(server, {renamed, refused}));

    EXPECT_EQ(server.waitForFault(QStringLiteral("rnfr-refused")), QStringList{u'/' + refused});
    EXPECT_EQ(outcome.handledPaths, QStringList{renamed});
    ASSERT_EQ(outcome.failures.keys(), QStringList{unicode::nfc(refused)});
    const QString commandFailed = userFacingErrorMessage(
        std::make_exception_ptr(FTPConnectionError::commandFailed(21, QString())),
        RemoteProtocol::ftp, OperationContext::transfer, AppLanguage::english);
    EXPECT_EQ(outcome.failures.value(unicode::nfc(refused)), commandFailed);
    EXPECT_TRUE(QFile::exists(server.root() + u'/' + refused));
    EXPECT_TRUE(QFile::exists(server.root() + u'/' + unicode::nfc(renamed)));
    EXPECT_FALSE(QFile::exists(server.root() + u'/' + renamed));
    // An FTP rename is a pair of commands, RNFR then RNTO. Two findings give two RNFR, and the
    // refused one never reaches RNTO; a retry would raise the first count to 3.
    EXPECT_EQ(server.count(QStringLiteral("RNFR")), 2);
    EXPECT_EQ(server.count(QStringLiteral("RNTO")), 1);
}

TEST_F(FTPHousekeepingFaults, AConnectionLostAtTheThirdFindingEndsTheRun) {
    // Each finding is checked against a fresh listing: the third listing cuts the connection,
    // and so does every later one, should the client try again.
    testing::FaultFTPServer server(
        m_servers, {QStringLiteral("--fail-mlsd"),
                    QStringLiteral("3=drop-control,4=drop-control,5=drop-control")});
    const QStringList names{QStringLiteral("a\u0301.txt"), QStringLiteral("e\u0301.txt"),
                            QStringLiteral("i\u0301.txt")};
    const std::vector<RemoteFinding> findings = filesFound(server, names);
    // A lost connection is thrown for the whole run, in contrast to a refused rename, which
    // becomes one entry in the outcome's failures. The caller therefore gets no list of what was
    // done before the cut.
    const std::exception_ptr failure = testing::failureOf([&] { normalize(server, findings); });
    const auto* lost = testing::expectCause<FTPConnectionError>(failure);
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->errorCase(), FTPConnectionError::Case::commandFailed);
    // libcurl's failed receive: the control connection closed without a reply.
    EXPECT_EQ(lost->code(), 56);
    EXPECT_EQ(server.waitForFault(QStringLiteral("mlsd-failed")).value(0),
              QStringLiteral("3=drop-control"));
    // With one listing per finding, the first two files were checked and renamed before the third
    // listing failed. Their new names stay on disk; nothing is rolled back.
    EXPECT_TRUE(QFile::exists(server.root() + u'/' + unicode::nfc(names[0])));
    EXPECT_TRUE(QFile::exists(server.root() + u'/' + unicode::nfc(names[1])));
    EXPECT_TRUE(QFile::exists(server.root() + u'/' + names[2]));
}

class SFTPHousekeepingFaults : public ::testing::Test {
protected:
    HousekeepingOutcome normalize(testing::FaultServer& server,
                                  std::vector<RemoteFinding> findings) {
        const SyncProfile profile = server.profile(true);
        SFTPService service(m_workers, std::make_shared<SystemClock>());
        return testing::waitFor(
            service.normalizeNames({std::move(findings),
                                    profile,
                                    CredentialSource::known(QStringLiteral("secret")),
                                    AppLanguage::english,
                                    {}}));
    }
    // The file must already be written: for a missing one QFileInfo reports size 0, and the
    // finding would match nothing on the server.
    static RemoteFinding fileFinding(const QString& root, const QString& name) {
        const QFileInfo info(root + u'/' + name);
        return RemoteFinding{
            name, false, info.size(),
            Date::fromSecondsSince1970(double(info.lastModified().toSecsSinceEpoch()))};
    }

    // One pool shared by the services a test creates; the fixture holds it, so it outlasts each of
    // them.
    std::shared_ptr<WorkerPool> m_workers = std::make_shared<WorkerPool>();
};

TEST_F(SFTPHousekeepingFaults, ARefusedPlainRenameIsDoneThroughTheExtension) {
    testing::FaultServer server({QStringLiteral("--refuse-plain-rename")});
    const QString name = QStringLiteral("re\u0301sume\u0301.txt");
    server.write(name, "cv");
    const HousekeepingOutcome outcome = normalize(server, {fileFinding(server.root(), name)});
    // The single recorded refusal proves that the plain rename was tried first and not repeated.
    // The finding still counts as handled, because the name did change by the other route.
    EXPECT_EQ(server.waitForFault(QStringLiteral("plain-rename-refused")).size(), 1);
    EXPECT_EQ(outcome.handledPaths, QStringList{name});
    EXPECT_TRUE(QFile::exists(server.root() + u'/' + unicode::nfc(name)));
    EXPECT_FALSE(QFile::exists(server.root() + u'/' + name));
}

TEST_F(SFTPHousekeepingFaults, AConnectionLostAtTheThirdFindingEndsTheRun) {
    // Here the cut is counted in renames, not listings: two go through, and the third file keeps
    // its old name.
    testing::FaultServer server({QStringLiteral("--cut-after-renames"), QStringLiteral("2")});
    std::vector<RemoteFinding> findings;
    for (const QString& name : {QStringLiteral("a\u0301.txt"), QStringLiteral("e\u0301.txt"),
                                QStringLiteral("i\u0301.txt")}) {
        server.write(name, "x");
        findings.push_back(fileFinding(server.root(), name));
    }
    const std::exception_ptr failure = testing::failureOf([&] { normalize(server, findings); });
    const auto* lost = testing::expectCause<SFTPError>(failure);
    ASSERT_NE(lost, nullptr);
    // The error must say that the connection was lost, and it must end the run rather than be
    // noted as a failure of the third file.
    EXPECT_EQ(lost->errorCase(), SFTPError::Case::connectionLost);
    EXPECT_EQ(server.waitForFault(QStringLiteral("cut")).size(), 1);
    EXPECT_TRUE(QFile::exists(server.root() + QStringLiteral("/i\u0301.txt")));
}

} // namespace
} // namespace vistrel
