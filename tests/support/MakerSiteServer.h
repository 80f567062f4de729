#pragma once

#include "model/MakerSite.h"

#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

namespace vistrel::testing {

// One request as the server received it.
struct ReceivedRequest {
    QString requestLine;
    // Name and value, in the order received.
    std::vector<std::pair<QString, QString>> headers;
    QByteArray body;

    // Every value given under `name` (compared without regard to case).
    QStringList values(const QString& name) const;
};

// The scripted HTTPS server of tests/servers/maker_site.py on a loopback port, with its own
// test authority, for the life of the object; an exception the server did not mean to raise
// fails the test when the object goes.
class MakerSiteServer {
public:
    // `certificateName`: the subject alternative name of the server's certificate.
    explicit MakerSiteServer(const QString& certificateName = QStringLiteral("IP:127.0.0.1"));
    ~MakerSiteServer();
    MakerSiteServer(const MakerSiteServer&) = delete;
    MakerSiteServer& operator=(const MakerSiteServer&) = delete;

    bool isRunning() const { return m_port != 0; }
    int port() const { return m_port; }
    // The server's origin with its authority as the extra CA file.
    MakerSite site() const;
    QString authorityFile() const { return m_folder.filePath(QStringLiteral("ca.pem")); }

    // Queues the answer to the next request (see the script for its members).
    void answer(const QJsonObject& answer);
    // Every request received so far.
    std::vector<ReceivedRequest> requests();
    // TCP connections accepted so far, counted before their TLS handshake.
    int connectionCount();
    // The misbehaviours the answers asked for that the server began so far, in order
    // ("stalled", "trickled-all", …). Each is printed before the client can see it.
    QStringList faults();

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    int m_port = 0;
    std::vector<ReceivedRequest> m_requests;
    int m_connections = 0;
    QStringList m_faults;
    QStringList m_serverErrors;
    QByteArray m_pending;

    void readOutput();
};

} // namespace vistrel::testing
