#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSslServer>
#include <QUrl>

#include <functional>

namespace vistrel::testing {

struct StubRequest {
    QByteArray method;
    QByteArray path;
    // Lower-case names.
    QHash<QByteArray, QByteArray> headers;
    QByteArray body;
};

// What the server does with a request: answer with these bytes and close, close at once,
// or hold the connection open without a byte.
struct StubAnswer {
    enum class Kind { bytes, drop, stall };
    Kind kind = Kind::bytes;
    QByteArray bytes;

    static StubAnswer stall() { return {Kind::stall, {}}; }
    static StubAnswer dropAfter(QByteArray bytes) { return {Kind::drop, std::move(bytes)}; }
};

// An HTTP/1.1 answer with a Content-Length and Connection: close.
StubAnswer httpAnswer(int status, const QByteArray& body = {},
                      const QList<std::pair<QByteArray, QByteArray>>& headers = {});

// A scripted HTTPS server on 127.0.0.1 with the key pair of scripts/with-webdav, so clients
// trust it through the same test CA; one request per connection.
class WebDavStubServer : public QObject {
public:
    WebDavStubServer(const QString& certificateFile, const QString& keyFile);

    bool isListening() const { return m_server.isListening(); }
    QUrl address() const;

    std::function<StubAnswer(const StubRequest&)> handler;
    QList<StubRequest> requests;

private:
    void serve(QSslSocket* socket);

    QSslServer m_server;
};

} // namespace vistrel::testing
