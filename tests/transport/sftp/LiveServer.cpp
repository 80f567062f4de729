/*
 * Gathers where a running sshd listens and how to log in to it from VISTREL_SSHD_* variables,
 * builds SFTP profiles from that and counts lines in the server's log. fromEnvironment fills the
 * fields once, and the const methods work from that copy, so a later change of the environment
 * goes unnoticed.
 */
#include "transport/sftp/LiveServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>

namespace vistrel::testing {

LiveServer LiveServer::fromEnvironment() {
    const auto environment = QProcessEnvironment::systemEnvironment();
    auto value = [&environment](const char* name) {
        return environment.value(QString::fromLatin1(name));
    };
    LiveServer server;
    // toInt gives 0 for an unset or non-numeric variable, and an unset string comes back empty;
    // neither is reported here.
    server.port = value("VISTREL_SSHD_PORT").toInt();
    server.user = value("VISTREL_SSHD_USER");
    server.password = value("VISTREL_SSHD_PASSWORD");
    server.log = value("VISTREL_SSHD_LOG");
    server.root = value("VISTREL_SSHD_ROOT");
    server.fingerprintEd25519 = value("VISTREL_SSHD_FINGERPRINT_ED25519");
    server.fingerprintEcdsa = value("VISTREL_SSHD_FINGERPRINT_ECDSA");
    server.fingerprintRsa = value("VISTREL_SSHD_FINGERPRINT_RSA");
    return server;
}

SyncProfile LiveServer::profile(std::optional<QString> pin) const {
    SyncProfile profile(QUuid::createUuid(), QStringLiteral("sshd"));
    profile.connectionProtocol = RemoteProtocol::sftp;
    profile.host = QStringLiteral("127.0.0.1");
    profile.port = port;
    profile.username = user;
    profile.remoteRoot = root;
    profile.pinnedHostKeyFingerprint = std::move(pin);
    return profile;
}

int LiveServer::logLinesContaining(const QString& text) const {
    QFile file(log);
    // -1 tells an unreadable log from a readable one without a match, which gives 0.
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    int count = 0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (QString::fromUtf8(line).contains(text))
            ++count;
    }
    return count;
}

int LiveServer::logLinesContainingOnceThere(const QString& text, int wanted) const {
    // The log is another process's file: read again until it holds them, the bound only
    // turning a line that never comes into a failure.
    const QDeadlineTimer bound(20000);
    int count = logLinesContaining(text);
    // A log that cannot be opened yet counts as -1, below a `wanted` of 0, so the loop waits for
    // the file too. After the bound the last count is returned, short of `wanted`.
    while (count < wanted && !bound.hasExpired()) {
        QThread::msleep(10);
        count = logLinesContaining(text);
    }
    return count;
}

} // namespace vistrel::testing
