/*
 * Accepts TLS connections on the loopback interface, gathers one HTTP request from each, and hands
 * it to a replaceable handler that decides the reply. The constructor sets up the certificate and
 * starts listening, and serve() then parses, records and answers as data arrives on the event
 * loop. A client in the same thread therefore needs that loop running. Requests are recorded
 * before the handler runs, so even one that gets no reply can be inspected.
 */
#include "sync/WebDavStubServer.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>

#include <memory>

namespace vistrel::testing {

StubAnswer httpAnswer(int status, const QByteArray& body,
                      const QList<std::pair<QByteArray, QByteArray>>& headers) {
    QByteArray bytes = "HTTP/1.1 " + QByteArray::number(status) + " Stub\r\n";
    for (const auto& [name, value] : headers)
        bytes += name + ": " + value + "\r\n";
    bytes += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    bytes += "Connection: close\r\n\r\n" + body;
    return {StubAnswer::Kind::bytes, bytes};
}

WebDavStubServer::WebDavStubServer(const QString& certificateFile, const QString& keyFile) {
    QFile keyData(keyFile);
    // Returning here leaves the server not listening, so callers must check isListening() before
    // using address().
    if (!keyData.open(QIODevice::ReadOnly))
        return;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificateChain(QSslCertificate::fromPath(certificateFile));
    tls.setPrivateKey(QSslKey(keyData.readAll(), QSsl::Ec));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server.setSslConfiguration(tls);
    QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (auto* socket = qobject_cast<QSslSocket*>(m_server.nextPendingConnection()))
            serve(socket);
    });
    // Port 0 lets the system pick a free port, which address() then reads back.
    m_server.listen(QHostAddress::LocalHost, 0);
}

QUrl WebDavStubServer::address() const {
    return QUrl(QStringLiteral("https://127.0.0.1:%1/dav/").arg(m_server.serverPort()));
}

void WebDavStubServer::serve(QSslSocket* socket) {
    socket->setParent(this);
    auto buffer = std::make_shared<QByteArray>();
    QObject::connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QSslSocket::readyRead, socket, [this, socket, buffer] {
        *buffer += socket->readAll();
        const qsizetype end = buffer->indexOf("\r\n\r\n");
        if (end < 0)
            return;
        StubRequest request;
        // Splitting on the line feed leaves a carriage return on each line, which trimmed()
        // removes below.
        const QList<QByteArray> lines = buffer->left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines.at(i).indexOf(':');
            if (colon > 0)
                request.headers.insert(lines.at(i).left(colon).trimmed().toLower(),
                                       lines.at(i).mid(colon + 1).trimmed());
        }
        // A missing or unreadable Content-Length converts to 0, meaning no body.
        const qsizetype length = request.headers.value("content-length").toLongLong();
        // With the head ending at 100 and a length of 20, nothing is recorded until 124 bytes are
        // in.
        if (buffer->size() < end + 4 + length)
            return;
        request.body = buffer->mid(end + 4, length);
        buffer->clear();
        requests.append(request);
        const StubAnswer answer = handler ? handler(request) : httpAnswer(500);
        if (answer.kind == StubAnswer::Kind::stall)
            return;
        socket->write(answer.bytes);
        // Qt sends pending bytes before closing.
        socket->disconnectFromHost();
    });
}

} // namespace vistrel::testing
