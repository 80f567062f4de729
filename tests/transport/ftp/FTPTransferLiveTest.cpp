// The FTP destination's change application against the fault server (whose log shows every
// command) and ProFTPD in its three modes; run under scripts/with-ftp-servers.

#include "core/Sha256.h"
#include "core/WorkerPool.h"
#include "manual/ManualListing.h"
#include "manual/ManualTransferService.h"
#include "model/DestinationTransportFactory.h"
#include "model/ErrorChain.h"
#include "model/ErrorMessages.h"
#include "model/ManualTransferError.h"
#include "model/ManualTransferFailureMessage.h"
#include "model/RemoteMutationGuard.h"
#include "model/TransferIntegrityError.h"
#include "support/FailureOf.h"
#include "support/FakeClock.h"
#include "support/ManualRunOnServer.h"
#include "support/TemporaryUploads.h"
#include "support/UploadsInTurn.h"
#include "support/WaitFor.h"
#include "transport/common/RemoteNameError.h"
#include "transport/common/TemporaryUploadName.h"
#include "transport/ftp/FTPConnectionError.h"
#include "transport/ftp/FTPDeployment.h"
#include "transport/ftp/FTPLiveSupport.h"
#include "transport/ftp/FTPRemoteCommands.h"
#include "transport/ftp/FTPService.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::Deployment;
using testing::FaultFTPServer;
using testing::FTPServers;
using testing::message;
using testing::noProtection;
using testing::readFile;
using testing::writeFile;

// libcurl's codes for a server that closes its connections without a reply and accepts no
// more: a refused connection, a failed send or receive, an empty reply.
constexpr int ftpServerGone[] = {7, 52, 55, 56};

class FTPTransferFaultTest : public ::testing::Test {
protected:
    std::unique_ptr<Deployment> deploymentTo(const FaultFTPServer& server) {
        return std::make_unique<Deployment>(server.root(), server.profile(), m_servers);
    }
    static QStringList commands(const FaultFTPServer& server, const QString& verb) {
        QStringList found;
        for (const QString& line : server.log())
            if (line.section(u' ', 0, 0) == verb)
                found.push_back(line.section(u' ', 1));
        return found;
    }
    // The check before each rename in `folder` reads a listing asked for after that file's
    // read-back: in the server's log (one loop serves every connection, so it is in the order
    // commands came), the last MLSD of the folder before each RNFR comes after the RETR of the
    // same temporary name. Returns how many renames there were.
    static int expectEachRenameListedAfterItsReadBack(const FaultFTPServer& server,
                                                      const QString& folder) {
        const QStringList log = server.log();
        int renames = 0;
        for (qsizetype rename = 0; rename < log.size(); ++rename) {
            if (log[rename].section(u' ', 0, 0) != u"RNFR")
                continue;
            ++renames;
            const QString temporary = log[rename].section(u' ', 1);
            const qsizetype readBack = log.lastIndexOf(QStringLiteral("RETR ") + temporary, rename);
            const qsizetype listing = log.lastIndexOf(QStringLiteral("MLSD ") + folder, rename);
            EXPECT_GE(readBack, 0) << temporary.toStdString();
            EXPECT_GT(listing, readBack) << temporary.toStdString();
        }
        return renames;
    }

    FTPServers m_servers = FTPServers::fromEnvironment();
};

TEST_F(FTPTransferFaultTest, RefusedPlansAndChangesWithoutASourceSayWhyAndReachNoServer) {
    FaultFTPServer server(m_servers, {});
    auto deployment = deploymentTo(server);
    const ProtectionPolicy guarded(std::vector<ProtectionRule>{ProtectionRule{
        QStringLiteral("wp"), QStringLiteral("wp"), ProtectionCategory::security,
        ProtectionRuleKind::exactFile, QStringLiteral("wp-config.php"), true, std::nullopt}});
    try {
        testing::waitFor(deployment->apply(
            {deployment->addition(QStringLiteral("wp-config.php"), "secret")}, guarded));
        ADD_FAILURE() << "a protected path was accepted";
    } catch (const ManualTransferError& error) {
        EXPECT_EQ(error.errorCase(), ManualTransferError::Case::protectedPath);
        EXPECT_EQ(message(error), QStringLiteral("« wp-config.php » est protégé. Vérifiez les "
                                                 "protections du profil avant de réessayer."));
    }
    SyncChange conflicted = deployment->addition(QStringLiteral("a.txt"), "a");
    conflicted.remoteConflict = RemoteConflict::modifiedSinceLastTransfer;
    EXPECT_THROW(testing::waitFor(deployment->apply({conflicted})), RemoteMutationError);
    EXPECT_TRUE(deployment->events.isEmpty());

    SyncChange sourceless{QStringLiteral("b.txt"), ChangeAction::add};
    sourceless.isSelected = true;
    const TransferOutcome outcome = testing::waitFor(deployment->apply({sourceless}));
    const QString cannotVerify = message(
        RemoteMutationError(RemoteMutationError::Case::cannotVerify, QStringLiteral("b.txt")));
    EXPECT_EQ(cannotVerify, QStringLiteral("L’état de « b.txt » ne peut pas être vérifié de façon "
                                           "fiable. L’opération a été bloquée. Relancez "
                                           "l’analyse."));
    EXPECT_EQ(outcome.failures.value(QStringLiteral("b.txt")), cannotVerify);
    EXPECT_EQ(deployment->events, QStringList{QStringLiteral("failed b.txt: ") + cannotVerify});
    EXPECT_EQ(server.count(QStringLiteral("CONNECT")), 0);
}

TEST_F(FTPTransferFaultTest, AByteFlippedOnEveryUploadIsRetriedThenWithholdsDeletions) {
    const QString page = QStringLiteral("page.html");
    const QByteArray old = "the old content";
    // One attempt on its own, the copy corrupted where it is stored or on its way back: the
    // digest read back is what fails it, and the file in place stays.
    for (const QString& flag :
         {QStringLiteral("--flip-byte-on-stor"), QStringLiteral("--flip-byte-on-retr")}) {
        SCOPED_TRACE(flag.toStdString());
        FaultFTPServer server(m_servers, {flag});
        auto deployment = deploymentTo(server);
        deployment->modification(page, old, "the new content");
        FTPConnection connection(server.profile(), m_servers.password,
                                 m_servers.trustingTheTestCA());
        const std::exception_ptr failure = testing::failureOf([&] {
            testing::waitFor(ftpCommands::replaceThroughTemporaryName(
                connection, deployment->source(page),
                FaultFTPServer::remotePath(temporaryUploadName(page)),
                FaultFTPServer::remotePath(page), page, Sha256::hex("the new content"),
                testing::snapshotOf(page, old), {}, {}, {}));
        });
        const QStringList flipped = server.waitForFault(QStringLiteral("flipped"));
        ASSERT_EQ(flipped.size(), 1) << flipped.join(u", ").toStdString();
        EXPECT_TRUE(flipped.front().startsWith(flag.section(u'-', -1).toUpper() +
                                               QStringLiteral(" /page.html.vistrel-temp-")))
            << flipped.front().toStdString();
        const auto* corrupted = testing::expectCause<TransferIntegrityError>(failure);
        ASSERT_NE(corrupted, nullptr);
        EXPECT_EQ(corrupted->errorCase(), TransferIntegrityError::Case::hashMismatch);
        EXPECT_EQ(corrupted->relativePath(), page);
        EXPECT_EQ(readFile(deployment->destination(page)).toStdString(), old.toStdString());
        EXPECT_EQ(QDir(server.root()).entryList(QDir::Files), QStringList{page});
    }

    // A run tries it three times, each copy under a name of its own, then withholds the
    // deletions.
    FaultFTPServer server(m_servers, {QStringLiteral("--flip-byte-on-stor")});
    auto deployment = deploymentTo(server);
    const TransferOutcome outcome = testing::waitFor(
        deployment->apply({deployment->modification(page, old, "the new content"),
                           deployment->deletion(QStringLiteral("gone.txt"), "gone")}));

    const QString mismatch =
        message(TransferIntegrityError(TransferIntegrityError::Case::hashMismatch, page));
    EXPECT_EQ(
        deployment->eventsOf(page).join(u'\n').toStdString(),
        (QStringList{QStringLiteral("started page.html 1"), QStringLiteral("retrying page.html 2"),
                     QStringLiteral("started page.html 2"), QStringLiteral("retrying page.html 3"),
                     QStringLiteral("started page.html 3"),
                     QStringLiteral("failed page.html: ") + mismatch})
            .join(u'\n')
            .toStdString());
    EXPECT_EQ(deployment->clock().pauses(), (std::vector<double>{0.4, 0.9}));
    const QString skipped = QStringLiteral("Suppression ignorée car un envoi précédent a échoué.");
    EXPECT_EQ(deployment->eventsOf(QStringLiteral("gone.txt")).join(u'\n').toStdString(),
              "failed gone.txt: " + skipped.toStdString());
    EXPECT_EQ(outcome.failures.value(QStringLiteral("gone.txt")).toStdString(),
              skipped.toStdString());
    EXPECT_TRUE(outcome.transferredPaths.isEmpty());

    const QStringList stored = commands(server, QStringLiteral("STOR"));
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(QSet<QString>(stored.begin(), stored.end()).size(), 3) << "a name per attempt";
    for (const QString& name : stored)
        EXPECT_TRUE(name.startsWith(QStringLiteral("/page.html.vistrel-temp-")));
    // Each copy was corrupted once stored, and its read-back is what failed it.
    QStringList flipped;
    for (const QString& name : stored)
        flipped << QStringLiteral("STOR ") + name;
    EXPECT_EQ(server.waitForFault(QStringLiteral("flipped")), flipped);
    EXPECT_EQ(commands(server, QStringLiteral("DELE")), stored) << "only the temporary files";
    EXPECT_EQ(readFile(deployment->destination(page)).toStdString(), old.toStdString());
    EXPECT_EQ(QDir(server.root()).entryList(QDir::Files),
              (QStringList{QStringLiteral("gone.txt"), page}));
}

// A server that answers the read-back with the file and then bytes without end: the read stops
// at the size uploaded and the copy fails as one that does not match, each attempt, with
// nothing replaced or left behind.
TEST_F(FTPTransferFaultTest, AReadBackThatNeverEndsStopsAtTheUploadedSizeAsAMismatch) {
    FaultFTPServer server(m_servers, {QStringLiteral("--endless-retr"), QStringLiteral("1")});
    auto deployment = deploymentTo(server);
    const QByteArray page = testing::randomBytes(300'000);
    const TransferOutcome outcome = testing::waitFor(
        deployment->apply({deployment->addition(QStringLiteral("page.html"), page),
                           deployment->deletion(QStringLiteral("gone.txt"), "gone")}));

    const QString mismatch = message(TransferIntegrityError(
        TransferIntegrityError::Case::hashMismatch, QStringLiteral("page.html")));
    EXPECT_EQ(deployment->eventsOf(QStringLiteral("page.html")).last(),
              QStringLiteral("failed page.html: ") + mismatch);
    EXPECT_TRUE(outcome.failures.contains(QStringLiteral("gone.txt")));
    EXPECT_TRUE(outcome.transferredPaths.isEmpty());
    const QStringList stored = commands(server, QStringLiteral("STOR"));
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(server.waitForFault(QStringLiteral("endless-retr")), stored)
        << "every read-back met the endless stream";
    EXPECT_EQ(commands(server, QStringLiteral("DELE")), stored);
    EXPECT_EQ(QDir(server.root()).entryList(QDir::Files), QStringList{QStringLiteral("gone.txt")});
}

TEST_F(FTPTransferFaultTest, ARefusedDataConnectionIsRetriedNotTakenForALostServer) {
    FaultFTPServer server(m_servers,
                          {QStringLiteral("--refuse-data-on-stor"), QStringLiteral("1")});
    auto deployment = deploymentTo(server);
    const TransferOutcome outcome = testing::waitFor(
        deployment->apply({deployment->addition(QStringLiteral("a/b/c.txt"), "abc")}));
    const QStringList refused = server.waitForFault(QStringLiteral("data-refused"));
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused.front().startsWith(QStringLiteral("STOR /a/b/c.txt.vistrel-temp-")))
        << refused.front().toStdString();
    EXPECT_EQ(outcome.transferredPaths, QStringList{QStringLiteral("a/b/c.txt")});
    EXPECT_FALSE(outcome.interruptionMessage);
    EXPECT_EQ(
        deployment->events,
        (QStringList{QStringLiteral("started a/b/c.txt 1"), QStringLiteral("retrying a/b/c.txt 2"),
                     QStringLiteral("started a/b/c.txt 2"), QStringLiteral("transferred a/b/c.txt"),
                     QStringLiteral("succeeded a/b/c.txt")}));
    EXPECT_EQ(readFile(deployment->destination(QStringLiteral("a/b/c.txt"))), "abc");
    ASSERT_TRUE(outcome.placed.contains(QStringLiteral("a/b/c.txt")));
    EXPECT_EQ(outcome.placed.value(QStringLiteral("a/b/c.txt")).size, 3);
}

TEST_F(FTPTransferFaultTest, AFileChangedOnTheServerSinceTheAnalysisIsLeftAlone) {
    FaultFTPServer server(m_servers, {});
    auto deployment = deploymentTo(server);
    SyncChange change =
        deployment->modification(QStringLiteral("page.html"), "as analysed", "the new page");
    writeFile(deployment->destination(QStringLiteral("page.html")), "edited on the server");
    const TransferOutcome outcome = testing::waitFor(deployment->apply({change}));

    const QString changed = message(RemoteMutationError(
        RemoteMutationError::Case::changedAfterAnalysis, QStringLiteral("page.html")));
    EXPECT_EQ(deployment->events, (QStringList{QStringLiteral("started page.html 1"),
                                               QStringLiteral("failed page.html: ") + changed}));
    EXPECT_EQ(server.count(QStringLiteral("STOR")), 0);
    EXPECT_EQ(readFile(deployment->destination(QStringLiteral("page.html"))),
              "edited on the server");
    EXPECT_FALSE(outcome.interruptionMessage);
}

// Once a check has listed the folder, the checks after it ask for the one name: a file found
// there that the analysis did not see stops its upload before a byte is stored, and one found
// as analysed is read for its digest. The listing before each rename stays.
TEST_F(FTPTransferFaultTest, LaterChecksInAListedFolderAskForTheOneName) {
    FaultFTPServer server(m_servers, {});
    auto deployment = deploymentTo(server);
    std::vector<SyncChange> plan;
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"})
        plan.push_back(deployment->addition(QString::fromUtf8(name), name));
    plan.push_back(deployment->modification(QStringLiteral("e.txt"), "as analysed", "new e"));
    writeFile(deployment->destination(QStringLiteral("d.txt")), "placed since the analysis");
    const TransferOutcome outcome = testing::waitFor(deployment->apply(plan));

    const QString changed = message(RemoteMutationError(
        RemoteMutationError::Case::changedAfterAnalysis, QStringLiteral("d.txt")));
    EXPECT_EQ(outcome.transferredPaths,
              (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt"),
                           QStringLiteral("c.txt"), QStringLiteral("e.txt")}));
    EXPECT_EQ(outcome.failures.value(QStringLiteral("d.txt")), changed);
    EXPECT_EQ(readFile(deployment->destination(QStringLiteral("d.txt"))),
              "placed since the analysis");
    EXPECT_EQ(readFile(deployment->destination(QStringLiteral("e.txt"))), "new e");
    // The first three may start before any check has listed the folder, or after.
    const QStringList asked = commands(server, QStringLiteral("MLST"));
    EXPECT_TRUE(asked.contains(QStringLiteral("/d.txt")) &&
                asked.contains(QStringLiteral("/e.txt")))
        << asked.join(u' ').toStdString();
    EXPECT_TRUE(
        commands(server, QStringLiteral("STOR")).filter(QStringLiteral("/d.txt")).isEmpty());
    // A listing for each check that did not ask for the name, d.txt's, which looks for a folder
    // of empty folders in the way before it gives up, and one to four before the 4 renames: the
    // uploads that end while others are under way share one.
    const qsizetype beforeRenames =
        commands(server, QStringLiteral("MLSD")).size() - (5 - asked.size()) - 1;
    EXPECT_GE(beforeRenames, 1);
    EXPECT_LE(beforeRenames, 4);
    EXPECT_EQ(expectEachRenameListedAfterItsReadBack(server, QStringLiteral("/")), 4);
}

// Uploads into one folder that end while others are under way wait for one listing of the
// folder, asked for once all their read-backs have ended, and are renamed after it: each
// upload still has its own check against the analysis there (a name placed since in another
// Unicode form is refused, nothing replaced, its temporary file deleted), a copy that fails its
// read-back fails alone, and the deletions wait.
TEST_F(FTPTransferFaultTest, UploadsIntoOneFolderShareTheListingBeforeTheirRenames) {
    // One connection at once: each upload waits for its rename while the next one has the
    // connection, so the listings are shared whatever the timing.
    FaultFTPServer server(m_servers,
                          {QStringLiteral("--max-connections"), QStringLiteral("1"),
                           QStringLiteral("--flip-byte-on-stor-of"), QStringLiteral("c.txt")});
    auto deployment = deploymentTo(server);
    const QString composed = QStringLiteral("d/a\u00e9.txt");
    const QString twin = QStringLiteral("d/ae\u0301.txt");
    std::vector<SyncChange> plan{deployment->addition(composed, "a")};
    QStringList placed;
    for (const char* name : {"b", "c", "e", "f", "g", "h"}) {
        const QString path = QStringLiteral("d/%1.txt").arg(QString::fromUtf8(name));
        plan.push_back(deployment->addition(path, path.toUtf8()));
        if (path != u"d/c.txt")
            placed.push_back(path);
    }
    plan.push_back(deployment->deletion(QStringLiteral("gone.txt"), "gone"));
    // Another program stores the twin once the upload it would stand beside is stored.
    deployment->onStored = [&](const QString& temporary) {
        if (temporary.startsWith(FaultFTPServer::remotePath(composed)))
            writeFile(deployment->destination(twin), "placed on the server");
    };
    const TransferOutcome outcome = testing::waitFor(deployment->apply(plan));

    EXPECT_EQ(outcome.transferredPaths, placed);
    for (const QString& path : placed)
        EXPECT_EQ(readFile(deployment->destination(path)), path.toUtf8()) << path.toStdString();
    const QString changed =
        message(RemoteMutationError(RemoteMutationError::Case::changedAfterAnalysis, composed));
    EXPECT_EQ(deployment->eventsOf(composed),
              (QStringList{QStringLiteral("started %1 1").arg(composed),
                           QStringLiteral("failed %1: %2").arg(composed, changed)}));
    EXPECT_EQ(outcome.failures.value(QStringLiteral("d/c.txt")),
              message(TransferIntegrityError(TransferIntegrityError::Case::hashMismatch,
                                             QStringLiteral("d/c.txt"))));
    const QStringList flipped = server.waitForFault(QStringLiteral("flipped"));
    EXPECT_EQ(flipped.size(), 3) << flipped.join(u", ").toStdString();
    for (const QString& fault : flipped)
        EXPECT_TRUE(fault.startsWith(QStringLiteral("STOR /d/c.txt.vistrel-temp-")))
            << fault.toStdString();
    EXPECT_EQ(outcome.failures.value(QStringLiteral("gone.txt")),
              QStringLiteral("Suppression ignorée car un envoi précédent a échoué."));
    EXPECT_TRUE(QFile::exists(deployment->destination(QStringLiteral("gone.txt"))));
    QStringList expectedNames;
    for (const QString& path : placed + QStringList{twin})
        expectedNames.push_back(path.mid(2));
    expectedNames.sort();
    QStringList names = QDir(server.root() + QStringLiteral("/d"))
                            .entryList(QDir::Files | QDir::Hidden, QDir::Name);
    names.sort();
    EXPECT_EQ(names, expectedNames) << "no second spelling, no temporary file";

    // The twin's upload was read back and refused at the check before its rename.
    const QStringList stored = commands(server, QStringLiteral("STOR"));
    const QStringList twinStored =
        stored.filter(FaultFTPServer::remotePath(composed) + QStringLiteral(".vistrel-temp-"));
    ASSERT_EQ(twinStored.size(), 1);
    EXPECT_TRUE(commands(server, QStringLiteral("RETR")).contains(twinStored.front()));
    EXPECT_TRUE(commands(server, QStringLiteral("DELE")).contains(twinStored.front()));
    EXPECT_FALSE(commands(server, QStringLiteral("RNFR")).contains(twinStored.front()));
    // The run made the folder, so every listing of it is one before renames, and fewer than the
    // six files that reached their rename's check.
    EXPECT_EQ(expectEachRenameListedAfterItsReadBack(server, QStringLiteral("/d")), 5);
    EXPECT_LT(commands(server, QStringLiteral("MLSD")).count(QStringLiteral("/d")), 6);
}

// Files selected one by one are one upload each. The run lists their folder once; each upload
// asks for its one name, and the listing before its rename stays: a name stored in another
// Unicode form after the run's listing is refused there, before anything is placed.
TEST_F(FTPTransferFaultTest,
       FilesSelectedOneByOneListTheirFolderOnceAndKeepTheCheckBeforeTheRename) {
    FaultFTPServer server(m_servers, {});
    const SyncProfile profile = server.profile();
    ASSERT_TRUE(QDir(server.root()).mkpath(QStringLiteral("dest/sub")));
    const QString served = server.root() + QStringLiteral("/dest/sub/");
    writeFile(served + QStringLiteral("old.txt"), "old");
    QTemporaryDir local;
    QStringList selection;
    for (int i = 0; i < 12; ++i)
        selection << QStringLiteral("f%1.txt").arg(i, 2, 10, QChar(u'0'));
    selection << QStringLiteral("old.txt") << QStringLiteral("zo\u00e9.txt");
    for (const QString& name : selection)
        writeFile(local.filePath(name), name.toUtf8());

    FTPService service{{{}, m_servers.trustingTheTestCA(), nullptr}};
    WorkerPool pool(2);
    const DestinationTransportFactory transports{nullptr, nullptr, nullptr};
    ManualTransferService manual(pool, transports);
    testing::ManualRunRows rows;
    // Another program stores the twin once the run has listed the folder.
    rows.onSucceeded = [&](const QString& path) {
        if (path == QStringLiteral("f00.txt"))
            writeFile(served + QStringLiteral("zoe\u0301.txt"), "twin");
    };
    ManualTransferArguments arguments;
    arguments.paths = selection;
    arguments.destinationDirectory = QStringLiteral("dest/sub");
    arguments.localRoot = local.path();
    arguments.protection = ProtectionPolicy(std::vector<ProtectionRule>{});
    arguments.destinationProtocol = profile.connectionProtocol;
    arguments.fileConcurrency = 3;
    arguments.report = rows.handler();
    testing::runManualTransferOn(service, manual, profile, m_servers.password, arguments);

    EXPECT_EQ(rows.succeeded, selection.mid(0, 13));
    const auto changed = std::make_exception_ptr(RemoteMutationError(
        RemoteMutationError::Case::changedAfterAnalysis, QStringLiteral("dest/sub/zo\u00e9.txt")));
    EXPECT_EQ(rows.failed,
              (QMap<QString, QString>{{QStringLiteral("zo\u00e9.txt"),
                                       manualTransferFailureMessage(changed, AppLanguage::french,
                                                                    profile.connectionProtocol,
                                                                    OperationContext::transfer)}}));
    for (const QString& name : selection.mid(0, 13))
        EXPECT_EQ(readFile(served + name), name.toUtf8()) << name.toStdString();
    EXPECT_EQ(readFile(served + QStringLiteral("zoe\u0301.txt")), "twin");
    EXPECT_EQ(QDir(served).entryList(QDir::Files).size(), 14);
    // The twin's upload went as far as its read-back: the listing before the rename refused it.
    const QStringList stored = commands(server, QStringLiteral("STOR"));
    EXPECT_EQ(stored.filter(QStringLiteral("/dest/sub/zo\u00e9.txt.vistrel-temp-")).size(), 1);
    EXPECT_EQ(commands(server, QStringLiteral("RNFR")).size(), 13);
    // The run's one listing of the folder, then the one before each of the 14 renames; each
    // upload asked for its name twice (what it replaces, then the check before sending).
    EXPECT_EQ(commands(server, QStringLiteral("MLSD")).filter(QStringLiteral("/dest/sub")).size(),
              1 + 14);
    EXPECT_EQ(commands(server, QStringLiteral("MLST")).size(), 2 * 14);
}

// Files selected one by one go up several at once: the first three are held until all three
// are under way, then placed in the opposite order (the server's renames show it), while the
// rows hear each item's events together and in the selection's order; each file is still read
// back and checked by its folder's listing before its rename.
TEST_F(FTPTransferFaultTest, FilesSelectedOneByOneGoSeveralAtOnceAndReportInTheirOrder) {
    FaultFTPServer server(m_servers, {});
    const SyncProfile profile = server.profile();
    ASSERT_TRUE(QDir(server.root()).mkpath(QStringLiteral("dest")));
    QTemporaryDir local;
    QStringList selection;
    for (int i = 0; i < 6; ++i) {
        selection << QStringLiteral("f%1.txt").arg(i);
        writeFile(local.filePath(selection.back()), testing::randomBytes(50'000 + i));
    }
    FTPService service{{{}, m_servers.trustingTheTestCA(), nullptr}};
    WorkerPool pool(2);
    const DestinationTransportFactory transports{nullptr, nullptr, nullptr};
    ManualTransferService manual(pool, transports);
    std::vector<ManualTransferEvent> events;
    ManualTransferArguments arguments =
        testing::oneFileItems(selection, local.path(), profile.connectionProtocol, events);
    testing::UploadsInTurn turns({QStringLiteral("dest/f2.txt"), QStringLiteral("dest/f1.txt"),
                                  QStringLiteral("dest/f0.txt")});
    testing::runManualTransferOn(service, manual, profile, m_servers.password, arguments,
                                 [&](const ManualRemoteAccess& lent) { return turns.wrap(lent); });

    EXPECT_EQ(testing::itemsReportedTogether(events), selection);
    int succeeded = 0;
    for (const ManualTransferEvent& event : events) {
        EXPECT_FALSE(event.as<ManualTransferEvent::Failed>()) << event.id().toStdString();
        succeeded += event.as<ManualTransferEvent::Succeeded>() ? 1 : 0;
    }
    EXPECT_EQ(succeeded, 6);
    const QStringList renamed = commands(server, QStringLiteral("RNFR"));
    const auto renameOf = [&](const char* name) {
        const QString temporary =
            FaultFTPServer::remotePath(QStringLiteral("dest/") + QString::fromLatin1(name)) +
            QStringLiteral(".vistrel-temp-");
        for (qsizetype i = 0; i < renamed.size(); ++i)
            if (renamed[i].startsWith(temporary))
                return i;
        return qsizetype(-1);
    };
    EXPECT_GE(renameOf("f2.txt"), 0) << renamed.join(u' ').toStdString();
    EXPECT_LT(renameOf("f2.txt"), renameOf("f1.txt")) << renamed.join(u' ').toStdString();
    EXPECT_LT(renameOf("f1.txt"), renameOf("f0.txt")) << renamed.join(u' ').toStdString();
    for (const QString& name : selection)
        EXPECT_EQ(readFile(server.root() + QStringLiteral("/dest/") + name),
                  readFile(local.filePath(name)))
            << name.toStdString();
    EXPECT_EQ(expectEachRenameListedAfterItsReadBack(server, QStringLiteral("/dest")), 6);
    EXPECT_TRUE(testing::temporaryUploadsBelow(server.root()).isEmpty());
}

// A server lost while several files selected one by one are under way ends the run at the
// first item, in the selection's order, that met the loss: the items before it read as placed,
// it reads as the loss, and none after it is reported or started. (It, or one after it, may
// have been placed whole just before the loss; its row then reads as the loss, as it would if
// only the rename's reply was lost.)
TEST_F(FTPTransferFaultTest, ALostServerEndsAManualRunAtTheFirstItemThatMetIt) {
    FaultFTPServer server(m_servers,
                          {QStringLiteral("--drop-all-after-upload"), QStringLiteral("2")});
    const SyncProfile profile = server.profile();
    ASSERT_TRUE(QDir(server.root()).mkpath(QStringLiteral("dest")));
    QTemporaryDir local;
    QStringList selection;
    for (int i = 0; i < 8; ++i) {
        selection << QStringLiteral("f%1.txt").arg(i);
        writeFile(local.filePath(selection.back()), testing::randomBytes(200'000));
    }
    FTPService service{{{}, m_servers.trustingTheTestCA(), nullptr}};
    WorkerPool pool(2);
    const DestinationTransportFactory transports{nullptr, nullptr, nullptr};
    ManualTransferService manual(pool, transports);
    std::vector<ManualTransferEvent> events;
    ManualTransferArguments arguments =
        testing::oneFileItems(selection, local.path(), profile.connectionProtocol, events);
    std::exception_ptr failure;
    try {
        testing::runManualTransferOn(service, manual, profile, m_servers.password, arguments);
    } catch (...) {
        failure = std::current_exception();
    }

    EXPECT_EQ(server.waitForFault(QStringLiteral("dropped-all")),
              QStringList{QStringLiteral("after upload 2")});
    ASSERT_NE(failure, nullptr);
    const auto* lost = findInChain<FTPConnectionError>(failure);
    ASSERT_NE(lost, nullptr) << errorChainText(failure).toStdString();
    EXPECT_EQ(lost->errorCase(), FTPConnectionError::Case::commandFailed);
    EXPECT_TRUE(std::ranges::find(ftpServerGone, lost->code()) != std::end(ftpServerGone))
        << lost->code();
    EXPECT_TRUE(classifyTransportError(failure));

    testing::expectEndedAtTheItemThatMetIt(events, selection, failure, profile.connectionProtocol,
                                           local.path(), server.root());
    // Three under way, and one more may start when the first ends before the second is stored.
    EXPECT_LE(server.count(QStringLiteral("STOR")), 4);
}

TEST_F(FTPTransferFaultTest, ALostServerStopsTheRunAndSharesOneMessage) {
    FaultFTPServer server(m_servers,
                          {QStringLiteral("--drop-all-after-upload"), QStringLiteral("2")});
    auto deployment = deploymentTo(server);
    std::vector<SyncChange> plan;
    for (int index = 0; index < 6; ++index)
        plan.push_back(deployment->addition(QStringLiteral("f%1.txt").arg(index),
                                            testing::randomBytes(200'000)));
    plan.push_back(deployment->deletion(QStringLiteral("old.txt"), "old"));
    const TransferOutcome outcome = testing::waitFor(deployment->apply(plan));

    EXPECT_EQ(server.waitForFault(QStringLiteral("dropped-all")),
              QStringList{QStringLiteral("after upload 2")});
    ASSERT_TRUE(outcome.interruptionMessage);
    // What the server's loss reads as, as the first request to meet it found it: its
    // connection cut, or a new one refused.
    QStringList lost;
    for (int code : ftpServerGone)
        lost << message(FTPConnectionError::commandFailed(code, {}));
    EXPECT_TRUE(lost.contains(*outcome.interruptionMessage))
        << outcome.interruptionMessage->toStdString();
    EXPECT_FALSE(outcome.targetUnavailable);
    EXPECT_LE(server.count(QStringLiteral("STOR")), 4);
    EXPECT_TRUE(
        commands(server, QStringLiteral("DELE")).filter(QStringLiteral("old.txt")).isEmpty());
    int shared = 0;
    for (const SyncChange& change : plan) {
        const QStringList events = deployment->eventsOf(change.relativePath);
        if (events.value(0).startsWith(QStringLiteral("started")))
            continue;
        ++shared;
        EXPECT_EQ(events, QStringList{QStringLiteral("failed %1: %2")
                                          .arg(change.relativePath, *outcome.interruptionMessage)});
        EXPECT_EQ(outcome.failures.value(change.relativePath), *outcome.interruptionMessage);
    }
    // Three run at once, and one more may start when the first ends before the second is
    // stored: nothing starts after the loss, the deletion least of all.
    EXPECT_GE(shared, 3);
    EXPECT_FALSE(deployment->eventsOf(QStringLiteral("old.txt"))
                     .value(0)
                     .startsWith(QStringLiteral("started")));
}

// A stop while an upload waits for its folder's listing still deletes its temporary file: the
// rename's turn takes its connection without the run's stop, and refuses the rename.
TEST_F(FTPTransferFaultTest, AStopWhileAnUploadWaitsForItsRenameDeletesItsTemporaryFile) {
    // One connection: the first upload, read back, waits for its rename and hands its place to
    // the fourth change, whose start stops the run before the wait has a connection.
    FaultFTPServer server(m_servers, {QStringLiteral("--max-connections"), QStringLiteral("1")});
    auto deployment = deploymentTo(server);
    std::vector<SyncChange> plan;
    for (int index = 0; index < 6; ++index)
        plan.push_back(deployment->addition(QStringLiteral("d/f%1.txt").arg(index), "x"));
    std::stop_source stop;
    deployment->onEvent = [&stop, &deployment](const TransferEvent&) {
        if (deployment->events.last() == u"started d/f3.txt 1")
            stop.request_stop();
    };
    EXPECT_THROW(testing::waitFor(deployment->apply(plan, noProtection, stop.get_token())),
                 CancellationError);

    EXPECT_TRUE(deployment->events.contains(QStringLiteral("started d/f3.txt 1")));
    const QStringList stored = commands(server, QStringLiteral("STOR"));
    ASSERT_EQ(stored.size(), 1) << stored.join(u' ').toStdString();
    EXPECT_EQ(commands(server, QStringLiteral("RETR")), stored);
    EXPECT_EQ(commands(server, QStringLiteral("DELE")), stored);
    EXPECT_TRUE(commands(server, QStringLiteral("RNFR")).isEmpty());
    EXPECT_TRUE(testing::temporaryUploadsBelow(server.root()).isEmpty())
        << testing::temporaryUploadsBelow(server.root()).join(u' ').toStdString();
    EXPECT_TRUE(
        QDir(server.root() + QStringLiteral("/d")).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(FTPTransferFaultTest, AStopEndsTheRunAfterTheRunningChanges) {
    FaultFTPServer server(m_servers, {});
    auto deployment = deploymentTo(server);
    std::vector<SyncChange> plan;
    for (int index = 0; index < 8; ++index)
        plan.push_back(deployment->addition(QStringLiteral("f%1.txt").arg(index), "x"));
    std::stop_source stop;
    deployment->onEvent = [&stop](const TransferEvent&) { stop.request_stop(); };
    EXPECT_THROW(testing::waitFor(deployment->apply(plan, noProtection, stop.get_token())),
                 CancellationError);
    EXPECT_LE(deployment->events.size(), 3);
    EXPECT_LE(server.count(QStringLiteral("CONNECT")), 3);
}

} // namespace
} // namespace vistrel

namespace vistrel {
namespace {

QByteArray contentOf(const QString& path, qsizetype size) {
    QByteArray bytes = testing::randomBytes(size);
    const QByteArray mark = path.toUtf8();
    for (qsizetype index = 0; index < std::min(size, mark.size()); ++index)
        bytes[index] = mark[index];
    return bytes;
}

class FTPDeploymentLiveTest : public ::testing::TestWithParam<RemoteProtocol> {
protected:
    void SetUp() override {
        m_folder = m_servers.root + QStringLiteral("/deploy-") +
                   QUuid::createUuid().toString(QUuid::Id128);
        ASSERT_TRUE(QDir().mkpath(m_folder));
        SyncProfile profile = m_servers.profile(GetParam());
        profile.remoteRoot = m_folder;
        m_deployment = std::make_unique<Deployment>(m_folder, profile, m_servers);
    }

    FTPServers m_servers = FTPServers::fromEnvironment();
    QString m_folder;
    std::unique_ptr<Deployment> m_deployment;
};

// Stopped with its upload stored under the temporary name, the run removes that file before it
// ends: only a name another program may still be writing waits for the housekeeping.
TEST_P(FTPDeploymentLiveTest, AStopMidUploadRemovesTheRunsOwnTemporaryFile) {
    Deployment& deployment = *m_deployment;
    std::stop_source stop;
    QStringList atTheStop;
    deployment.onStored = [&](const QString&) {
        atTheStop = testing::temporaryUploadsBelow(m_folder);
        stop.request_stop();
    };
    const std::vector<SyncChange> plan{
        deployment.addition(QStringLiteral("site/page.html"), testing::randomBytes(300'000))};
    EXPECT_THROW(testing::waitFor(deployment.apply(plan, noProtection, stop.get_token())),
                 CancellationError);
    EXPECT_EQ(atTheStop.size(), 1) << "the stop came with the temporary file in place";
    EXPECT_TRUE(testing::temporaryUploadsBelow(m_folder).isEmpty())
        << testing::temporaryUploadsBelow(m_folder).join(u' ').toStdString();
    EXPECT_FALSE(QFile::exists(deployment.destination(QStringLiteral("site/page.html"))));
}

TEST_P(FTPDeploymentLiveTest, APlanOfTwoHundredFilesLeavesTheSourceOnTheServer) {
    Deployment& deployment = *m_deployment;
    std::vector<SyncChange> plan;
    QStringList uploads;
    QStringList deletions;
    // One addition and one modification of 5 MB: each costs an upload and two reads back.
    const auto sizeOf = [](int index) -> qsizetype {
        if (index == 7 || index == 207)
            return 5 * 1024 * 1024;
        if (index % 10 == 3)
            return 262'144;
        return index % 10 == 5 ? 0 : 100 + index;
    };
    for (int index = 0; index < 120; ++index) {
        const QString path = QStringLiteral("new/d%1/f%2.bin").arg(index % 7).arg(index);
        plan.push_back(deployment.addition(path, contentOf(path, sizeOf(index))));
        uploads.push_back(path);
    }
    for (int index = 0; index < 50; ++index) {
        const QString path = QStringLiteral("kept/m%1.txt").arg(index);
        plan.push_back(deployment.modification(path, contentOf(path, 64),
                                               contentOf(path, sizeOf(index + 200))));
        uploads.push_back(path);
    }
    for (int index = 0; index < 30; ++index) {
        const QString path = QStringLiteral("old/x%1.txt").arg(index);
        plan.push_back(deployment.deletion(path, contentOf(path, 32)));
        deletions.push_back(path);
    }
    std::reverse(plan.begin(), plan.end());

    const TransferOutcome outcome = testing::waitFor(deployment.apply(plan));
    EXPECT_TRUE(outcome.failures.isEmpty()) << outcome.failures.begin().value().toStdString();
    std::sort(uploads.begin(), uploads.end());
    std::sort(deletions.begin(), deletions.end());
    EXPECT_EQ(outcome.transferredPaths, uploads + deletions);
    for (const QString& path : uploads)
        EXPECT_EQ(deployment.eventsOf(path),
                  (QStringList{QStringLiteral("started %1 1").arg(path),
                               QStringLiteral("transferred %1").arg(path),
                               QStringLiteral("succeeded %1").arg(path)}));
    for (const QString& path : deletions)
        EXPECT_EQ(deployment.eventsOf(path),
                  (QStringList{QStringLiteral("started %1 1").arg(path),
                               QStringLiteral("succeeded %1").arg(path)}));

    QDir(m_folder + QStringLiteral("/old")).removeRecursively(); // the emptied folder stays
    QProcess diff;
    diff.start(QStringLiteral("diff"), {QStringLiteral("-r"), deployment.source({}), m_folder});
    ASSERT_TRUE(diff.waitForFinished(60000));
    EXPECT_EQ(diff.exitCode(), 0) << diff.readAllStandardOutput().left(2000).toStdString();
    QDirIterator left(m_folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (left.hasNext())
        EXPECT_FALSE(left.next().contains(QStringLiteral(".vistrel-temp-")))
            << left.filePath().toStdString();
}

// A check before an upload asks for the one name once its folder has been listed in the run,
// and that answer misses the name held in another Unicode form; the listing before the rename
// finds it, so the twin is neither replaced nor joined by a second spelling.
TEST(FTPTwinLiveTest, ANameStoredInAnotherFormSinceTheAnalysisStopsTheUploadBeforeTheRename) {
    const FTPServers servers = FTPServers::fromEnvironment();
    const QString folder =
        servers.root + QStringLiteral("/twin-") + QUuid::createUuid().toString(QUuid::Id128);
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/d")));
    SyncProfile profile = servers.profile(RemoteProtocol::ftpPlain);
    profile.remoteRoot = folder;
    Deployment deployment(folder, profile, servers);
    const QString composed = QStringLiteral("d/caf\u00e9.txt");
    const QString twin = QStringLiteral("d/cafe\u0301.txt");

    FTPConnection connection(profile, servers.password, servers.trustingTheTestCA());
    writeFile(deployment.destination(twin), "placed on the server");
    testing::waitFor(ftpCommands::verifyRemoteItemByName(connection, profile.remotePath(composed),
                                                         std::nullopt, composed));
    EXPECT_THROW(testing::waitFor(ftpCommands::verifyRemoteItem(
                     connection, profile.remotePath(composed), std::nullopt, composed)),
                 RemoteMutationError);
    testing::waitFor(connection.closed());

    // Three at a time: the fourth starts once a check before it has listed the folder.
    std::vector<SyncChange> plan;
    for (const char* name : {"d/a.txt", "d/b.txt", "d/c.txt"})
        plan.push_back(deployment.addition(QString::fromUtf8(name), name));
    plan.push_back(deployment.addition(composed, "the new page"));
    const TransferOutcome outcome = testing::waitFor(deployment.apply(plan));

    const QString changed =
        message(RemoteMutationError(RemoteMutationError::Case::changedAfterAnalysis, composed));
    EXPECT_EQ(outcome.transferredPaths,
              (QStringList{QStringLiteral("d/a.txt"), QStringLiteral("d/b.txt"),
                           QStringLiteral("d/c.txt")}));
    EXPECT_EQ(deployment.eventsOf(composed),
              (QStringList{QStringLiteral("started %1 1").arg(composed),
                           QStringLiteral("failed %1: %2").arg(composed, changed)}));
    EXPECT_EQ(readFile(deployment.destination(twin)), "placed on the server");
    QStringList names = QDir(folder + QStringLiteral("/d")).entryList(QDir::Files | QDir::Hidden);
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt"),
                                  QStringLiteral("c.txt"), twin.mid(2)}))
        << "no second spelling, no temporary file";
}

// ProFTPD takes a data connection only when it resumes its control connection's TLS session
// (its default, as on many hosting servers), and tells each one in its TLS log: every data
// connection of a deployment over FTPS resumes so, none makes a handshake of its own.
TEST(FTPTLSSessionLiveTest, EveryDataConnectionOfADeploymentResumesItsControlConnectionsSession) {
    const FTPServers servers = FTPServers::fromEnvironment();
    const QString tlsLog = QFileInfo(qEnvironmentVariable("VISTREL_FTP_LOG"))
                               .dir()
                               .filePath(QStringLiteral("tls.log"));
    // The server makes its TLS log at its first TLS session.
    const auto linesWith = [&tlsLog](const char* text) { return readFile(tlsLog).count(text); };
    for (const RemoteProtocol protocol : {RemoteProtocol::ftp, RemoteProtocol::ftpsImplicit}) {
        SCOPED_TRACE(int(protocol));
        const QString folder =
            servers.root + QStringLiteral("/tls-") + QUuid::createUuid().toString(QUuid::Id128);
        ASSERT_TRUE(QDir().mkpath(folder));
        SyncProfile profile = servers.profile(protocol);
        profile.remoteRoot = folder;
        Deployment deployment(folder, profile, servers);
        std::vector<SyncChange> plan;
        constexpr int files = 12;
        for (int index = 0; index < files; ++index)
            plan.push_back(deployment.addition(QStringLiteral("s/f%1.txt").arg(index),
                                               contentOf(QString::number(index), 1000 + index)));
        const qsizetype resumedBefore = linesWith("client reused TLS session for data connection");
        const qsizetype refusedBefore = linesWith("did not reuse");

        const TransferOutcome outcome = testing::waitFor(deployment.apply(plan));
        EXPECT_TRUE(outcome.failures.isEmpty());
        EXPECT_EQ(outcome.transferredPaths.size(), files);
        // An upload and its read-back each, and the listings before the renames.
        EXPECT_GT(linesWith("client reused TLS session for data connection") - resumedBefore,
                  2 * files);
        EXPECT_EQ(linesWith("did not reuse"), refusedBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, FTPDeploymentLiveTest,
                         ::testing::Values(RemoteProtocol::ftpPlain, RemoteProtocol::ftp,
                                           RemoteProtocol::ftpsImplicit));

} // namespace
} // namespace vistrel

namespace vistrel {
namespace {

// Listings no reader may trust, each with the entry every reader must refuse, as the refusal
// shows it, and why.
struct HostileListing {
    const char* name;
    QByteArray reply;
    const char* shownName = "";
    EntryRefusal reason = EntryRefusal::duplicate;
    bool isTwin = false;
};

const HostileListing hostileListings[] = {
    {"parent", "type=file;size=1; ..\r\ntype=file;size=1; ../etc\r\n", "..", EntryRefusal::dotName},
    {"parent path", "type=file;size=1; ../x\r\n", "../x", EntryRefusal::slash},
    {"slash", "type=file;size=1; a/b\r\n", "a/b", EntryRefusal::slash},
    {"control",
     "type=file;size=1; a\x01"
     "b\r\n",
     "a\\x01b", EntryRefusal::controlCharacter},
    {"NUL", QByteArray("type=file;size=1; a\0b\r\n", 23), "a\\x00b",
     EntryRefusal::controlCharacter},
    {"dot", "type=dir; .\r\n", ".", EntryRefusal::dotName},
    {"not UTF-8", "type=file;size=1; caf\xe9\r\n", "caf\\xe9", EntryRefusal::notUTF8},
    {"duplicate", "type=file;size=1; a\r\ntype=dir; a\r\n", "a", EntryRefusal::duplicate},
    {"negative size", "type=file;size=-1; a\r\n", "a", EntryRefusal::invalidSize},
    {"size of 2^63", "type=file;size=9223372036854775808; a\r\n", "a", EntryRefusal::invalidSize},
    {"device", "type=file;size=1; a\r\ntype=OS.unix=chr-1/3; null\r\n", "null",
     EntryRefusal::unsupportedType},
    {"facts said twice", "type=file;size=1;Size=2; a\r\n", "a",
     EntryRefusal::unreadableDescription},
    {"twin", "type=file;size=1; caf\xc3\xa9\r\ntype=file;size=1; cafe\xcc\x81\r\n", "",
     EntryRefusal::duplicate, true},
};

// The error's message as a transfer shows it, after checking that it names the entry, escaped,
// in the listed folder, and carries none of the server's control bytes.
QString expectedFailure(const std::exception_ptr& error, const HostileListing& listing,
                        const QString& folder) {
    const auto* refused = findInChain<RemoteNameError>(error);
    EXPECT_NE(refused, nullptr) << listing.name;
    if (refused && listing.isTwin) {
        EXPECT_EQ(refused->errorCase(), RemoteNameError::Case::twin) << listing.name;
    } else if (refused) {
        EXPECT_EQ(refused->errorCase(), RemoteNameError::Case::refused) << listing.name;
        EXPECT_EQ(refused->folder(), folder) << listing.name;
        EXPECT_EQ(refused->name(), QString::fromUtf8(listing.shownName)) << listing.name;
        EXPECT_EQ(refused->refusal(), listing.reason) << listing.name;
    }
    const QString shown = userFacingErrorMessage(error, RemoteProtocol::ftp,
                                                 OperationContext::transfer, AppLanguage::french);
    if (!listing.isTwin) {
        EXPECT_TRUE(shown.contains(u"« " + QString::fromUtf8(listing.shownName) + u" »"))
            << shown.toStdString();
    }
    EXPECT_FALSE(std::any_of(shown.begin(), shown.end(), [](QChar c) {
        return c.unicode() < 0x20;
    })) << shown.toStdString();
    return shown;
}

template <class T>
std::exception_ptr errorOf(QCoro::Task<T> task) {
    try {
        testing::waitFor(std::move(task));
    } catch (...) {
        return std::current_exception();
    }
    ADD_FAILURE() << "the call succeeded";
    return nullptr;
}

TEST(FTPHostileListingTest, EveryReaderRefusesAListingItCannotTrustAndChangesNothing) {
    const FTPServers servers = FTPServers::fromEnvironment();
    for (const HostileListing& listing : hostileListings) {
        SCOPED_TRACE(listing.name);
        QTemporaryDir folder;
        const QString raw = folder.filePath(QStringLiteral("listing"));
        writeFile(raw, listing.reply);
        FaultFTPServer server(servers, {QStringLiteral("--mlsd-raw"), raw});
        // Plain FTP: what is refused is the listing, whatever carries it.
        FTPService service{{{}, servers.trustingTheTestCA(), nullptr}};

        const QString root = server.profile(RemoteProtocol::ftpPlain).normalizedRemoteRoot();
        const QString refusal = expectedFailure(
            errorOf(service.scanDestination({server.profile(RemoteProtocol::ftpPlain),
                                             CredentialSource::known(servers.password),
                                             {},
                                             {},
                                             noProtection,
                                             ExclusionPolicy(),
                                             nullptr,
                                             nullptr,
                                             nullptr,
                                             nullptr,
                                             {}})),
            listing, root);
        expectedFailure(errorOf(service.listDirectory({server.profile(RemoteProtocol::ftpPlain),
                                                       CredentialSource::known(servers.password),
                                                       {},
                                                       {}})),
                        listing, root);
        FTPConnection connection(server.profile(RemoteProtocol::ftpPlain), servers.password,
                                 servers.trustingTheTestCA());
        expectedFailure(errorOf(ftpCommands::listSnapshots(
                            connection, server.profile(RemoteProtocol::ftpPlain), {})),
                        listing, root);
        expectedFailure(errorOf(ftpCommands::browseSnapshots(
                            connection, server.profile(RemoteProtocol::ftpPlain), {})),
                        listing, root);

        Deployment deployment(server.root(), server.profile(RemoteProtocol::ftpPlain), servers);
        const TransferOutcome added = testing::waitFor(
            deployment.apply({deployment.addition(QStringLiteral("new.txt"), "new")}));
        const TransferOutcome deleted = testing::waitFor(
            deployment.apply({deployment.deletion(QStringLiteral("old.txt"), "old")}));
        EXPECT_TRUE(added.transferredPaths.isEmpty());
        EXPECT_TRUE(deleted.transferredPaths.isEmpty());
        EXPECT_EQ(added.failures.value(QStringLiteral("new.txt")), refusal);
        EXPECT_EQ(deleted.failures.value(QStringLiteral("old.txt")), refusal);
        // Every listing read was the hostile one.
        EXPECT_EQ(server.waitForFault(QStringLiteral("listing-raw")).size(),
                  server.count(QStringLiteral("MLSD")));
        for (const char* verb : {"STOR", "DELE", "RNFR", "MKD"})
            EXPECT_EQ(server.count(QString::fromUtf8(verb)), 0) << verb;
        EXPECT_TRUE(QFile::exists(deployment.destination(QStringLiteral("old.txt"))));
    }
}

// A name with a backslash is legal on the server's system, but a server on another one may
// read it as a separator: the panes and the browser show the rest of the folder and tell that
// entry, every listing an operation relies on refuses it by name, and so does the scan.
TEST(FTPHostileListingTest, ABackslashNameIsSkippedAndToldWhileBrowsingAndStopsEverythingElse) {
    const FTPServers servers = FTPServers::fromEnvironment();
    QTemporaryDir folder;
    const QString raw = folder.filePath(QStringLiteral("listing"));
    writeFile(raw, "type=file;size=1; evil\\0.txt\r\ntype=file;size=2; ok.txt\r\n");
    FaultFTPServer server(servers, {QStringLiteral("--mlsd-raw"), raw});
    const SyncProfile profile = server.profile(RemoteProtocol::ftpPlain);
    const QString root = profile.normalizedRemoteRoot();
    FTPService service{{{}, servers.trustingTheTestCA(), nullptr}};
    const std::vector<SkippedEntry> told{{QStringLiteral("evil\\0.txt"), EntryRefusal::backslash}};
    const HostileListing refused{"backslash", {}, "evil\\0.txt", EntryRefusal::backslash};

    const FolderListing browsed = testing::waitFor(
        service.listDirectory({profile, CredentialSource::known(servers.password), {}, {}}));
    ASSERT_EQ(browsed.entries.size(), 1u);
    EXPECT_EQ(browsed.entries.front().relativePath, QStringLiteral("ok.txt"));
    EXPECT_EQ(browsed.skipped, told);

    FolderListing paneListing;
    std::exception_ptr listed;
    std::function<QCoro::Task<void>(ManualRemoteAccess&)> body =
        [&](ManualRemoteAccess& access) -> QCoro::Task<void> {
        paneListing = co_await listRemoteDirectory(access, QString());
        try {
            co_await access.list(QString());
        } catch (...) {
            listed = std::current_exception();
        }
    };
    testing::waitFor(
        service.withManualAccess(profile, CredentialSource::known(servers.password), body, {}));
    EXPECT_EQ(paneListing.entries, browsed.entries);
    EXPECT_EQ(paneListing.skipped, told);
    expectedFailure(listed, refused, root);

    expectedFailure(errorOf(service.scanDestination({profile,
                                                     CredentialSource::known(servers.password),
                                                     {},
                                                     {},
                                                     noProtection,
                                                     ExclusionPolicy(),
                                                     nullptr,
                                                     nullptr,
                                                     nullptr,
                                                     nullptr,
                                                     {}})),
                    refused, root);
    EXPECT_EQ(server.waitForFault(QStringLiteral("listing-raw")).size(),
              server.count(QStringLiteral("MLSD")));
    for (const char* verb : {"RETR", "STOR", "DELE", "RNFR", "MKD"})
        EXPECT_EQ(server.count(QString::fromUtf8(verb)), 0) << verb;
}

// Downloads `name` from the fault server's folder into `localRoot` through the manual
// transfer, as the remote pane does; returns the messages of the rows that failed.
std::vector<QString> downloadFailures(const FTPServers& servers, const FaultFTPServer& server,
                                      const QString& name, const QString& localRoot) {
    const SyncProfile profile = server.profile(RemoteProtocol::ftpPlain);
    FTPService service{{{}, servers.trustingTheTestCA(), nullptr}};
    WorkerPool pool(2);
    const DestinationTransportFactory transports{nullptr, nullptr, nullptr};
    ManualTransferService manual(pool, transports);
    std::vector<QString> failures;
    ManualTransferArguments arguments;
    arguments.from = ManualPaneSide::remote;
    arguments.paths = {name};
    arguments.preserveRelativePaths = true;
    arguments.localRoot = localRoot;
    arguments.destinationProtocol = RemoteProtocol::ftpPlain;
    arguments.fileConcurrency = 3;
    arguments.report = [&failures](ManualTransferEvent event) -> QCoro::Task<void> {
        if (const auto* failed = event.as<ManualTransferEvent::Failed>())
            failures.push_back(failed->message);
        co_return;
    };
    testing::runManualTransferOn(service, manual, profile, servers.password, arguments);
    return failures;
}

bool holdsNothing(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty();
}

// A server holds names no local folder can: downloading one fails its row with that reason,
// before anything is read on the server or written here.
TEST(FTPHostileListingTest, DownloadingANameTooLongForALocalFolderFailsItsRowSayingSo) {
    const FTPServers servers = FTPServers::fromEnvironment();
    QTemporaryDir folder;
    const QString raw = folder.filePath(QStringLiteral("listing"));
    const QString name(300, u'n');
    writeFile(raw, "type=file;size=1; " + name.toUtf8() + "\r\n");
    FaultFTPServer server(servers, {QStringLiteral("--mlsd-raw"), raw});
    QTemporaryDir local;
    EXPECT_EQ(downloadFailures(servers, server, name, local.path()),
              std::vector<QString>{ManualTransferError::nameTooLong(name).localizedMessage(
                  AppLanguage::french, false)});
    EXPECT_FALSE(server.waitForFault(QStringLiteral("listing-raw")).isEmpty());
    EXPECT_EQ(server.count(QStringLiteral("RETR")), 0);
    EXPECT_TRUE(holdsNothing(local.path()));
}

// A download whose file the server streams without end, from its digest on or from the
// download itself on: the read stops past the listed size and the row fails as a file that
// changed, with nothing placed in the local folder.
TEST(FTPHostileListingTest, ADownloadThatNeverEndsStopsAtTheListedSizeAndPlacesNothing) {
    const FTPServers servers = FTPServers::fromEnvironment();
    for (const char* endlessFrom : {"1", "2"}) {
        SCOPED_TRACE(endlessFrom);
        FaultFTPServer server(servers,
                              {QStringLiteral("--endless-retr"), QString::fromUtf8(endlessFrom)});
        writeFile(server.root() + QStringLiteral("/page.html"), "the page");
        QTemporaryDir local;
        EXPECT_EQ(downloadFailures(servers, server, QStringLiteral("page.html"), local.path()),
                  std::vector<QString>{ManualTransferError::changed(QStringLiteral("page.html"))
                                           .localizedMessage(AppLanguage::french, false)});
        EXPECT_EQ(server.waitForFault(QStringLiteral("endless-retr")),
                  QStringList{QStringLiteral("/page.html")});
        EXPECT_TRUE(holdsNothing(local.path()));
    }
}

} // namespace
} // namespace vistrel
