#pragma once

#include "model/SyncProfile.h"
#include "support/ServerOutput.h"
#include "support/WaitFor.h"
#include "transport/ftp/FTPConnection.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace vistrel::testing {

// What scripts/with-ftp-servers exported; the live tests run only under it.
struct FTPServers {
    int explicitPort = 0;
    int implicitPort = 0;
    QString user;
    QString password;
    QString caFile;
    QString certificateFile;
    QString keyFile;
    QString root;
    QString scratch;

    // Fails the running test when a variable is missing.
    static FTPServers fromEnvironment();

    // A profile for the served folder over `protocol`, on the port that serves it.
    SyncProfile profile(RemoteProtocol protocol) const;
    FTPConnection::Options trustingTheTestCA() const { return {caFile}; }
};

// The scripted FTP server of tests/servers/fault_ftp_server.py, on 127.0.0.1, serving a
// folder of its own with the test certificate, stopped when the object goes; an exception the
// server did not mean to raise fails the test then.
class FaultFTPServer {
public:
    FaultFTPServer(const FTPServers& servers, const QStringList& scenario);
    ~FaultFTPServer();

    int port() const { return m_port; }
    // The served folder on this machine, where the test puts what the server serves.
    const QString& root() const { return m_root; }
    // The server shows its folder as "/": the path of `name` in it, as requests name it.
    static QString remotePath(const QString& name) { return QStringLiteral("/") + name; }
    // A profile for explicit FTPS (or `protocol`) to this server's folder.
    SyncProfile profile(RemoteProtocol protocol = RemoteProtocol::ftp) const;
    // The commands received so far, one per line ("CONNECT" for each new control connection,
    // PASS with its argument hidden).
    QStringList log() const;
    // How many times the log holds `verb` as the command of a line.
    int count(const QString& verb) const;
    // The most RETR or STOR transfers (`verb`) that ever ran at once.
    int mostAtOnce(const QString& verb) const;
    // The details of each time the fault `name` fired so far ("flipped": "STOR /page.html…").
    QStringList faults(const QString& name) { return m_output.faults(name); }
    // The same once it has fired at least once; fails the test when it never does.
    QStringList waitForFault(const QString& name) { return m_output.waitForFault(name); }
    // Calls `then` from the event loop as soon as the fault `name` has fired.
    void onFault(const QString& name, std::function<void()> then) {
        m_output.onFault(name, std::move(then));
    }
    // Closes every control connection without a reply, as a server that ends idle
    // connections does, and returns once the server says they are closed.
    void dropConnections();

private:
    const FTPServers& m_servers;
    std::unique_ptr<QProcess> m_process;
    ServerOutput m_output{*m_process};
    QString m_root;
    QString m_logFile;
    QString m_transferLogFile;
    int m_port = 0;
};

// Certificates for a test server, made with openssl in a folder of their own: an authority the
// test trusts (`authority()`, for `FTPConnection::Options`) and server certificates that fail
// verification each in one way. EC keys, which take no time to make.
class TestCertificates {
public:
    struct Pair {
        QString certificate;
        QString key;
    };

    explicit TestCertificates(QString folder);

    const QString& authority() const { return m_authority; }
    // Signed by the authority for `subjectAltName` ("IP:127.0.0.1", "DNS:other.invalid"); past
    // its end date when `expired`.
    Pair signedByTheAuthority(const QString& name, const QString& subjectAltName,
                              bool expired = false);
    // Signed by an authority of its own that nothing trusts.
    Pair signedByAnotherAuthority(const QString& name);
    Pair selfSigned(const QString& name);

private:
    void openssl(const QStringList& arguments);
    QString path(const QString& name) const { return m_folder + u'/' + name; }

    QString m_folder;
    QString m_authority;
};

// The error of type E the task ended with; fails the test (and throws) when it ended otherwise.
template <class E, class T>
E failureOf(QCoro::Task<T> task) {
    try {
        testing::waitFor(std::move(task));
    } catch (const E& error) {
        return error;
    } catch (const std::exception& error) {
        ADD_FAILURE() << "another failure: " << error.what();
        throw;
    }
    ADD_FAILURE() << "the call succeeded";
    throw std::logic_error("no failure");
}

// The SHA-256 of a local file as coreutils' sha256sum gives it, apart from the program's own.
QString sha256sum(const QString& path);
QByteArray randomBytes(qsizetype size);
QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

} // namespace vistrel::testing
