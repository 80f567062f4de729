// Against ProFTPD in its three modes and the scripted fault server; run under
// scripts/with-ftp-servers.

#include "core/Error.h"
#include "core/Sha256.h"
#include "model/ErrorChain.h"
#include "model/ManualTransferError.h"
#include "support/WaitFor.h"
#include "transport/common/RemoteListingError.h"
#include "transport/ftp/FTPConnection.h"
#include "transport/ftp/FTPConnectionError.h"
#include "transport/ftp/FTPLiveSupport.h"
#include "transport/ftp/MLSDListing.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>
#include <stop_token>

namespace vistrel {
namespace {

using testing::failureOf;
using testing::FaultFTPServer;
using testing::FTPServers;
using testing::readFile;
using testing::sha256sum;
using testing::writeFile;

// The labels do more than name a mode in failure messages: the fixture builds folder names from
// them and the suite builds test names. Each of the three labels holds exactly one space, which
// the suite's name generator relies on. A label without a space would make find() return npos and
// std::string::replace() throw.
const char* modeName(RemoteProtocol protocol) {
    switch (protocol) {
    case RemoteProtocol::ftp:
        return "explicit FTPS";
    case RemoteProtocol::ftpsImplicit:
        return "implicit FTPS";
    case RemoteProtocol::ftpPlain:
        return "plain FTP";
    default:
        return "?";
    }
}

// Runs every test once per protocol against a real server. The tests read and write the served
// files directly on disk under the same absolute paths they use over FTP, so results can be
// checked without trusting the connection under test.
class FTPConnectionLiveTest : public ::testing::TestWithParam<RemoteProtocol> {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the tests can rely on both
    // folders being there. For explicit FTPS the folder is the server root followed by
    // "/explicit-FTPS-" and 32 hexadecimal digits: the space becomes a hyphen, and Id128 leaves
    // out the braces and dashes of the UUID.
    void SetUp() override {
        m_servers = FTPServers::fromEnvironment();
        // A folder of its own for each test, so that repeated and shuffled runs never see
        // another test's files.
        m_folder = m_servers.root + QStringLiteral("/") +
                   QString::fromUtf8(modeName(GetParam())).replace(u' ', u'-') +
                   QStringLiteral("-") + QUuid::createUuid().toString(QUuid::Id128);
        ASSERT_TRUE(QDir().mkpath(m_folder));
        ASSERT_TRUE(m_local.isValid());
    }

    // Each call gives a new, independent connection for the protocol of the current run. The run's
    // own authority is passed as trusted, without which both FTPS modes would be refused at login.
    std::unique_ptr<FTPConnection> connection() {
        return std::make_unique<FTPConnection>(m_servers.profile(GetParam()), m_servers.password,
                                               m_servers.trustingTheTestCA());
    }

    // Filled in SetUp and needed by connection(), so no connection can be made before SetUp has
    // run.
    FTPServers m_servers;
    QString m_folder;
    // The client's side of each transfer. QTemporaryDir removes the folder with its contents when
    // the fixture is destroyed.
    QTemporaryDir m_local;
};

// Takes one file through hash, upload, download and listing on a single connection, so it also
// shows that each operation leaves the connection fit for the next.
TEST_P(FTPConnectionLiveTest, HashesRoundTripsAndListsFiles) {
    try {
        // 5 MiB is 5,242,880 bytes, and random content makes a lost, repeated or reordered block
        // show up in the digest.
        const QByteArray contents = testing::randomBytes(5 * 1024 * 1024);
        // The accent and the space test how the path is encoded on the way to the server; the same
        // name has to come back intact in the listing below.
        const QString served = m_folder + QStringLiteral("/été a.bin");
        writeFile(served, contents);
        auto ftp = connection();

        std::vector<qint64> counts;
        // The handler is a coroutine that records into counts by reference, so counts has to
        // outlive the hash call that awaits it.
        ByteProgressHandler progress = [&counts](qint64 count) -> QCoro::Task<void> {
            counts.push_back(count);
            co_return;
        };
        // The expected digest is computed from the file on disk, independently of the connection.
        EXPECT_EQ(testing::waitFor(ftp->hash(served, progress)), sha256sum(served));
        // Counts only grow, and the last one has arrived when the call returns.
        ASSERT_FALSE(counts.empty());
        // is_sorted accepts equal neighbours, so the next check excludes them, and together they
        // demand strictly growing counts. A sequence such as 100, 100, 200 passes here and fails
        // there.
        EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
        EXPECT_EQ(std::adjacent_find(counts.begin(), counts.end()), counts.end());
        // Counts are totals since the start of the file, not sizes of single blocks, so the last
        // one equals the full size.
        EXPECT_EQ(counts.back(), contents.size());

        // Folders are made beforehand by whoever uploads: with one command per file libcurl makes
        // none.
        ASSERT_TRUE(QDir().mkpath(m_folder + QStringLiteral("/new")));
        // The characters #, %, ? and ; have a meaning of their own in a URL. Unless they are
        // escaped, the path would be cut or altered and the file would be stored under another
        // name.
        const QString uploaded = m_folder + QStringLiteral("/new/copy #1%;?.bin");
        const QString source = m_local.filePath(QStringLiteral("source.bin"));
        writeFile(source, contents);
        testing::waitFor(ftp->upload(source, uploaded));
        // Read from disk and not over FTP, so a mistake made the same way in both directions
        // cannot hide.
        EXPECT_EQ(readFile(uploaded), contents);

        const QString downloaded = m_local.filePath(QStringLiteral("downloaded.bin"));
        testing::waitFor(ftp->download(uploaded, downloaded));
        EXPECT_EQ(readFile(downloaded), contents);
        // In QFile's permission flags the two lowest hexadecimal digits are the rights of the
        // group and of others. A file at mode 0600 reads as 0x6600, and 0x6600 & 0x0077 is 0; a
        // file at 0644 would leave 0x0044.
        EXPECT_EQ(QFileInfo(downloaded).permissions() & 0x0077, 0) << "a download is private";

        // The raw listing goes through the parser, so the names checked are the ones a caller
        // would work with.
        const auto entries = parseMLSDListing(testing::waitFor(ftp->list(m_folder)));
        QStringList names;
        for (const FTPEntry& entry : entries)
            names << entry.name;
        // A server may list entries in any order. Sorting compares code units, which puts "new"
        // before "été a.bin", as é comes after the plain letters.
        names.sort();
        EXPECT_EQ(names, (QStringList{QStringLiteral("new"), QStringLiteral("été a.bin")}));
        testing::waitFor(ftp->closed());
    } catch (const Error& e) {
        ADD_FAILURE() << e.debugDescription().toStdString();
    }
}

// Covers both directions: a download must not write through a symbolic link, and an upload must
// not take a folder for a file.
TEST_P(FTPConnectionLiveTest, RefusesLinksAndFoldersOnTheLocalSide) {
    const QString served = m_folder + QStringLiteral("/secret.txt");
    writeFile(served, "remote words");
    const QString victim = m_local.filePath(QStringLiteral("victim.txt"));
    writeFile(victim, "untouched");
    const QString link = m_local.filePath(QStringLiteral("link.txt"));
    ASSERT_TRUE(QFile::link(victim, link));
    auto ftp = connection();

    // Following the link would replace the contents of victim.txt, which lies behind a name the
    // caller never gave. The refusal has to come before anything is written, hence the check on
    // the victim's contents just after.
    EXPECT_THROW(testing::waitFor(ftp->download(served, link)), SystemError);
    EXPECT_EQ(readFile(victim), "untouched");

    // Written as try and catch because the case inside the error matters too, and EXPECT_THROW
    // would check the type alone. ADD_FAILURE covers the path where nothing is thrown.
    try {
        testing::waitFor(ftp->upload(m_local.path(), m_folder + QStringLiteral("/folder")));
        ADD_FAILURE() << "a folder was uploaded";
    } catch (const ManualTransferError& error) {
        EXPECT_EQ(error.errorCase(), ManualTransferError::Case::unsupportedEntry);
    }
    // The refusal must leave no trace on the server either, not even an empty file under that
    // name.
    EXPECT_FALSE(QFileInfo::exists(m_folder + QStringLiteral("/folder")));
    // The connection stays usable after refusals.
    EXPECT_EQ(testing::waitFor(ftp->hash(served)), Sha256::hex("remote words"));
}

// Closing is final for the object: a later request ends in a CancellationError and does not
// quietly log in again.
TEST_P(FTPConnectionLiveTest, RequestsAfterClosingAreCancelled) {
    auto ftp = connection();
    // No command at all still logs in.
    testing::waitFor(ftp->quote({}, false));
    // Connecting while already logged in simply completes, so callers need not track whether an
    // earlier request has opened the connection.
    testing::waitFor(ftp->connect());
    // Awaited to its end before the next request, so that request is certain to come after the
    // closing and not to race with it.
    testing::waitFor(ftp->closed());
    EXPECT_THROW(testing::waitFor(ftp->connect()), CancellationError);
}

// Test names may hold only letters, digits and underscores in GoogleTest, so the space in the
// label is replaced: "explicit FTPS" becomes "explicit_FTPS".
INSTANTIATE_TEST_SUITE_P(Modes, FTPConnectionLiveTest,
                         ::testing::Values(RemoteProtocol::ftpPlain, RemoteProtocol::ftp,
                                           RemoteProtocol::ftpsImplicit),
                         [](const auto& info) {
                             return std::string(modeName(info.param))
                                 .replace(std::string(modeName(info.param)).find(' '), 1, "_");
                         });

// Each test builds its own connections here, because what varies is the host name, the trusted
// authorities or the password that the other fixtures keep fixed.
class FTPTrustLiveTest : public ::testing::Test {
protected:
    FTPServers m_servers = FTPServers::fromEnvironment();
};

// These three texts are written out instead of being taken from FTPConnectionError. All
// certificate refusals below share code 60, so the sentence is what shows which reason was
// recognised.
const QString wrongNameText = QStringLiteral(
    "Le certificat TLS du serveur FTP n’est pas valide pour cet hôte. La connexion a été bloquée.");
const QString untrustedIssuerText = QStringLiteral(
    "Le certificat TLS du serveur FTP est signé par une autorité que cet ordinateur ne reconnaît "
    "pas (certificat autosigné ou autorité privée). La connexion a été bloquée. Si vous faites "
    "confiance à cette autorité, ajoutez son certificat aux autorités du système, puis "
    "réessayez.");
const QString outOfDateText = QStringLiteral(
    "Le certificat TLS du serveur FTP est expiré ou pas encore valide. La connexion a été "
    "bloquée. Vérifiez la date et l’heure de cet ordinateur, ou demandez à l’hébergeur de "
    "renouveler le certificat.");

// Both refusals stop the login, and each tells what refused it: the name, or an authority this
// computer does not trust (ProFTPD's certificate comes from the run's own authority).
TEST_F(FTPTrustLiveTest, ACertificateThatCannotBeVerifiedStopsTheLogin) {
    // Plain FTP is left out, as it has no certificate to verify.
    for (RemoteProtocol protocol : {RemoteProtocol::ftp, RemoteProtocol::ftpsImplicit}) {
        SyncProfile wrongName = m_servers.profile(protocol);
        // Only the name changes; the authority stays trusted. A refusal can therefore come from
        // the name check alone.
        wrongName.host = QStringLiteral("localhost");
        FTPConnection byName(wrongName, m_servers.password, m_servers.trustingTheTestCA());
        const auto nameFailure = failureOf<FTPConnectionError>(byName.connect());
        EXPECT_EQ(nameFailure.code(), 60) << modeName(protocol);
        EXPECT_EQ(nameFailure.description(), wrongNameText) << modeName(protocol);

        // Here the host name is the right one and the trusted authority is left out, the reverse
        // of the case above.
        FTPConnection untrusted(m_servers.profile(protocol), m_servers.password);
        const auto issuerFailure = failureOf<FTPConnectionError>(untrusted.connect());
        EXPECT_EQ(issuerFailure.code(), 60) << modeName(protocol);
        EXPECT_EQ(issuerFailure.description(), untrustedIssuerText) << modeName(protocol);
    }
}

// Each way a certificate fails, on a server that shows that certificate; the authority of the
// test is trusted, and no certificate that fails gets the credentials.
TEST_F(FTPTrustLiveTest, EachRefusedCertificateIsToldByWhatRefusedIt) {
    // A folder with a UUID in its name keeps the certificates of repeated or parallel runs apart.
    testing::TestCertificates certificates(m_servers.scratch + QStringLiteral("/certificates-") +
                                           QUuid::createUuid().toString(QUuid::Id128));
    const struct {
        const char* label;
        testing::TestCertificates::Pair pair;
        // Empty for the certificate that must be accepted. That row guards the others: if every
        // login failed for some unrelated reason, it would fail too.
        std::optional<QString> refusal;
    } cases[] = {
        {"another authority", certificates.signedByAnotherAuthority(QStringLiteral("foreign")),
         untrustedIssuerText},
        {"self-signed", certificates.selfSigned(QStringLiteral("self")), untrustedIssuerText},
        {"expired",
         certificates.signedByTheAuthority(QStringLiteral("expired"),
                                           QStringLiteral("IP:127.0.0.1"), true),
         outOfDateText},
        {"another name",
         certificates.signedByTheAuthority(QStringLiteral("elsewhere"),
                                           QStringLiteral("DNS:other.invalid")),
         wrongNameText},
        {"valid",
         certificates.signedByTheAuthority(QStringLiteral("valid"), QStringLiteral("IP:127.0.0.1")),
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each row starts its own server, so the command counts below belong to one login attempt.
        FaultFTPServer server(m_servers, {QStringLiteral("--cert"), c.pair.certificate,
                                          QStringLiteral("--key"), c.pair.key});
        // Only the authority created for this test is trusted, so "another authority" and
        // "self-signed" fail on their issuer, while the expired and misnamed certificates get past
        // that check and fail on their own fault.
        FTPConnection ftp(server.profile(), m_servers.password, {certificates.authority()});
        if (!c.refusal) {
            testing::waitFor(ftp.connect());
            EXPECT_EQ(server.count(QStringLiteral("PASS")), 1);
            continue;
        }
        const auto failure = failureOf<FTPConnectionError>(ftp.connect());
        EXPECT_EQ(failure.code(), 60);
        EXPECT_EQ(failure.description(), *c.refusal) << failure.debugDescription().toStdString();
        // Without this check the two zero counts below would also hold if the client had never
        // reached the server at all.
        EXPECT_GE(server.count(QStringLiteral("AUTH")), 1) << "the server was reached";
        // The certificate is judged before USER is sent, so not even the user name leaves this
        // computer.
        EXPECT_EQ(server.count(QStringLiteral("USER")), 0);
        EXPECT_EQ(server.count(QStringLiteral("PASS")), 0);
    }
}

// A data connection resumes the control connection's TLS session when the server offers it,
// which spares its handshake but not its checks: behind a control connection this computer
// trusts, a data connection that shows a certificate it does not trust is refused, for a
// listing and an upload alike, and nothing is stored; one whose other certificate it trusts
// is taken. libcurl 7.88 then tries PASV after the refused EPSV connection and ends with code
// 13 (a passive reply it cannot read), not with its certificate code.
TEST_F(FTPTrustLiveTest, ADataConnectionShowingAnUntrustedCertificateIsRefused) {
    testing::TestCertificates certificates(m_servers.scratch + QStringLiteral("/certificates-") +
                                           QUuid::createUuid().toString(QUuid::Id128));
    // The control connection's authority and the one of the valid data certificate.
    const QString bundle = certificates.authority() + QStringLiteral(".bundle");
    // The control connection shows a certificate from the servers' usual authority and the data
    // connection one from this test's authority. Both have to be in the bundle, otherwise the
    // login would fail before any data connection was opened, or the "trusted" row would be
    // refused.
    writeFile(bundle, readFile(m_servers.caFile) + readFile(certificates.authority()));
    const struct {
        const char* label;
        testing::TestCertificates::Pair pair;
        bool refused;
    } cases[] = {
        {"another authority", certificates.signedByAnotherAuthority(QStringLiteral("data")), true},
        {"self-signed", certificates.selfSigned(QStringLiteral("data-self")), true},
        {"trusted",
         certificates.signedByTheAuthority(QStringLiteral("data-valid"),
                                           QStringLiteral("IP:127.0.0.1")),
         false},
    };
    QTemporaryDir local;
    const QString page = local.filePath(QStringLiteral("page.html"));
    writeFile(page, "the page");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        FaultFTPServer server(m_servers, {QStringLiteral("--data-cert"), c.pair.certificate,
                                          QStringLiteral("--data-key"), c.pair.key});
        FTPConnection ftp(server.profile(), m_servers.password, {bundle});
        // The login must succeed in every row, which shows that the later refusals concern the
        // data connection and not the control connection.
        testing::waitFor(ftp.connect());
        const QString stored = server.root() + QStringLiteral("/page.html");
        if (!c.refused) {
            testing::waitFor(ftp.list(QStringLiteral("/")));
            testing::waitFor(
                ftp.upload(page, FaultFTPServer::remotePath(QStringLiteral("page.html"))));
            EXPECT_EQ(readFile(stored), "the page");
            // Two entries, one for the listing and one for the upload: each opened its own data
            // connection and was shown the other certificate.
            EXPECT_EQ(server.waitForFault(QStringLiteral("data-certificate")).size(), 2);
            continue;
        }
        const auto listing = failureOf<FTPConnectionError>(ftp.list(QStringLiteral("/")));
        EXPECT_EQ(listing.code(), 13) << listing.debugDescription().toStdString();
        // Code 13 could have other causes. The server's own record confirms that the data
        // certificate was really presented before the listing failed.
        EXPECT_FALSE(server.waitForFault(QStringLiteral("data-certificate")).isEmpty());
        const auto upload = failureOf<FTPConnectionError>(
            ftp.upload(page, FaultFTPServer::remotePath(QStringLiteral("page.html"))));
        EXPECT_EQ(upload.code(), 13) << upload.debugDescription().toStdString();
        // Compares contents rather than existence, so an empty file created by the server would
        // pass; what must never arrive is the page itself.
        EXPECT_NE(readFile(stored), "the page");
    }
}

// The certificate is trusted here, so the login gets as far as the password. The failure must
// carry code 67 and be recognised as an authentication failure, not as a network or certificate
// problem.
TEST_F(FTPTrustLiveTest, AWrongPasswordIsARefusedLogin) {
    FTPConnection ftp(m_servers.profile(RemoteProtocol::ftp), QStringLiteral("not the password"),
                      m_servers.trustingTheTestCA());
    const auto failure = failureOf<FTPConnectionError>(ftp.connect());
    EXPECT_EQ(failure.code(), 67);
    EXPECT_TRUE(isAuthenticationFailure(std::make_exception_ptr(failure)));
}

// What Debian's libcurl makes of the fault server's scenarios (tests/servers/README.md): any 421
// reads as a time-out, a control connection closed without a reply as a failed receive, a read
// cut short as a partial file.
constexpr int ftpReplyOf421 = 28;
// Differs from the code for a 421 reply, which lets a test below tell which of two failed attempts
// was reported.
constexpr int ftpControlDropped = 56;
constexpr int ftpPartialFile = 18;

// Each test starts a scripted server with options that make it misbehave at a chosen point, then
// compares the error the client reports with the commands and faults the server recorded.
class FTPFaultLiveTest : public ::testing::Test {
protected:
    FTPServers m_servers = FTPServers::fromEnvironment();

    // Tests declare the server before the connection. Locals are destroyed in reverse order, so
    // the connection goes first and never outlives the server it talks to.
    std::unique_ptr<FTPConnection> connectionTo(const FaultFTPServer& server) {
        return std::make_unique<FTPConnection>(server.profile(), m_servers.password,
                                               m_servers.trustingTheTestCA());
    }
};

// The option "2=421" makes the second MLSD fail. The first listing sends MLSD 1 after login 1; the
// second sends MLSD 2, gets the 421, logs in again and succeeds with MLSD 3. That gives three MLSD
// and two USER commands, and the caller sees no error.
TEST_F(FTPFaultLiveTest, ADroppedListingIsTriedOnceMoreOnAFreshLogin) {
    FaultFTPServer server(m_servers, {QStringLiteral("--fail-mlsd"), QStringLiteral("2=421")});
    auto ftp = connectionTo(server);
    testing::waitFor(ftp->list(QStringLiteral("/")));
    // Taken between the two listings to show that the second login belongs to the retry and not to
    // the first request.
    EXPECT_EQ(server.count(QStringLiteral("USER")), 1);
    testing::waitFor(ftp->list(QStringLiteral("/")));
    EXPECT_EQ(server.waitForFault(QStringLiteral("mlsd-failed")),
              QStringList{QStringLiteral("2=421")});
    EXPECT_EQ(server.count(QStringLiteral("MLSD")), 3);
    EXPECT_EQ(server.count(QStringLiteral("USER")), 2) << server.log().join(u'\n').toStdString();
}

// A retry is meant for a connection that has gone stale since its last use. On a first request the
// login is already fresh, so the failure is reported straight away after one MLSD and one USER.
TEST_F(FTPFaultLiveTest, TheFirstRequestOfAConnectionIsNotRetried) {
    FaultFTPServer server(m_servers, {QStringLiteral("--fail-mlsd"), QStringLiteral("1=421")});
    auto ftp = connectionTo(server);
    const auto failure = failureOf<FTPConnectionError>(ftp->list(QStringLiteral("/")));
    EXPECT_EQ(server.waitForFault(QStringLiteral("mlsd-failed")),
              QStringList{QStringLiteral("1=421")});
    EXPECT_EQ(failure.errorCase(), FTPConnectionError::Case::commandFailed);
    EXPECT_EQ(failure.code(), ftpReplyOf421);
    EXPECT_EQ(server.count(QStringLiteral("MLSD")), 1);
    EXPECT_EQ(server.count(QStringLiteral("USER")), 1);
}

TEST_F(FTPFaultLiveTest, WhenBothAttemptsFailTheSecondOneSpeaks) {
    // The second MLSD gets a 421 and the third, which is the retry, loses its control connection.
    // Two different faults are needed: with the same one twice, the reported code could not show
    // which attempt it came from.
    FaultFTPServer both(m_servers,
                        {QStringLiteral("--fail-mlsd"), QStringLiteral("2=421,3=drop-control")});
    auto ftp = connectionTo(both);
    testing::waitFor(ftp->list(QStringLiteral("/")));
    const auto failure = failureOf<FTPConnectionError>(ftp->list(QStringLiteral("/")));
    EXPECT_EQ(failure.errorCase(), FTPConnectionError::Case::commandFailed);
    const int code = failure.code();
    EXPECT_EQ(both.waitForFault(QStringLiteral("mlsd-failed")),
              (QStringList{QStringLiteral("2=421"), QStringLiteral("3=drop-control")}));
    // One MLSD from the first listing and two from the second. A fourth would mean that the retry
    // was itself retried.
    EXPECT_EQ(both.count(QStringLiteral("MLSD")), 3);

    // What each failure reads as on its own, on a first request, which is never retried.
    FaultFTPServer dropped(m_servers,
                           {QStringLiteral("--fail-mlsd"), QStringLiteral("1=drop-control")});
    auto first = connectionTo(dropped);
    const int droppedCode = failureOf<FTPConnectionError>(first->list(QStringLiteral("/"))).code();
    FaultFTPServer refused(m_servers, {QStringLiteral("--fail-mlsd"), QStringLiteral("1=421")});
    auto second = connectionTo(refused);
    const int refusedCode = failureOf<FTPConnectionError>(second->list(QStringLiteral("/"))).code();

    EXPECT_EQ(dropped.waitForFault(QStringLiteral("mlsd-failed")),
              QStringList{QStringLiteral("1=drop-control")});
    EXPECT_EQ(refused.waitForFault(QStringLiteral("mlsd-failed")),
              QStringList{QStringLiteral("1=421")});
    EXPECT_EQ(droppedCode, ftpControlDropped);
    EXPECT_EQ(refusedCode, ftpReplyOf421);
    // The reported code must match the dropped connection (56) and not the 421 (28), so the
    // failure of the last attempt reaches the caller.
    EXPECT_EQ(code, droppedCode);
}

// Repeating a listing changes nothing on the server, but repeating a STOR could write the file a
// second time after the server had already acted on it. The test makes exactly that command fail
// and counts how often it was sent.
TEST_F(FTPFaultLiveTest, AnUploadIsNeverRetried) {
    QTemporaryDir local;
    const QString source = local.filePath(QStringLiteral("file.bin"));
    writeFile(source, "contents");

    // libcurl's commands are the same every time: a first run shows which one stores.
    int storeCommand = 0;
    {
        // The inner block ends this server and its connection before the faulty one starts; only
        // the command's position is carried over.
        FaultFTPServer probe(m_servers, {});
        auto ftp = connectionTo(probe);
        testing::waitFor(ftp->connect());
        testing::waitFor(
            ftp->upload(source, FaultFTPServer::remotePath(QStringLiteral("file.bin"))));
        QStringList commands = probe.log();
        // The log also records connections, which are not commands. Left in, they would shift the
        // position and the fault would hit a later command.
        commands.removeAll(QStringLiteral("CONNECT"));
        // Stops at the first STOR. The server's option counts from 1 and the list from 0, so a
        // STOR at index 9 gives command 10.
        for (qsizetype index = 0; index < commands.size() && storeCommand == 0; ++index) {
            if (commands[index].startsWith(QStringLiteral("STOR")))
                storeCommand = int(index) + 1;
        }
        // Zero means that no STOR was seen. Going on would start a server whose fault never hits
        // the upload.
        ASSERT_GT(storeCommand, 0);
    }

    FaultFTPServer server(
        m_servers, {QStringLiteral("--reply-421-on-command"), QString::number(storeCommand)});
    auto ftp = connectionTo(server);
    // Connecting first matters twice: it repeats the command sequence of the probe run, and it
    // makes the upload a later request on a used connection. A first request is not retried
    // anyway, so without this line the test would prove nothing about uploads.
    testing::waitFor(ftp->connect());
    const auto failure = failureOf<FTPConnectionError>(
        ftp->upload(source, FaultFTPServer::remotePath(QStringLiteral("file.bin"))));
    // Confirms that the 421 really answered the STOR and not a neighbouring command, in case the
    // sequence had shifted between the two runs.
    EXPECT_EQ(server.waitForFault(QStringLiteral("replied-421")),
              QStringList{QStringLiteral("STOR (command %1)").arg(storeCommand)});
    EXPECT_EQ(failure.errorCase(), FTPConnectionError::Case::commandFailed);
    EXPECT_EQ(failure.code(), ftpReplyOf421);
    // A single STOR and a single login: the upload was neither sent again nor followed by a new
    // connection.
    EXPECT_EQ(server.count(QStringLiteral("STOR")), 1);
    EXPECT_EQ(server.count(QStringLiteral("USER")), 1);
}

// While the server is silent no data arrives to wake the transfer, so a stop noticed only between
// blocks would wait for a time-out. Two seconds is the longest a user's stop may take.
TEST_F(FTPFaultLiveTest, AStopWhileTheServerIsSilentEndsWithinTwoSeconds) {
    FaultFTPServer server(m_servers, {QStringLiteral("--stall-retr")});
    writeFile(server.root() + QStringLiteral("/stalled.bin"), testing::randomBytes(1 << 20));
    auto ftp = connectionTo(server);
    std::stop_source stop;
    QElapsedTimer sinceStop;
    // Once the server has fallen silent in the middle of the file.
    server.onFault(QStringLiteral("stalled"), [&stop, &sinceStop] {
        // Started before the stop is requested, so the measured time includes everything the
        // request itself sets off.
        sinceStop.start();
        stop.request_stop();
    });
    EXPECT_THROW(
        testing::waitFor(ftp->hash(FaultFTPServer::remotePath(QStringLiteral("stalled.bin")), {},
                                   stop.get_token())),
        CancellationError);
    // The timer is valid only once the callback has run. Without this check, elapsed() would be
    // read from a timer that was never started.
    ASSERT_TRUE(sinceStop.isValid()) << "the server never stalled";
    EXPECT_LT(sinceStop.elapsed(), 2000);
    EXPECT_EQ(server.faults(QStringLiteral("stalled")),
              QStringList{QStringLiteral("RETR /stalled.bin")});
}

// Reads ask for no size first, so only the server's closing reply tells a cut read from a
// whole one: neither a digest nor a download may come of half a file.
TEST_F(FTPFaultLiveTest, AReadCutShortFailsInsteadOfGivingWhatCame) {
    FaultFTPServer server(m_servers, {QStringLiteral("--drop-data-on-retr")});
    writeFile(server.root() + QStringLiteral("/cut.bin"), testing::randomBytes(1 << 20));
    const QString remote = FaultFTPServer::remotePath(QStringLiteral("cut.bin"));
    QTemporaryDir local;
    auto ftp = connectionTo(server);
    // Elements of a braced list are evaluated from left to right, so the hash ends before the
    // download begins on the same connection.
    const FTPConnectionError failures[] = {failureOf<FTPConnectionError>(ftp->hash(remote)),
                                           failureOf<FTPConnectionError>(ftp->download(
                                               remote, local.filePath(QStringLiteral("cut.bin"))))};
    for (const FTPConnectionError& failure : failures) {
        EXPECT_EQ(failure.errorCase(), FTPConnectionError::Case::commandFailed);
        // The partial-file code has to reach the caller in both cases; accepting the bytes that
        // came would give a digest of half a file that looks like any other.
        EXPECT_EQ(failure.code(), ftpPartialFile) << failure.detail().toStdString();
    }
    EXPECT_EQ(server.waitForFault(QStringLiteral("dropped-data")),
              (QStringList{QStringLiteral("RETR /cut.bin"), QStringLiteral("RETR /cut.bin")}));
    // One RETR per call: neither the hash nor the download was tried again after the cut.
    EXPECT_EQ(server.count(QStringLiteral("RETR")), 2);
}

TEST_F(FTPFaultLiveTest, AListingMayFillSixtyFourMebibytesAndNotOneByteMore) {
    // The limit itself is still allowed. The listing must also parse to at least one entry, so an
    // empty or truncated result would not pass for success.
    FaultFTPServer exact(
        m_servers, {QStringLiteral("--listing-bytes"), QString::number(mlsdListingSizeLimit)});
    auto ftp = connectionTo(exact);
    // libcurl hands listings over with LF line ends, a little shorter than sent.
    EXPECT_FALSE(parseMLSDListing(testing::waitFor(ftp->list(QStringLiteral("/")))).empty());
    EXPECT_EQ(exact.waitForFault(QStringLiteral("listing-generated")),
              QStringList{QString::number(mlsdListingSizeLimit)});

    // One byte past the limit. As the text handed over is shorter than what was sent, a check on
    // its length alone would let this listing through.
    FaultFTPServer over(
        m_servers, {QStringLiteral("--listing-bytes"), QString::number(mlsdListingSizeLimit + 1)});
    auto overFtp = connectionTo(over);
    // Valid lines over the limit: the size and the folder are to blame, not MLSD; the error
    // SFTP gives for a folder past the same limit.
    const auto tooLarge = failureOf<RemoteListingError>(overFtp->list(QStringLiteral("/")));
    EXPECT_EQ(tooLarge.errorCase(), RemoteListingError::Case::tooLarge);
    EXPECT_EQ(tooLarge.folder(), QStringLiteral("/"));
    EXPECT_EQ(tooLarge.description(),
              QStringLiteral("La liste du dossier « / » envoyée par le serveur dépasse la "
                             "limite de 64 Mio : le dossier contient trop d’éléments pour "
                             "être comparé. Rien n’y a été modifié."));
    EXPECT_EQ(over.waitForFault(QStringLiteral("listing-generated")),
              QStringList{QString::number(mlsdListingSizeLimit + 1)});
    EXPECT_EQ(over.count(QStringLiteral("MLSD")), 1) << "the server sent the listing";
}

// Explicit FTPS starts unencrypted and asks for TLS with AUTH. When the server refuses, carrying
// on would send the password in clear text, so the login has to end with code 64 before USER.
TEST_F(FTPFaultLiveTest, ARefusedTLSUpgradeSendsNoCredentials) {
    FaultFTPServer server(m_servers, {QStringLiteral("--refuse-auth-tls")});
    auto ftp = connectionTo(server);
    const auto failure = failureOf<FTPConnectionError>(ftp->connect());
    EXPECT_EQ(failure.errorCase(), FTPConnectionError::Case::commandFailed);
    EXPECT_EQ(failure.code(), 64);
    // Shows that the server did receive and refuse the request, so the zero counts below do not
    // merely mean that nothing was sent.
    EXPECT_FALSE(server.waitForFault(QStringLiteral("auth-refused")).isEmpty());
    EXPECT_EQ(server.count(QStringLiteral("USER")), 0);
    EXPECT_EQ(server.count(QStringLiteral("PASS")), 0);
}

// The control connection works and the login succeeds; only the data connection cannot be
// arranged. Calling that a network failure would send the user looking in the wrong place.
TEST_F(FTPFaultLiveTest, NoPassiveDataConnectionIsNoConnectionFailure) {
    FaultFTPServer server(m_servers, {QStringLiteral("--refuse-passive")});
    auto ftp = connectionTo(server);
    const auto failure = failureOf<FTPConnectionError>(ftp->list(QStringLiteral("/")));
    // Debian's libcurl reports the refused EPSV and PASV as "weird PASV reply".
    EXPECT_EQ(failure.errorCase(), FTPConnectionError::Case::commandFailed);
    EXPECT_EQ(failure.code(), 13);
    // The order shows the fallback: EPSV is tried first, and PASV only after its refusal.
    EXPECT_EQ(server.waitForFault(QStringLiteral("passive-refused")),
              (QStringList{QStringLiteral("EPSV"), QStringLiteral("PASV")}));
    // Code 13 must stay unclassified, as in the table of the error tests, here with an error
    // produced by a real exchange instead of one built by hand.
    EXPECT_EQ(classifyTransportError(std::make_exception_ptr(failure)), std::nullopt);
}

} // namespace
} // namespace vistrel
