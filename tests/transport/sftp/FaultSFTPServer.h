#pragma once

#include "model/SyncProfile.h"
#include "support/WaitFor.h"
#include "transport/sftp/WithSFTPSession.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

namespace vistrel::testing {

// tests/servers/fault_sftp_server.py, started with the scenario's flags for one test and ended
// with it. Its output lines are how a test sees what the client asked for.
class FaultServer {
public:
    explicit FaultServer(const QStringList& flags) {
        m_process.setProgram(QStringLiteral("/usr/bin/python3"));
        m_process.setArguments(QStringList{QStringLiteral(VISTREL_FAULT_SFTP_SERVER),
                                           QStringLiteral("--root"), m_root.path()} +
                               flags);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start();
        m_port = line(QStringLiteral("port ")).toInt();
        m_fingerprint = line(QStringLiteral("fingerprint "));
        if (flags.contains(QStringLiteral("--key-swap")))
            m_swappedFingerprint = line(QStringLiteral("swapped "));
    }
    ~FaultServer() {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished();
    }

    SyncProfile profile(bool pinned) const {
        SyncProfile profile(QUuid::createUuid(), QStringLiteral("fault"));
        profile.host = QStringLiteral("127.0.0.1");
        profile.port = m_port;
        profile.username = QStringLiteral("tester");
        if (pinned)
            profile.pinnedHostKeyFingerprint = m_fingerprint;
        return profile;
    }
    QString root() const { return m_root.path(); }
    // The key shown after the first connection, with --key-swap.
    const QString& swappedFingerprint() const { return m_swappedFingerprint; }
    void write(const QString& name, const QByteArray& content) const {
        QFile file(m_root.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // The event lines printed so far that start with `prefix`.
    QStringList events(const QString& prefix) {
        m_process.waitForReadyRead(0);
        m_output += QString::fromUtf8(m_process.readAllStandardOutput());
        QStringList found;
        for (const QString& event : m_output.split(u'\n'))
            if (event.startsWith(prefix))
                found << event.mid(prefix.size());
        return found;
    }

    // Closes every connection, as a server that ends idle connections does, and returns once
    // the server says they are closed.
    void dropConnections() {
        m_process.write("drop\n");
        while (!events(QStringLiteral("dropped")).contains(QString()))
            ASSERT_TRUE(m_process.waitForReadyRead(20000)) << "the fault server did not drop";
    }

    // Runs `body` on a session with the server, pinned, with a short idle limit.
    template <class Body>
    auto session(Body body, std::chrono::milliseconds idle = std::chrono::seconds(20)) {
        SFTPSessionLimits limits;
        limits.idle = idle;
        return vistrel::testing::waitFor(
            withSFTPSession(profile(true), QStringLiteral("secret"), body, {}, limits));
    }

private:
    QString line(const QString& prefix) {
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(30000))
                return {};
        const QString text = QString::fromUtf8(m_process.readLine()).trimmed();
        return text.startsWith(prefix) ? text.mid(prefix.size()) : QString();
    }

    QTemporaryDir m_root;
    QProcess m_process;
    QString m_output;
    int m_port = 0;
    QString m_fingerprint;
    QString m_swappedFingerprint;
};

} // namespace vistrel::testing
