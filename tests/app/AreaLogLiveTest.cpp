// The log by area: each category's default levels, and no secret in what every category writes
// while logins fail and succeed on ProFTPD and OpenSSH, a file is deployed over FTP and a sync
// account is set up on lighttpd (scripts/with-ftp-servers, scripts/with-sshd and
// scripts/with-webdav around the program).
#include "app/AppLog.h"
#include "app/CompositionRoot.h"
#include "archives/ArchivesLog.h"
#include "core/Clock.h"
#include "core/CoreLog.h"
#include "core/Uuid.h"
#include "core/WorkerPool.h"
#include "editing/EditingLog.h"
#include "engine/EngineLog.h"
#include "local/LocalLog.h"
#include "manual/ManualLog.h"
#include "model/DestinationTransportFactory.h"
#include "model/ErrorChain.h"
#include "platform/InMemoryCredentialStore.h"
#include "platform/PlatformLog.h"
#include "support/LogCapture.h"
#include "support/WaitFor.h"
#include "sync/CloudSyncAccountSetup.h"
#include "sync/SyncLog.h"
#include "sync/SyncedPayloads.h"
#include "sync/WebDavLiveSupport.h"
#include "transport/ftp/FTPDeployment.h"
#include "transport/ftp/FTPLiveSupport.h"
#include "transport/ftp/FTPLog.h"
#include "transport/sftp/LiveServer.h"
#include "transport/sftp/SFTPLog.h"
#include "transport/sftp/SFTPService.h"
#include "ui/design/DesignLog.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::LiveWebDav;
using testing::LogCapture;

// Checks each area's levels twice: first as the category was declared, with the rules cleared,
// then with a rule that opens the debug level of one area. Rules from QT_LOGGING_RULES outrank
// those set in the program, so the test skips itself when that variable is set.
TEST(AreaLogTest, EachAreaLogsWarningsAndInfoButNoDebugLinesUnlessTold) {
    if (qEnvironmentVariableIsSet("QT_LOGGING_RULES"))
        GTEST_SKIP() << "QT_LOGGING_RULES sets the levels";
    // Filter rules belong to the whole process, so rules set earlier are cleared before the
    // declared levels are read.
    QLoggingCategory::setFilterRules(QString());
    // A QLoggingCategory cannot be copied, so the pairs hold references to the categories that the
    // functions return.
    const std::pair<const QLoggingCategory&, const char*> areas[] = {
        {ftpLog(), "vistrel.ftp"},           {sftpLog(), "vistrel.sftp"},
        {localLog(), "vistrel.local"},       {engineLog(), "vistrel.engine"},
        {manualLog(), "vistrel.manual"},     {editingLog(), "vistrel.editing"},
        {archivesLog(), "vistrel.archives"}, {syncLog(), "vistrel.sync"},
        {appLog(), "vistrel.app"},           {coreLog(), "vistrel.core"},
        {platformLog(), "vistrel.platform"}, {designLog(), "vistrel.design"},
    };
    for (const auto& [category, name] : areas) {
        EXPECT_STREQ(category.categoryName(), name);
        EXPECT_FALSE(category.isDebugEnabled()) << name;
        EXPECT_TRUE(category.isInfoEnabled()) << name;
        EXPECT_TRUE(category.isWarningEnabled()) << name;
    }
    // The rule names one category exactly. SFTP keeping its debug lines off shows that it does not
    // spread to an area with a similar name.
    QLoggingCategory::setFilterRules(QStringLiteral("vistrel.ftp.debug=true"));
    EXPECT_TRUE(ftpLog().isDebugEnabled());
    EXPECT_FALSE(sftpLog().isDebugEnabled());
    // Without this, the FTP debug lines would stay on for whatever runs next in this process.
    QLoggingCategory::setFilterRules(QString());
}

// Letters, digits and dashes only, so no encoding of a URL or a header could hide it from a
// plain search.
QString newSecret(const char* kind) {
    // For example, "ftp" gives "ftp-" followed by a lower-case UUID. The prefix tells which secret
    // was found, and the UUID keeps it from matching text that is in the log for another reason.
    return QString::fromLatin1(kind) + u'-' + newUuidText(UuidCase::lower);
}

// Skipping in SetUp keeps the body of the test from running, so the body can read the servers'
// settings without checking that they are there.
class AreaLogLiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!qEnvironmentVariableIsSet("VISTREL_FTP_PORT") ||
            !qEnvironmentVariableIsSet("VISTREL_SSHD_PORT") || !LiveWebDav::available())
            GTEST_SKIP() << "run under scripts/with-ftp-servers, scripts/with-sshd and "
                            "scripts/with-webdav";
    }

    // The operation must fail because the server refused the password.
    template <class T>
    void expectRefusedLogin(QCoro::Task<T> operation) {
        // A password that is accepted is recorded as a failure without throwing, so the test goes
        // on to the other servers and still searches the log.
        try {
            testing::waitFor(std::move(operation));
            ADD_FAILURE() << "a wrong password was accepted";
        } catch (const std::exception& error) {
            // A server that cannot be reached also throws, so the kind of error is checked and the
            // whole chain of causes is printed if it is another one.
            EXPECT_TRUE(isAuthenticationFailure(error)) << errorChainText(error).toStdString();
        }
    }

    // Runs a set-up that must fail and gives the reason. Each attempt has a credential store of
    // its own, so it cannot touch the secrets of the account already set up. If the set-up
    // succeeds, the value returned is one that no caller here expects, so the caller's comparison
    // fails as well.
    CloudSyncAccountError::Case setUpFailure(const CloudSyncAccountRequest& request) {
        try {
            testing::waitFor(
                setUpCloudSyncAccount(request, {std::make_shared<InMemoryCredentialStore>(),
                                                workers, LiveWebDav::caFile()}));
        } catch (const CloudSyncAccountError& error) {
            return error.errorCase();
        }
        ADD_FAILURE() << "the set-up succeeded";
        return CloudSyncAccountError::Case::secretsUnavailable;
    }

    std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    std::shared_ptr<WorkerPool> workers = std::make_shared<WorkerPool>();
};

// Runs in three steps: use every server with known secrets while the log is captured, look for
// each secret in each captured line, then check that the expected lines are there. Without the
// last step an empty log would pass.
TEST_F(AreaLogLiveTest, NoSecretReachesTheLogWithEveryCategoryOn) {
    const auto ftpServers = testing::FTPServers::fromEnvironment();
    const auto sshd = testing::LiveServer::fromEnvironment();
    const QString wrongFTPPassword = newSecret("ftp");
    const QString wrongSSHPassword = newSecret("ssh");
    const QString wrongWebDavPassword = newSecret("webdav");
    const QString passphrase = newSecret("phrase");
    const QString wrongPassphrase = newSecret("other-phrase");
    const QString content = newSecret("content");
    // The folder is made directly on disk and the same path serves as the remote root, so the
    // deployment has a place of its own in each run.
    const QString site = ftpServers.root + QStringLiteral("/log-") + newUuidText(UuidCase::lower);
    ASSERT_TRUE(QDir().mkpath(site));
    SyncProfile siteProfile = ftpServers.profile(RemoteProtocol::ftp);
    siteProfile.remoteRoot = site;
    testing::Deployment deployment(site, siteProfile, ftpServers);
    const QUrl address = LiveWebDav::freshAddress();
    // Filled inside the block below but searched for after it, so it is declared out here.
    QByteArray key;

    // Capture starts before the first connection and turns on the debug level too, since a secret
    // could slip into a line that is off by default.
    const LogCapture capture(QStringLiteral("vistrel.*=true"));
    {
        // Through the application's own makers, as the model reaches each destination.
        const auto ftp =
            ftpTransportMaker(clock, ftpServers.caFile)(transportSettings(TransportKind::ftp));
        const SyncProfile ftpProfile = ftpServers.profile(RemoteProtocol::ftp);
        // The wrong password goes first and the right one second, so the log holds both a refused
        // login and a complete connection.
        expectRefusedLogin(
            ftp->testConnection({ftpProfile, CredentialSource::known(wrongFTPPassword), {}}));
        testing::waitFor(
            ftp->testConnection({ftpProfile, CredentialSource::known(ftpServers.password), {}}));
        // The file names may be logged, and are looked for below. The content of page.html may
        // not, so it is one of the secrets.
        const TransferOutcome deployed = testing::waitFor(
            deployment.apply({deployment.addition(QStringLiteral("page.html"), content.toUtf8()),
                              deployment.deletion(QStringLiteral("old.txt"), "old")}));
        EXPECT_TRUE(deployed.failures.isEmpty());

        const auto sftp =
            sftpTransportMaker(workers, clock)(transportSettings(TransportKind::sftp));
        // Both attempts use the same profile with the server's Ed25519 fingerprint, so they differ
        // in the password alone.
        const SyncProfile sftpProfile = sshd.profile(sshd.fingerprintEd25519);
        expectRefusedLogin(
            sftp->testConnection({sftpProfile, CredentialSource::known(wrongSSHPassword), {}}));
        testing::waitFor(
            sftp->testConnection({sftpProfile, CredentialSource::known(sshd.password), {}}));

        // The set-up puts the derived key in this store, and the transport below is given the same
        // store.
        const auto secrets = std::make_shared<InMemoryCredentialStore>();
        const CloudSyncAccountRequest request{address.toString(), LiveWebDav::user(),
                                              LiveWebDav::password(), passphrase};
        const CloudSyncAccount account = testing::waitFor(
            setUpCloudSyncAccount(request, {secrets, workers, LiveWebDav::caFile()}));
        // The key is stored as Base64 text. A missing entry becomes an empty string, decodes to no
        // bytes and is stopped by the size check.
        key = QByteArray::fromBase64(testing::waitFor(secrets->password(cloudSyncKeyAccount, false))
                                         .value_or(QString())
                                         .toLatin1());
        ASSERT_EQ(key.size(), 32);
        WebDavSyncTransport transport({account, secrets, LiveWebDav::caFile()});
        const SyncProfile synced(QUuid::createUuid(), QStringLiteral("Vitrine"));
        // The address is fresh, so the one profile pushed must come back as exactly one change.
        // The round trip also makes the transport log its requests.
        testing::waitFor(transport.pushChanges({SyncedProfile(synced, Date{100})}, {}));
        EXPECT_EQ(testing::waitFor(transport.fetchChanges()).changed.size(), 1);

        // These come after the successful set-up because a passphrase can only be wrong for an
        // account that exists. Each request changes one field, so the reason for its refusal is
        // clear.
        CloudSyncAccountRequest refused = request;
        refused.password = wrongWebDavPassword;
        EXPECT_EQ(setUpFailure(refused), CloudSyncAccountError::Case::credentialsRefused);
        CloudSyncAccountRequest otherPhrase = request;
        otherPhrase.passphrase = wrongPassphrase;
        EXPECT_EQ(setUpFailure(otherPhrase), CloudSyncAccountError::Case::wrongPassphrase);
    }
    // Read after the block has ended, so that whatever the transports log while they are destroyed
    // is included.
    const QStringList lines = capture.lines();
    const QString log = lines.join(u'\n');

    // HTTP Basic sends the user and password as Base64, which a search for the plain password
    // would miss: "user" and "pw" become "dXNlcjpwdw==".
    const auto basic = [](const QString& password) {
        return QString::fromLatin1((LiveWebDav::user() + u':' + password).toUtf8().toBase64());
    };
    // The key has no single text form, so it is looked for as Base64, as hexadecimal and as raw
    // bytes read as Latin-1.
    const std::pair<const char*, QString> secrets[] = {
        {"wrong FTP password", wrongFTPPassword},
        {"FTP password", ftpServers.password},
        {"wrong SSH password", wrongSSHPassword},
        {"SSH password", sshd.password},
        {"wrong WebDAV password", wrongWebDavPassword},
        {"WebDAV password", LiveWebDav::password()},
        {"WebDAV authorization", basic(LiveWebDav::password())},
        {"refused WebDAV authorization", basic(wrongWebDavPassword)},
        {"passphrase", passphrase},
        {"wrong passphrase", wrongPassphrase},
        {"derived key (Base64)", QString::fromLatin1(key.toBase64())},
        {"derived key (hexadecimal)", QString::fromLatin1(key.toHex())},
        {"derived key (bytes)", QString::fromLatin1(key)},
        {"a deployed file's content", content},
    };
    for (const auto& [what, secret] : secrets) {
        // Every line contains the empty string, so an empty secret would be reported as leaked
        // everywhere. It stops the test here under its own name instead.
        ASSERT_FALSE(secret.isEmpty()) << what;
        for (const QString& line : lines)
            EXPECT_FALSE(line.contains(secret, Qt::CaseInsensitive))
                << what << " in: " << line.toStdString();
    }

    // The log is not empty for want of lines: each area said what a support case needs.
    // Explicit FTPS is named as it is spoken, not by its stored value ("ftp").
    const QString ftpAt = QStringLiteral("ftps 127.0.0.1:%1").arg(ftpServers.explicitPort);
    const QString sftpAt = QStringLiteral("sftp 127.0.0.1:%1").arg(sshd.port);
    const QString davAt = QStringLiteral("127.0.0.1:%1").arg(address.port());
    // Each entry is the start of a line: category, level, then message. The failure lines stop at
    // "failed: " because the reason that follows is the server's or the library's wording.
    const QString expected[] = {
        QStringLiteral("vistrel.ftp warning: connection test on ") + ftpAt +
            QStringLiteral(" failed: "),
        QStringLiteral("vistrel.ftp debug: connected to ") + ftpAt,
        QStringLiteral("vistrel.ftp debug: connection to ") + ftpAt + QStringLiteral(" closed"),
        QStringLiteral("vistrel.ftp debug: placed page.html"),
        QStringLiteral("vistrel.ftp debug: removed old.txt"),
        QStringLiteral("vistrel.sftp warning: connection test on ") + sftpAt +
            QStringLiteral(" failed: "),
        QStringLiteral("vistrel.sftp debug: connected to ") + sftpAt,
        QStringLiteral("vistrel.sftp debug: connection to ") + sftpAt + QStringLiteral(" closed"),
        QStringLiteral("vistrel.sync info: sync account set up at ") + davAt,
        QStringLiteral("vistrel.sync warning: setting up the sync account at ") + davAt +
            QStringLiteral(" failed: "),
        QStringLiteral("vistrel.sync debug: PROPFIND ") + address.toString() +
            QStringLiteral(" answered 207"),
    };
    // The order of the lines is not checked. Each start needs at least one line, and a missing one
    // prints the whole log.
    for (const QString& start : expected)
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const QString& line) { return line.startsWith(start); }))
            << "no line starting with " << start.toStdString() << "\n"
            << log.toStdString();
}

} // namespace
} // namespace vistrel
