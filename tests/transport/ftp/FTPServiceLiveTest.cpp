// The FTP destination's connection test and folder listing against ProFTPD in its three modes
// and the fault server; run under scripts/with-ftp-servers.

#include "model/ErrorMessages.h"
#include "model/HostileRemotePaths.h"
#include "model/RemoteMutationGuard.h"
#include "support/WaitFor.h"
#include "transport/common/RemoteListingError.h"
#include "transport/common/RemoteNameError.h"
#include "transport/ftp/FTPConnectionError.h"
#include "transport/ftp/FTPLiveSupport.h"
#include "transport/ftp/FTPService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::failureOf;
using testing::FaultFTPServer;
using testing::FTPServers;
using testing::writeFile;

// Each TEST_P on this fixture runs once per protocol listed in the suite's instantiation below,
// with a fixture and a server folder of its own.
class FTPServiceLiveTest : public ::testing::TestWithParam<RemoteProtocol> {
protected:
    void SetUp() override {
        // A random name keeps the runs apart in the shared server root, so a listing shows only
        // what its own test put there. If the folder cannot be made, the failed assertion here
        // keeps the test body from running.
        m_folder = m_servers.root + QStringLiteral("/service-") +
                   QUuid::createUuid().toString(QUuid::Id128);
        ASSERT_TRUE(QDir().mkpath(m_folder));
    }

    SyncProfile profile() const {
        SyncProfile profile = m_servers.profile(GetParam());
        // The connection test's answer is compared with m_folder, so the slash added here shows
        // that the root is normalised.
        profile.remoteRoot = m_folder + u'/';
        return profile;
    }
    void put(const QString& relativePath) {
        const QString path = m_folder + u'/' + relativePath;
        // Everything before the last slash is the parent folder: for www/img/a.png this makes
        // www/img. The content written next is five bytes long, the size the listing test expects.
        QDir().mkpath(path.section(u'/', 0, -2));
        writeFile(path, "12345");
    }
    std::vector<FileSnapshot> list(const QString& relativePath) {
        return testing::waitFor(
                   m_service.listDirectory(
                       {profile(), CredentialSource::known(m_servers.password), relativePath, {}}))
            .entries;
    }

    FTPServers m_servers = FTPServers::fromEnvironment();
    QString m_folder;
    FTPService m_service{{{}, m_servers.trustingTheTestCA(), nullptr}};
};

TEST_P(FTPServiceLiveTest, TheConnectionTestGivesTheNormalisedRootAndNeedsItToExist) {
    const ConnectionTestResult result = testing::waitFor(
        m_service.testConnection({profile(), CredentialSource::known(m_servers.password), {}}));
    EXPECT_EQ(result, (ConnectionTestResult{m_folder, std::nullopt}));

    // ProFTPD answers the listing of a missing folder 550, which says the item is not there.
    SyncProfile missing = profile();
    missing.remoteRoot = m_folder + QStringLiteral("/missing");
    const FTPConnectionError refused = failureOf<FTPConnectionError>(
        m_service.testConnection({missing, CredentialSource::known(m_servers.password), {}}));
    EXPECT_EQ(refused.errorCase(), FTPConnectionError::Case::commandFailed);
    EXPECT_EQ(refused.serverReply(), 550);
    // Servers also answer 550 for other refusals, such as a denied access, so this pins down that
    // a missing folder is told as not found.
    EXPECT_EQ(refused.fileSystemFailure(), FileSystemFailure::notFound);
}

TEST_P(FTPServiceLiveTest, AFolderListsWhatPeopleMayActOnInTheirOrder) {
    for (const char* name : {"File10", "file2", "File1", "www/img/a.png",
                             "page.html.vistrel-temp-0b5e3c1a-54a4-4d45-9d0e-4e0c8d3a7f10"})
        put(QString::fromUtf8(name));
    ASSERT_TRUE(QDir().mkpath(m_folder + QStringLiteral("/empty")));
    ASSERT_TRUE(QFile::link(m_folder + QStringLiteral("/www"), m_folder + QStringLiteral("/link")));

    const auto root = list({});
    QStringList names;
    for (const FileSnapshot& snapshot : root)
        names.push_back(snapshot.relativePath);
    // Files and folders are mixed, case is ignored and digits count as numbers, so File10 comes
    // after file2; a plain character sort would start with File1, File10. The link and the
    // temporary upload name are left out.
    EXPECT_EQ(names, (QStringList{QStringLiteral("empty"), QStringLiteral("File1"),
                                  QStringLiteral("file2"), QStringLiteral("File10"),
                                  QStringLiteral("www")}));
    EXPECT_EQ(root.back().kind, SnapshotKind::directory);
    // Index 1 is File1, with the five bytes that put wrote. A listing does not read contents, so
    // it gives no digest.
    EXPECT_EQ(root[1].size, 5);
    EXPECT_FALSE(root[1].sha256);

    const auto images = list(QStringLiteral("www/img"));
    ASSERT_EQ(images.size(), 1u);
    // Paths come back relative to the profile's root, not to the folder listed.
    EXPECT_EQ(images.front().relativePath, QStringLiteral("www/img/a.png"));
    EXPECT_TRUE(list(QStringLiteral("empty")).empty());

    // Only real folders lead anywhere, and a bad path reaches no server.
    for (const QString& path :
         {QStringLiteral("link/img"), QStringLiteral("File1/x"), QStringLiteral("missing"),
          QStringLiteral("../x"), QStringLiteral("a/.vistrel-temp-x")}) {
        // link/img would reach www/img if links were followed, File1/x goes through a file and
        // missing names nothing. The last two are refused for the path itself. All five end in the
        // same error case, which carries the path as given.
        const auto refused = failureOf<RemoteMutationError>(m_service.listDirectory(
            {profile(), CredentialSource::known(m_servers.password), path, {}}));
        EXPECT_EQ(refused.errorCase(), RemoteMutationError::Case::cannotVerify)
            << path.toStdString();
        EXPECT_EQ(refused.relativePath(), path);
    }
}

// ProFTPD describes a folder its account may not enter with an empty "perm" fact, as the
// system's own root holds (/root, /lost+found): such a listing is read, at "/" as anywhere.
TEST_P(FTPServiceLiveTest, AFolderTheServerMayNotEnterIsListedAtTheRootAsAnywhere) {
    SyncProfile atRoot = profile();
    atRoot.remoteRoot = QStringLiteral("/");
    // The root has to keep its slash: removing it, as is done for a longer path, would leave an
    // empty one.
    EXPECT_EQ(testing::waitFor(m_service.testConnection(
                  {atRoot, CredentialSource::known(m_servers.password), {}})),
              (ConnectionTestResult{QStringLiteral("/"), std::nullopt}));

    const QString locked = m_folder + QStringLiteral("/locked");
    ASSERT_TRUE(QDir().mkpath(locked));
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::Permissions()));
    const auto entries = list({});
    // The rights come back before the assertions, since a failed ASSERT leaves the test at once
    // and would leave the folder locked.
    QFile::setPermissions(locked,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.front().relativePath, QStringLiteral("locked"));
    EXPECT_EQ(entries.front().kind, SnapshotKind::directory);
}

// Three tests in three modes make nine runs.
INSTANTIATE_TEST_SUITE_P(Modes, FTPServiceLiveTest,
                         ::testing::Values(RemoteProtocol::ftpPlain, RemoteProtocol::ftp,
                                           RemoteProtocol::ftpsImplicit));

// There is no folder to set up here: each test starts a fault server with the flags it needs, and
// that server has a root of its own.
class FTPServiceFaultLiveTest : public ::testing::Test {
protected:
    FTPServers m_servers = FTPServers::fromEnvironment();
    FTPService m_service{{{}, m_servers.trustingTheTestCA(), nullptr}};
};

TEST_F(FTPServiceFaultLiveTest, AServerWithoutMachineListingsFailsTheConnectionTest) {
    FaultFTPServer server(m_servers, {QStringLiteral("--no-mlsd")});
    const auto failure = failureOf<FTPConnectionError>(m_service.testConnection(
        {server.profile(), CredentialSource::known(m_servers.password), {}}));
    EXPECT_EQ(failure.errorCase(), FTPConnectionError::Case::unsupportedListing);
    // The server's own note of the fault shows that the refusal came from the flag and not from
    // some other trouble.
    EXPECT_FALSE(server.waitForFault(QStringLiteral("mlsd-unknown")).isEmpty());
    EXPECT_EQ(failure.listingFault(), FTPConnectionError::ListingFault::commandRefused);
    EXPECT_EQ(failure.description(),
              QStringLiteral("Le serveur FTP ne permet pas de lire une liste de fichiers "
                             "structurée (commande MLSD). Ce mode est nécessaire pour comparer "
                             "les fichiers sans risque."));
    EXPECT_EQ(server.count(QStringLiteral("PASS")), 1) << "the login worked";
    EXPECT_EQ(server.count(QStringLiteral("MLSD")), 1) << "MLSD was asked and refused";
}

// A listing the server did send is never blamed on MLSD: an entry it refuses is named with
// its reason, a line that names nothing says the listing cannot be read.
TEST_F(FTPServiceFaultLiveTest, TheConnectionTestNamesWhatItRefusesInAListing) {
    // Declared before the servers, the folder outlives them, so the reply files are still there
    // while a server runs.
    QTemporaryDir folder;
    const QString device = folder.filePath(QStringLiteral("device"));
    writeFile(device, "type=dir;perm=; www\r\ntype=OS.unix=chr-1/3;size=0; null\r\n");
    FaultFTPServer withDevice(m_servers, {QStringLiteral("--mlsd-raw"), device});
    const auto refused = failureOf<RemoteNameError>(m_service.testConnection(
        {withDevice.profile(), CredentialSource::known(m_servers.password), {}}));
    EXPECT_EQ(refused, RemoteNameError::refused(QStringLiteral("/"), QStringLiteral("null"),
                                                EntryRefusal::unsupportedType));
    EXPECT_EQ(refused.message(AppLanguage::french, false),
              QStringLiteral("Le dossier « / » du serveur contient un élément inutilisable, "
                             "« null » : le serveur ne le décrit ni comme un fichier, ni comme un "
                             "dossier, ni comme un lien. Rien n’y a été modifié."));
    // A single MLSD means that the refusal was final: the listing was not asked for again.
    EXPECT_EQ(withDevice.count(QStringLiteral("MLSD")), 1);

    const QString nameless = folder.filePath(QStringLiteral("nameless"));
    // The second line ends after its facts, with no space and no name, so there is no entry to
    // blame and the listing is reported as unreadable.
    writeFile(nameless, "type=file;size=1; a\r\ntype=file;size=2;\r\n");
    FaultFTPServer withNameless(m_servers, {QStringLiteral("--mlsd-raw"), nameless});
    const auto unreadable = failureOf<FTPConnectionError>(m_service.testConnection(
        {withNameless.profile(), CredentialSource::known(m_servers.password), {}}));
    EXPECT_EQ(unreadable.listingFault(), FTPConnectionError::ListingFault::unreadableLine);
    EXPECT_EQ(unreadable.description(),
              QStringLiteral("Le serveur FTP a envoyé pour le dossier « / » une liste illisible : "
                             "une ligne ne décrit aucun élément. Rien n’y a été modifié."));
    EXPECT_EQ(withNameless.count(QStringLiteral("MLSD")), 1);
}

// A listing trickled at 3 bytes a second stays above libcurl's low-speed limit for ever: it
// ends at its own deadline, here shortened, with the error that names the folder.
TEST_F(FTPServiceFaultLiveTest, AListingTrickledWithoutEndEndsAtItsDeadlineNamingTheFolder) {
    FaultFTPServer server(m_servers, {QStringLiteral("--trickle-mlsd")});
    FTPConnection::Options options = m_servers.trustingTheTestCA();
    // At 3 bytes a second, about 4 bytes arrive in these 1.5 seconds, so the listing cannot end
    // before the deadline. The test builds its own service because m_service keeps the options it
    // was made with.
    options.listingDeadline = std::chrono::milliseconds(1500);
    FTPService service{{{}, options, nullptr}};
    QDir().mkpath(server.root() + QStringLiteral("/www"));
    const auto failure = failureOf<RemoteListingError>(service.testConnection(
        {server.profile(), CredentialSource::known(m_servers.password), {}}));
    EXPECT_EQ(failure.errorCase(), RemoteListingError::Case::timedOut);
    EXPECT_EQ(failure.folder(), QStringLiteral("/"));
    EXPECT_EQ(server.waitForFault(QStringLiteral("trickle-mlsd")),
              QStringList{QStringLiteral("/")});
    EXPECT_EQ(userFacingErrorMessage(std::make_exception_ptr(failure), RemoteProtocol::ftp,
                                     OperationContext::connection, AppLanguage::english),
              QStringLiteral("The server took too long to send the listing of the remote folder "
                             "“/”, so it was given up. Check the connection and the state of the "
                             "server, then try again."));
}

TEST_F(FTPServiceFaultLiveTest, AListingDescendsLevelByLevelOnOneConnection) {
    FaultFTPServer server(m_servers, {});
    QDir().mkpath(server.root() + QStringLiteral("/www/img"));
    testing::waitFor(m_service.listDirectory({server.profile(),
                                              CredentialSource::known(m_servers.password),
                                              QStringLiteral("www/img"),
                                              {}}));
    QStringList listings;
    for (const QString& line : server.log())
        if (line.startsWith(QStringLiteral("MLSD")))
            listings.push_back(line);
    // Each parent is listed before the folder below it, so a link or a file on the way shows up
    // before anything beneath it is asked for.
    EXPECT_EQ(listings, (QStringList{QStringLiteral("MLSD /"), QStringLiteral("MLSD /www"),
                                     QStringLiteral("MLSD /www/img")}));
    EXPECT_EQ(server.count(QStringLiteral("CONNECT")), 1);
    EXPECT_EQ(server.count(QStringLiteral("QUIT")), 1) << "closed before the call returned";
}

// The path is checked before any connection is opened: not even a login reaches the server.
TEST_F(FTPServiceFaultLiveTest, AListingOfAPathThatFailsValidationReachesNoServer) {
    FaultFTPServer server(m_servers, {});
    for (const char16_t* hostile : testing::hostileRemotePaths) {
        const QString path = QString::fromUtf16(hostile);
        SCOPED_TRACE(path.toStdString());
        // The clause for RemoteMutationError must come first, since clauses are tried in order and
        // a broader one above it would take its errors. ADD_FAILURE does not end the test, so the
        // remaining paths are still tried.
        try {
            testing::waitFor(m_service.listDirectory(
                {server.profile(), CredentialSource::known(m_servers.password), path, {}}));
            ADD_FAILURE() << "listed";
        } catch (const RemoteMutationError& refused) {
            EXPECT_EQ(refused.errorCase(), RemoteMutationError::Case::cannotVerify);
            EXPECT_EQ(refused.relativePath(), path);
        } catch (const std::exception& other) {
            ADD_FAILURE() << "another failure: " << other.what();
        }
    }
    // The log is read before the valid listing below adds to it.
    const QStringList heard = server.log();
    EXPECT_TRUE(heard.isEmpty()) << "the server heard " << heard.join(u',').toStdString();

    // The log shows a listing that passes, on the same server.
    testing::waitFor(m_service.listDirectory(
        {server.profile(), CredentialSource::known(m_servers.password), {}, {}}));
    // This is the counter-check: it proves that the log does record connections, without which its
    // being empty above would say little. The count of 1 covers the whole test, hostile paths
    // included.
    EXPECT_EQ(server.count(QStringLiteral("CONNECT")), 1);
    EXPECT_EQ(server.count(QStringLiteral("MLSD")), 1);
}

} // namespace
} // namespace vistrel
