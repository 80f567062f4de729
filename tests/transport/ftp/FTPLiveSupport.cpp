/*
 * Gives the live FTP tests their surroundings: servers described by environment variables, a
 * scripted fault server run as a Python child process, certificates made by calling openssl, and
 * small file helpers. The environment is read first, because the fault server takes its login,
 * certificate, key and scratch folder from it. That server reports its port and events on standard
 * output, while its commands and transfers go to log files that are read afresh on each query.
 * Setup problems are recorded as test failures and not thrown, so an object can exist half set up;
 * a fault server that did not start keeps port 0.
 */
#include "transport/ftp/FTPLiveSupport.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUuid>

#include <csignal>
#include <gtest/gtest.h>
#include <sys/types.h>

namespace vistrel::testing {

namespace {

// Records a failure and goes on with an empty value, so one run reports each missing variable. A
// variable that is set but empty counts as missing. The ASSERT macros are no choice here, as they
// need a function returning void.
QString required(const char* name) {
    const QString value = qEnvironmentVariable(name);
    if (value.isEmpty())
        ADD_FAILURE() << name << " is not set: run the test under scripts/with-ftp-servers";
    return value;
}

} // namespace

FTPServers FTPServers::fromEnvironment() {
    FTPServers servers;
    // A missing or non-numeric value becomes port 0, since toInt gives 0 for text it cannot read.
    servers.explicitPort = required("VISTREL_FTP_PORT").toInt();
    servers.implicitPort = required("VISTREL_FTPS_IMPLICIT_PORT").toInt();
    servers.user = required("VISTREL_FTP_USER");
    servers.password = required("VISTREL_FTP_PASSWORD");
    servers.caFile = required("VISTREL_FTP_CA_FILE");
    servers.certificateFile = required("VISTREL_FTP_CERT_FILE");
    servers.keyFile = required("VISTREL_FTP_KEY_FILE");
    servers.root = required("VISTREL_FTP_ROOT");
    servers.scratch = required("VISTREL_FTP_SCRATCH");
    return servers;
}

SyncProfile FTPServers::profile(RemoteProtocol protocol) const {
    // A new id on each call, so two profiles of the same server are still different profiles.
    SyncProfile profile(QUuid::createUuid(), QStringLiteral("live"));
    profile.connectionProtocol = protocol;
    profile.host = QStringLiteral("127.0.0.1");
    // Only implicit FTPS has a port of its own, because it speaks TLS from the first byte. Plain
    // FTP and explicit FTPS both begin unencrypted and share the other port.
    profile.port = protocol == RemoteProtocol::ftpsImplicit ? implicitPort : explicitPort;
    profile.username = user;
    profile.remoteRoot = root;
    return profile;
}

// The process object must be made in the initializer list: m_output is a later member built on it
// before the body runs. The servers are kept by reference and must outlive this object.
FaultFTPServer::FaultFTPServer(const FTPServers& servers, const QStringList& scenario)
    : m_servers(servers)
    , m_process(std::make_unique<QProcess>()) {
    // A folder for each instance, so several fault servers can run side by side without mixing
    // their files or logs.
    const QString folder =
        servers.scratch + QStringLiteral("/fault-") + QUuid::createUuid().toString(QUuid::Id128);
    m_root = folder + QStringLiteral("/root");
    // Both logs lie beside the served root and not in it, so they do not turn up in the listings a
    // test checks.
    m_logFile = folder + QStringLiteral("/commands.log");
    m_transferLogFile = folder + QStringLiteral("/transfers.log");
    QDir().mkpath(m_root);

    QStringList arguments{QStringLiteral(VISTREL_FAULT_FTP_SERVER),
                          QStringLiteral("--root"),
                          m_root,
                          QStringLiteral("--user"),
                          servers.user,
                          QStringLiteral("--password"),
                          servers.password,
                          QStringLiteral("--cert"),
                          servers.certificateFile,
                          QStringLiteral("--key"),
                          servers.keyFile,
                          QStringLiteral("--log"),
                          m_logFile,
                          QStringLiteral("--transfer-log"),
                          m_transferLogFile};
    // The scenario's arguments come last, after the fixed ones that each fault server gets.
    arguments += scenario;
    // Standard output stays readable for m_output, which needs the port and event lines; error
    // output goes straight to the test's own.
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->start(QStringLiteral("/usr/bin/python3"), arguments);
    // Leaves m_port at 0, which a test can check before it connects.
    if (!m_process->waitForStarted(10000)) {
        ADD_FAILURE() << "the fault server did not start";
        return;
    }
    // The first line is the port.
    if (m_output.waitFor([](const QString&) { return true; }))
        m_port = m_output.lines().front().toInt();
    // Covers a wait that ended without a line, which leaves 0, as well as a first line that is no
    // number, for which toInt also gives 0.
    if (m_port <= 0)
        ADD_FAILURE() << "the fault server printed no port";
}

void FaultFTPServer::dropConnections() {
    // Counted before the signal goes out, so the wait looks only at later lines. With 4 lines
    // printed so far, a "dropped" among them from an earlier call cannot satisfy this one.
    const qsizetype before = m_output.lines().size();
    ASSERT_EQ(::kill(pid_t(m_process->processId()), SIGUSR1), 0);
    ASSERT_TRUE(m_output.waitFor([](const QString& line) { return line == u"dropped"; }, before))
        << "the fault server did not drop";
}

// Asks the process to end and kills it only after five seconds without success.
FaultFTPServer::~FaultFTPServer() {
    m_process->terminate();
    if (!m_process->waitForFinished(5000)) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
    // Comes last, after the process was given time to end, so errors it reported up to then are
    // taken into account.
    m_output.expectNoServerErrors("the fault FTP server");
}

// Keeps the login of the shared servers but replaces the port whatever the protocol, since this
// server has just one, and the root, since it shows its folder as "/".
SyncProfile FaultFTPServer::profile(RemoteProtocol protocol) const {
    SyncProfile profile = m_servers.profile(protocol);
    profile.port = m_port;
    profile.remoteRoot = QStringLiteral("/");
    return profile;
}

// Read from disk on each call, so a later call can return more lines. A log that does not exist
// yet gives an empty list.
QStringList FaultFTPServer::log() const {
    return QString::fromUtf8(readFile(m_logFile)).split(u'\n', Qt::SkipEmptyParts);
}

// Each line holds a verb and a number, and the largest number for the verb wins: "RETR 1", "RETR
// 3" and "STOR 2" give 3 for RETR. A verb without a line gives 0. The verb is compared with its
// case, unlike in count().
int FaultFTPServer::mostAtOnce(const QString& verb) const {
    int most = 0;
    const QStringList lines =
        QString::fromUtf8(readFile(m_transferLogFile)).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines)
        if (line.section(u' ', 0, 0) == verb)
            most = std::max(most, line.section(u' ', 1, 1).toInt());
    return most;
}

int FaultFTPServer::count(const QString& verb) const {
    int found = 0;
    for (const QString& line : log()) {
        // Only the first word is compared, so a path that happens to contain the verb does not
        // count. Case is ignored: "stor /a" and "STOR /b" make 2.
        if (line.section(u' ', 0, 0).compare(verb, Qt::CaseInsensitive) == 0)
            ++found;
    }
    return found;
}

namespace {

// -nodes leaves the private key unencrypted; otherwise openssl would ask for a passphrase that no
// one is there to type.
const QStringList certificateKeyArguments{
    QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
    QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
// A verifier accepts a certificate as an issuer only if it is marked as a CA and may sign
// certificates.
const QStringList authorityExtensions{
    QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
    QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")};
// Marks an end certificate for TLS servers, so that a refusal in a test comes from the one defect
// under test and not from a wrong purpose.
const QStringList serverExtensions{
    QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:FALSE"),
    QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,digitalSignature"),
    QStringLiteral("-addext"), QStringLiteral("extendedKeyUsage=serverAuth")};

} // namespace

// m_authority is computed by path(), which reads m_folder, so m_folder has to stay the earlier
// member in the class.
TestCertificates::TestCertificates(QString folder)
    : m_folder(std::move(folder))
    , m_authority(path(QStringLiteral("ca.pem"))) {
    // Must come before the first call, as openssl does not create the folder for its output files.
    QDir().mkpath(m_folder);
    // With -x509 the command writes a self-signed certificate at once instead of a request. Its
    // key stays in ca.key, where signedByTheAuthority() finds it again.
    openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-new")} +
            certificateKeyArguments +
            QStringList{QStringLiteral("-keyout"), path(QStringLiteral("ca.key")),
                        QStringLiteral("-out"), m_authority, QStringLiteral("-days"),
                        QStringLiteral("7"), QStringLiteral("-subj"),
                        QStringLiteral("/CN=Vistrel test authority")} +
            authorityExtensions);
}

// Runs one command to its end. A failure is recorded but not thrown, so the caller still returns
// its paths, even if the files behind them were not written.
void TestCertificates::openssl(const QStringList& arguments) {
    QProcess process;
    // Merged so that the failure text below includes what openssl wrote to its error output.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    // waitForFinished() is also false when openssl could not be started or is still running after
    // 60 seconds.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        ADD_FAILURE() << "openssl " << arguments.join(u' ').toStdString() << ": "
                      << process.readAll().toStdString();
}

// Works in two steps, a request and then its signing, because the signing step can set the end
// date. The name "server" gives server.key, server.csr and server.pem; using a name again
// overwrites them.
TestCertificates::Pair TestCertificates::signedByTheAuthority(const QString& name,
                                                              const QString& subjectAltName,
                                                              bool expired) {
    const Pair pair{path(name + QStringLiteral(".pem")), path(name + QStringLiteral(".key"))};
    const QString request = path(name + QStringLiteral(".csr"));
    // The alternative name and the server extensions go into the request. They reach the
    // certificate only through -copy_extensions in the signing step, which would otherwise drop
    // them.
    openssl(QStringList{QStringLiteral("req"), QStringLiteral("-new")} + certificateKeyArguments +
            QStringList{QStringLiteral("-keyout"), pair.key, QStringLiteral("-out"), request,
                        QStringLiteral("-subj"), QStringLiteral("/CN=") + name,
                        QStringLiteral("-addext"),
                        QStringLiteral("subjectAltName=") + subjectAltName} +
            serverExtensions);
    // A negative number of days ends the certificate before it starts: expired from the
    // first second.
    openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), request,
             QStringLiteral("-CA"), m_authority, QStringLiteral("-CAkey"),
             path(QStringLiteral("ca.key")), QStringLiteral("-out"), pair.certificate,
             QStringLiteral("-days"), expired ? QStringLiteral("-1") : QStringLiteral("7"),
             QStringLiteral("-copy_extensions"), QStringLiteral("copy")});
    return pair;
}

// Makes a second authority first and signs with that one. Its files carry the name as a prefix, so
// ca.pem and ca.key stay untouched.
TestCertificates::Pair TestCertificates::signedByAnotherAuthority(const QString& name) {
    const QString other = path(name + QStringLiteral("-authority.pem"));
    const QString otherKey = path(name + QStringLiteral("-authority.key"));
    openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-new")} +
            certificateKeyArguments +
            QStringList{QStringLiteral("-keyout"), otherKey, QStringLiteral("-out"), other,
                        QStringLiteral("-days"), QStringLiteral("7"), QStringLiteral("-subj"),
                        QStringLiteral("/CN=Another authority")} +
            authorityExtensions);
    const Pair pair{path(name + QStringLiteral(".pem")), path(name + QStringLiteral(".key"))};
    // Given -CA and -CAkey, "req -x509" signs with that authority instead of the new key, so no
    // request file is needed. The address matches the test servers, which leaves the unknown
    // issuer as the reason to refuse it.
    openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-new")} +
            certificateKeyArguments +
            QStringList{QStringLiteral("-keyout"), pair.key, QStringLiteral("-out"),
                        pair.certificate, QStringLiteral("-days"), QStringLiteral("7"),
                        QStringLiteral("-subj"), QStringLiteral("/CN=") + name,
                        QStringLiteral("-CA"), other, QStringLiteral("-CAkey"), otherKey,
                        QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")} +
            serverExtensions);
    return pair;
}

// Without -CA the certificate is signed with its own key. The address is right here too, so a
// mismatch of the host cannot be what makes verification fail.
TestCertificates::Pair TestCertificates::selfSigned(const QString& name) {
    const Pair pair{path(name + QStringLiteral(".pem")), path(name + QStringLiteral(".key"))};
    openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-new")} +
            certificateKeyArguments +
            QStringList{QStringLiteral("-keyout"), pair.key, QStringLiteral("-out"),
                        pair.certificate, QStringLiteral("-days"), QStringLiteral("7"),
                        QStringLiteral("-subj"), QStringLiteral("/CN=") + name,
                        QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
    return pair;
}

QString sha256sum(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("sha256sum"), {path});
    process.waitForFinished(30000);
    // The tool prints the digest, spaces and the path; the first field is the digest. If it could
    // not run or read the file, the result is empty and equals no real digest.
    return QString::fromUtf8(process.readAllStandardOutput()).section(u' ', 0, 0);
}

// The seed is fixed, so each call and each run gives the same sequence: the first 10 of 20 bytes
// equal a call for 10. Content that must differ needs different handling in the test.
QByteArray randomBytes(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(20261216);
    for (qsizetype index = 0; index < size; ++index)
        bytes[index] = char(generator.bounded(256));
    return bytes;
}

// A file that cannot be opened reads as empty, so comparing with empty content does not prove that
// the file exists.
QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Replaces the whole content; the parent folder must exist already. The ASSERT macros leave only
// this function, so after a recorded failure the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(path);
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace vistrel::testing
