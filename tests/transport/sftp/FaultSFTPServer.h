#pragma once

#include "model/SyncProfile.h"
#include "support/ServerOutput.h"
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
// with it. Its output lines are how a test sees what the client asked for and which faults
// fired; an exception the server did not mean to raise fails the test when it ends.
class FaultServer {
public:
    explicit FaultServer(const QStringList& flags) {
        m_process.setProgram(QStringLiteral("/usr/bin/python3"));
        m_process.setArguments(QStringList{QStringLiteral(VISTREL_FAULT_SFTP_SERVER),
                                           QStringLiteral("--root"), m_root.path()} +
                               flags);
        // Tracebacks show in the test's output.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        m_port = line(QStringLiteral("port ")).toInt();
        m_fingerprint = line(QStringLiteral("fingerprint "));
        if (flags.contains(QStringLiteral("--key-swap")))
            m_swappedFingerprint = line(QStringLiteral("swapped "));
        if (m_port <= 0)
            ADD_FAILURE() << "the fault SFTP server printed no port";
    }
    ~FaultServer() {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished();
        m_output.expectNoServerErrors("the fault SFTP server");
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
        QStringList found;
        for (const QString& event : m_output.lines())
            if (event.startsWith(prefix))
                found << event.mid(prefix.size());
        return found;
    }
    // The details of each time the fault `name` fired so far ("flipped": the names of the
    // files whose upload was corrupted).
    QStringList faults(const QString& name) { return m_output.faults(name); }
    // The same once it has fired at least once; fails the test when it never does.
    QStringList waitForFault(const QString& name) { return m_output.waitForFault(name); }

    // Closes every connection, as a server that ends idle connections does, and returns once
    // the server says they are closed.
    void dropConnections() {
        const qsizetype before = m_output.lines().size();
        m_process.write("drop\n");
        ASSERT_TRUE(
            m_output.waitFor([](const QString& line) { return line == u"dropped"; }, before))
            << "the fault server did not drop";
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
    // The first line that starts with `prefix`, once printed.
    QString line(const QString& prefix) {
        m_output.waitFor([&prefix](const QString& line) { return line.startsWith(prefix); }, 0,
                         30000);
        const QStringList found = events(prefix);
        return found.isEmpty() ? QString() : found.front();
    }

    QTemporaryDir m_root;
    QProcess m_process;
    ServerOutput m_output{m_process};
    int m_port = 0;
    QString m_fingerprint;
    QString m_swappedFingerprint;
};

} // namespace vistrel::testing
