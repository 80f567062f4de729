// Browsing sessions on OpenSSH and ProFTPD (explicit FTPS) and on the fault servers: one login
// for a run of clicks, a second after a minute unused, a connection the server dropped logged in
// again once, a changed host key refused before any password, an edited host closing the
// session, and a quit ending an operation under way.
#include "core/Cancellation.h"
#include "core/WorkerPool.h"
#include "model/DestinationTransportFactory.h"
#include "model/ErrorChain.h"
#include "support/FakeClock.h"
#include "support/WaitFor.h"
#include "transport/common/SFTPConnectionError.h"
#include "transport/ftp/FTPLiveSupport.h"
#include "transport/ftp/FTPService.h"
#include "transport/sftp/FaultSFTPServer.h"
#include "transport/sftp/LiveServer.h"
#include "transport/sftp/SFTPService.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

namespace vistrel {
namespace {

using testing::FakeClock;

// Only the variable's presence is looked at, so a variable set to an empty value counts as a
// started server.
bool hasSSHD() {
    return QProcessEnvironment::systemEnvironment().contains(QStringLiteral("VISTREL_SSHD_PORT"));
}
bool hasProFTPD() {
    return QProcessEnvironment::systemEnvironment().contains(QStringLiteral("VISTREL_FTP_PORT"));
}

// Counts occurrences of the text, so a line holding it twice counts as two. A log that cannot be
// opened gives -1, which a caller can tell from a log without a match. The whole file is read
// again on each call, so lines the server has added since are seen.
int linesContaining(const QString& file, const QString& text) {
    QFile log(file);
    if (!log.open(QIODevice::ReadOnly))
        return -1;
    return int(QString::fromUtf8(log.readAll()).count(text));
}

// GoogleTest builds a new fixture for each test, so the read counter and the clock start afresh,
// while the factories and credential sources made within one test share them.
class DestinationSessionLiveTest : public ::testing::Test {
protected:
    // Without the FTP servers m_ftp stays as default-constructed. makeFactory() still builds its
    // FTP maker from it, whatever protocol the test is about, so a test that uses an FTP profile
    // has to check hasProFTPD() first.
    void SetUp() override {
        if (hasProFTPD())
            m_ftp = testing::FTPServers::fromEnvironment();
    }

    // The makers of the application, the FTP one trusting the test CA, and a clock moved by
    // hand for the idle minute.
    std::shared_ptr<DestinationTransportFactory> makeFactory() {
        // The makers below hold copies of this configuration and of the worker pool's pointer, not
        // the fixture itself, so a factory does not depend on this call's locals.
        FTPService::Configuration ftp;
        ftp.connection = m_ftp.trustingTheTestCA();
        DestinationTransportFactory::Maker ftpMaker = [ftp](const TransportSettings& settings) {
            return makeFTPService(settings, ftp);
        };
        DestinationTransportFactory::Maker sftpMaker =
            [workers =
                 m_workers](const TransportSettings&) -> std::unique_ptr<DestinationTransport> {
            // The service gets the system clock. Only the factory is handed m_clock, so moving the
            // idle minute by hand does not move the time the SFTP service itself sees.
            return std::make_unique<SFTPService>(workers, std::make_shared<SystemClock>());
        };
        return std::make_shared<DestinationTransportFactory>(ftpMaker, sftpMaker, nullptr, m_clock);
    }

    // A source per click, as the model gives, counting what reaches the keyring.
    std::shared_ptr<CredentialSource> credentials(const QString& password) {
        // The closure shares the counter instead of capturing the fixture. It counts when the
        // password is asked for, not when the source is made, which is what lets a test see that a
        // click on an open session asks for none.
        auto reads = m_reads;
        return std::make_shared<CredentialSource>([reads, password]() -> QCoro::Task<QString> {
            ++*reads;
            co_return QString(password);
        });
    }

    // One click: the destination browser's listing, or the pane's through the manual access.
    FolderListing click(DestinationTransportFactory& factory, const SyncProfile& profile,
                        const QString& password, const QString& folder, bool throughPane = false) {
        std::function<QCoro::Task<FolderListing>(DestinationSession&)> list =
            [folder, throughPane](DestinationSession& session) -> QCoro::Task<FolderListing> {
            if (!throughPane)
                co_return co_await session.list(folder, {});
            // A manual access body returns no value, so the listing leaves through this shared
            // object. It is filled by the time runWithManualAccess() has been awaited, and read
            // only then.
            auto listed = std::make_shared<FolderListing>();
            ManualAccessBody browse = [listed,
                                       folder](ManualRemoteAccess& access) -> QCoro::Task<void> {
                *listed = co_await access.browse(folder);
            };
            co_await session.runWithManualAccess(std::move(browse), {});
            co_return *listed;
        };
        // The wait also throws whatever the task failed with, and failedClick() relies on that to
        // get hold of the error. Each call brings a new credential source for the same profile, as
        // separate clicks would.
        return testing::waitFor(factory.sessions().with<FolderListing>(
            {profile, credentials(password), {}}, std::move(list)));
    }

    // Keeps the failure as a pointer, so that a test can search its chain of causes. A click that
    // succeeds gives null, and the search for the expected error then finds nothing.
    std::exception_ptr failedClick(DestinationTransportFactory& factory, const SyncProfile& profile,
                                   const QString& password) {
        try {
            click(factory, profile, password, QString());
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    }

    testing::FTPServers m_ftp;
    std::shared_ptr<WorkerPool> m_workers = std::make_shared<WorkerPool>();
    // Time stands still until a test advances it, so a slow run cannot let a session reach its
    // idle limit by accident.
    std::shared_ptr<FakeClock> m_clock = std::make_shared<FakeClock>(Date{1000});
    std::shared_ptr<int> m_reads = std::make_shared<int>(0);
};

enum class SessionServer { sftp, ftps };

class BrowsingLoginsTest : public DestinationSessionLiveTest,
                           public ::testing::WithParamInterface<SessionServer> {};

// The server's own log is the witness for the number of logins, and the counter in the credential
// source for the number of password reads. Both are checked before and after the idle time, so a
// session reopened without need shows up in either.
TEST_P(BrowsingLoginsTest, TwentyFoldersTakeOneLoginAndAMinuteUnusedASecond) {
    const bool sftp = GetParam() == SessionServer::sftp;
    if (sftp ? !hasSSHD() : !hasProFTPD())
        GTEST_SKIP() << "needs scripts/with-sshd and scripts/with-ftp-servers";
    // Read in the ftps run as well, but its fields are used there for nothing: each use below is
    // behind the sftp condition.
    const testing::LiveServer sshd = testing::LiveServer::fromEnvironment();
    const QString base = (sftp ? sshd.root : m_ftp.root) + QStringLiteral("/twenty-folders");
    QDir(base).removeRecursively();
    // The bound is inclusive and makes 21 folders, f0 to f20. The clicks on the first login take
    // f0 to f19, and f20 is left for the click after the idle minute.
    for (int i = 0; i <= 20; ++i) {
        const QString folder = base + QStringLiteral("/f%1").arg(i);
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile file(folder + QStringLiteral("/page.html"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    if (sftp) {
        // The test process made these files, while the SFTP session works as the server's user.
        // The colon with no group after it makes chown set that user's login group too.
        ASSERT_EQ(QProcess::execute(QStringLiteral("chown"),
                                    {QStringLiteral("-R"), sshd.user + u':', base}),
                  0);
    }
    SyncProfile profile =
        sftp ? sshd.profile(sshd.fingerprintEd25519) : m_ftp.profile(RemoteProtocol::ftp);
    profile.remoteRoot = base;
    const QString password = sftp ? sshd.password : m_ftp.password;
    const QString loginLog = sftp ? sshd.log : qEnvironmentVariable("VISTREL_FTP_LOG");
    const QString loginLine =
        sftp ? QStringLiteral("Accepted password") : QStringLiteral("Login successful");
    // The log may already hold logins of earlier tests, so only differences from this count are
    // compared. An unreadable log would give -1 each time and a difference of 0, which would look
    // like a missing login; the assertion stops the test before that.
    const int before = linesContaining(loginLog, loginLine);
    ASSERT_GE(before, 0);

    const auto factory = makeFactory();
    for (int i = 0; i < 20; ++i) {
        const QString folder = QStringLiteral("f%1").arg(i);
        // Even clicks list through the session itself and odd ones through its manual access, ten
        // of each in turn. Both ways have to share the one login, also when they alternate.
        const FolderListing listed = click(*factory, profile, password, folder, i % 2 == 1);
        ASSERT_EQ(listed.entries.size(), 1u) << folder.toStdString();
        EXPECT_EQ(listed.entries.front().relativePath, folder + QStringLiteral("/page.html"));
    }
    // An item as its folder lists it, on the same login.
    std::function<QCoro::Task<std::optional<FileSnapshot>>(DestinationSession&)> look =
        [](DestinationSession& session) {
            return session.stat(QStringLiteral("f3/page.html"), {});
        };
    const std::optional<FileSnapshot> item =
        testing::waitFor(factory->sessions().with<std::optional<FileSnapshot>>(
            {profile, credentials(password), {}}, look));
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->kind, SnapshotKind::regularFile);
    // An item that is not there is an empty result and not an exception. The login count below is
    // taken after this look, so a miss that cost the session its connection would be noticed.
    std::function<QCoro::Task<std::optional<FileSnapshot>>(DestinationSession&)> lookMissing =
        [](DestinationSession& session) {
            return session.stat(QStringLiteral("f3/gone.html"), {});
        };
    EXPECT_FALSE(testing::waitFor(factory->sessions().with<std::optional<FileSnapshot>>(
                                      {profile, credentials(password), {}}, lookMissing))
                     .has_value());
    EXPECT_EQ(linesContaining(loginLog, loginLine) - before, 1);
    // Twenty clicks and two looks handed in 22 separate credential sources, and only the one that
    // opened the session was asked.
    EXPECT_EQ(*m_reads, 1) << "the password is read once for the session";

    // Advances by exactly the idle limit, so the limit itself already counts as expired. keeps()
    // is asked before the next click, which shows that the session ended by its age and not
    // because that click found it broken.
    m_clock->advance(DestinationSessionCache::idleSeconds);
    EXPECT_FALSE(factory->sessions().keeps(profile));
    click(*factory, profile, password, QStringLiteral("f20"));
    EXPECT_EQ(linesContaining(loginLog, loginLine) - before, 2);
    EXPECT_EQ(*m_reads, 2);
    // Closing is a task of its own, so it is waited for here. Otherwise the test would end with
    // the second session still open.
    testing::waitFor(factory->sessions().closeAll());
}

INSTANTIATE_TEST_SUITE_P(Servers, BrowsingLoginsTest,
                         ::testing::Values(SessionServer::sftp, SessionServer::ftps),
                         [](const ::testing::TestParamInfo<SessionServer>& info) {
                             // The name becomes the suffix of the test's name, as in "/sftp", and
                             // so tells in a report which server failed.
                             return std::string(info.param == SessionServer::sftp ? "sftp"
                                                                                  : "ftps");
                         });

TEST_F(DestinationSessionLiveTest, AConnectionDroppedBetweenTwoClicksIsLoggedInAgainOnce) {
    {
        // The inner block ends the SFTP half, its server and factory included, before the FTP half
        // may be skipped. Its checks have then already run, even where ProFTPD was not started.
        testing::FaultServer server(QStringList{});
        const auto factory = makeFactory();
        const SyncProfile profile = server.profile(true);
        click(*factory, profile, QStringLiteral("secret"), QString());
        // The connection goes while no operation uses it, so the cached session can find out only
        // when the next click tries it.
        server.dropConnections();
        EXPECT_NO_THROW(click(*factory, profile, QStringLiteral("secret"), QString()));
        // One password for the first click and one for the login after the drop. A third would
        // mean that the click logged in more often than once again.
        EXPECT_EQ(server.events(QStringLiteral("password ")).size(), 2);
        testing::waitFor(factory->sessions().closeAll());
    }
    if (!hasProFTPD())
        GTEST_SKIP() << "the FTP half needs scripts/with-ftp-servers";
    testing::FaultFTPServer server(m_ftp, {});
    const auto factory = makeFactory();
    const SyncProfile profile = server.profile();
    click(*factory, profile, m_ftp.password, QString());
    server.dropConnections();
    EXPECT_NO_THROW(click(*factory, profile, m_ftp.password, QString()));
    EXPECT_EQ(server.count(QStringLiteral("PASS")), 2);
    testing::waitFor(factory->sessions().closeAll());
}

// The first click is served with the original key, and the dropped connection forces a second
// handshake, in which the server shows another one. The password count must stay at the first
// click's, because the key is checked before authentication.
TEST_F(DestinationSessionLiveTest, AHostKeyChangedBetweenTwoClicksFailsBeforeAnyPassword) {
    testing::FaultServer server({QStringLiteral("--key-swap")});
    const auto factory = makeFactory();
    const SyncProfile profile = server.profile(true);
    click(*factory, profile, QStringLiteral("secret"), QString());
    server.dropConnections();
    const std::exception_ptr failure = failedClick(*factory, profile, QStringLiteral("secret"));
    // Proves that the second connection really got the other key, so the failure examined below
    // cannot stem from the drop alone.
    EXPECT_EQ(server.waitForFault(QStringLiteral("key-swapped")),
              QStringList{QStringLiteral("connection 2")});
    // The error may arrive wrapped in others, so the chain is searched instead of testing the
    // outermost type.
    const auto* changed = findInChain<SFTPConnectionError>(failure);
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->errorCase(), SFTPConnectionError::Case::hostKeyChanged);
    EXPECT_EQ(server.events(QStringLiteral("password ")).size(), 1);
    // A session that failed on its key must not stay in the cache, where a later click would pick
    // it up.
    EXPECT_FALSE(factory->sessions().keeps(profile));
    // Nor does a later click get past the key.
    const std::exception_ptr later = failedClick(*factory, profile, QStringLiteral("secret"));
    const auto* stillChanged = findInChain<SFTPConnectionError>(later);
    ASSERT_NE(stillChanged, nullptr);
    EXPECT_EQ(stillChanged->errorCase(), SFTPConnectionError::Case::hostKeyChanged);
    EXPECT_EQ(server.events(QStringLiteral("password ")).size(), 1);
}

TEST_F(DestinationSessionLiveTest, AnEditedHostClosesTheSessionAndTheOldServerHearsNoMore) {
    if (!hasSSHD())
        GTEST_SKIP() << "needs scripts/with-sshd";
    const testing::LiveServer sshd = testing::LiveServer::fromEnvironment();
    testing::FaultServer other(QStringList{});
    const auto factory = makeFactory();
    const SyncProfile before = sshd.profile(sshd.fingerprintEd25519);
    const int loginsBefore = sshd.logLinesContaining(QStringLiteral("Accepted password"));
    click(*factory, before, sshd.password, QString());

    // The same profile, edited to reach another server.
    SyncProfile edited = other.profile(true);
    // The same id makes this an edit of the first profile and not a second profile beside it.
    edited.id = before.id;
    // No click on the old profile happens in between: the edit alone has to end its session, as
    // keeps() confirms right after.
    factory->sessions().keepOnly(edited);
    EXPECT_FALSE(factory->sessions().keeps(before));
    click(*factory, edited, QStringLiteral("secret"), QString());
    EXPECT_EQ(other.events(QStringLiteral("password ")).size(), 1);
    // The expected total is the count from before plus the first click's login. A click on the
    // edited profile that still went to the old server would raise the difference to 2.
    EXPECT_EQ(
        sshd.logLinesContainingOnceThere(QStringLiteral("Accepted password"), loginsBefore + 1) -
            loginsBefore,
        1);
    testing::waitFor(factory->sessions().closeAll());
}

TEST_F(DestinationSessionLiveTest, QuittingEndsAListingUnderWayBeforeItReturns) {
    testing::FaultServer server(QStringList{});
    const SyncProfile profile = server.profile(true);
    const auto factory = makeFactory();
    // Opens the session beforehand, so the run below has no login to do and the quit meets a
    // listing instead of a handshake.
    click(*factory, profile, QStringLiteral("secret"), QString());
    // Declared outside the body because the quit has to outlive the operation it ends; the test
    // waits for it afterwards.
    std::shared_ptr<TaskHandle> quitting;
    // The quit comes while the listing's request is on the wire: its answer can only come
    // back through this thread's event loop, after the session has been closed.
    DestinationSessionCache::Body listThenQuit = [&quitting, factory](DestinationSession& session) {
        ManualAccessBody body = [&quitting,
                                 factory](ManualRemoteAccess& access) -> QCoro::Task<void> {
            // A QCoro task starts when it is called, not when it is awaited. The listing is thus
            // under way before the quit is started on the next line.
            auto listing = access.list(QString());
            // Started but not awaited in here, since this body belongs to the very operation that
            // the quit has to end.
            quitting = TaskHandle::start(
                [factory](std::stop_token) { return factory->sessions().closeAll(); });
            co_await listing;
        };
        return session.runWithManualAccess(std::move(body), {});
    };
    // The caller must get the cancellation, not the listing's late answer and not a retry on a new
    // login.
    EXPECT_THROW(testing::waitFor(factory->sessions().run(
                     {profile, credentials(QStringLiteral("secret")), {}}, listThenQuit)),
                 CancellationError);
    // Null here would mean that the body never reached the quit, and the cancellation came from
    // somewhere else.
    ASSERT_NE(quitting, nullptr);
    testing::waitFor(quitting->wait());
    EXPECT_FALSE(factory->sessions().keeps(profile));
    // Nothing of it runs any more: a new click opens a new session.
    click(*factory, profile, QStringLiteral("secret"), QString());
    // The first and the last click account for both logins; the cancelled run worked on the first
    // one's session.
    EXPECT_EQ(server.events(QStringLiteral("password ")).size(), 2);
    testing::waitFor(factory->sessions().closeAll());
}

} // namespace
} // namespace vistrel
