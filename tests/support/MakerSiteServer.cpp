/*
 * Runs a Python HTTPS server as a child process and talks to it in lines: JSON answers go to its
 * standard input, and its standard output brings the port first, then one JSON object per event.
 * The constructor consumes the port line, so readOutput later meets only objects. The accessors
 * for requests, connections and faults call readOutput first, which sorts what has arrived into
 * the members. The destructor closes the input, waits for the end and reads once more, so late
 * server errors still fail the test.
 */
#include "support/MakerSiteServer.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace vistrel::testing {

QStringList ReceivedRequest::values(const QString& name) const {
    QStringList found;
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            found << value;
    return found;
}

MakerSiteServer::MakerSiteServer(const QString& certificateName) {
    m_process.setProgram(QStringLiteral("/usr/bin/python3"));
    m_process.setArguments({QStringLiteral(VISTREL_MAKER_SITE_SERVER), QStringLiteral("--dir"),
                            m_folder.path(), QStringLiteral("--name"), certificateName});
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start();
    // The first line is the port, once the certificates exist and the socket listens.
    while (!m_process.canReadLine() && m_process.waitForReadyRead(30000)) {
    }
    // A timeout, an early exit or a first line that is not a number leaves the port at 0, which
    // isRunning() reports as false.
    bool ok = false;
    m_port = m_process.readLine().trimmed().toInt(&ok);
    if (!ok)
        m_port = 0;
}

MakerSiteServer::~MakerSiteServer() {
    // The server exits when its input closes.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(5000)) {
        // The second wait reaps the killed process, so m_process is not destroyed while it still
        // runs.
        m_process.kill();
        m_process.waitForFinished();
    }
    readOutput();
    for (const QString& error : m_serverErrors)
        ADD_FAILURE() << "the maker's site server raised an exception it did not mean to: "
                      << error.toStdString() << " (its traceback is on standard error)";
}

MakerSite MakerSiteServer::site() const {
    return MakerSite::make(QStringLiteral("https://127.0.0.1:%1").arg(m_port), authorityFile());
}

void MakerSiteServer::answer(const QJsonObject& answer) {
    // Compact JSON escapes line breaks inside strings, so the added '\n' ends exactly one message.
    m_process.write(QJsonDocument(answer).toJson(QJsonDocument::Compact) + '\n');
    m_process.waitForBytesWritten();
}

std::vector<ReceivedRequest> MakerSiteServer::requests() {
    readOutput();
    return m_requests;
}

int MakerSiteServer::connectionCount() {
    readOutput();
    return m_connections;
}

QStringList MakerSiteServer::faults() {
    readOutput();
    return m_faults;
}

void MakerSiteServer::readOutput() {
    // Each line is written before its answer, so the pipe holds every request answered.
    while (m_process.waitForReadyRead(0)) {
    }
    m_pending += m_process.readAllStandardOutput();
    qsizetype end = 0;
    // Only whole lines are parsed; a line cut off by the read stays in m_pending until a later
    // call brings its end.
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QJsonObject line = QJsonDocument::fromJson(m_pending.left(end)).object();
        m_pending.remove(0, end + 1);
        if (line.contains(QStringLiteral("connection"))) {
            // The value replaces the count instead of adding to it, so the last line read decides.
            m_connections = line.value(QStringLiteral("connection")).toInt();
            continue;
        }
        if (line.contains(QStringLiteral("fault"))) {
            m_faults << line.value(QStringLiteral("fault")).toString();
            continue;
        }
        if (line.contains(QStringLiteral("server-error"))) {
            m_serverErrors << line.value(QStringLiteral("server-error")).toString();
            continue;
        }
        // A line with none of the three keys above is taken as a request. Its body comes in base64
        // because a JSON string cannot hold arbitrary bytes.
        ReceivedRequest request;
        request.body =
            QByteArray::fromBase64(line.value(QStringLiteral("body")).toString().toLatin1());
        request.requestLine = line.value(QStringLiteral("request")).toString();
        for (const QJsonValue& header : line.value(QStringLiteral("headers")).toArray()) {
            const QJsonArray pair = header.toArray();
            request.headers.emplace_back(pair.at(0).toString(), pair.at(1).toString());
        }
        m_requests.push_back(std::move(request));
    }
}

} // namespace vistrel::testing
