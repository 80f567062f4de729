/*
 * Carries a single request from one process to another over a local socket. The sender connects,
 * writes and hangs up; the receiver gathers bytes until the disconnect and then compares them as a
 * whole. A match runs the handler, or sets one flag that the first handler to arrive consumes.
 * Receiving is driven by signals and needs a running event loop, while sending blocks its caller.
 */
#include "ui/shell/ReopenChannel.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <memory>

namespace vistrel {

namespace {

const QByteArray request = QByteArrayLiteral("reopen\n");

} // namespace

ReopenChannel::ReopenChannel(QObject* parent)
    : QObject(parent)
    , m_server(new QLocalServer(this)) {
    // Set before listen(), which is when the option takes effect.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection())
            accept(socket);
    });
}

QString ReopenChannel::socketPath(const QString& runtimeFolder) {
    return runtimeFolder + QStringLiteral("/be.dunmere.Vistrel.reopen-existing-window");
}

bool ReopenChannel::listen(const QString& path) {
    // On Unix a leftover socket file makes listen() fail even with nobody behind it.
    QLocalServer::removeServer(path);
    return m_server->listen(path);
}

void ReopenChannel::accept(QLocalSocket* socket) {
    // The request is what the writer sent before it hung up; a writer that sends too much or
    // never hangs up is cut off unheard.
    auto received = std::make_shared<QByteArray>();
    auto* timeout = new QTimer(socket);
    timeout->setSingleShot(true);
    const auto dropOff = [socket, received] {
        received->clear();
        // Signals are cut before abort(), so the disconnected handler below does not take this for
        // a normal hang-up.
        socket->disconnect();
        socket->abort();
        socket->deleteLater();
    };
    connect(timeout, &QTimer::timeout, socket, dropOff);
    connect(socket, &QLocalSocket::readyRead, socket, [socket, received, dropOff] {
        received->append(socket->readAll());
        if (received->size() > requestLimit)
            dropOff();
    });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket, received] {
        // Bytes may still be buffered at the hang-up, so they are read before the comparison.
        received->append(socket->readAll());
        socket->deleteLater();
        if (*received == request)
            handleReopenRequest();
    });
    timeout->start(readTimeoutMilliseconds);
}

void ReopenChannel::setReopenHandler(std::function<void()> handler) {
    m_handler = std::move(handler);
    if (m_pending && m_handler) {
        // Cleared before the call, so a handler that sets another one does not answer the same
        // request twice.
        m_pending = false;
        m_handler();
    }
}

void ReopenChannel::handleReopenRequest() {
    if (m_handler)
        m_handler();
    else
        m_pending = true;
}

bool ReopenChannel::sendReopen(const QString& path, int timeoutMilliseconds) {
    const QDeadlineTimer deadline(timeoutMilliseconds);
    while (true) {
        QLocalSocket socket;
        socket.connectToServer(path);
        if (socket.waitForConnected(200)) {
            socket.write(request);
            const bool written = socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
            return written;
        }
        // Tested after a failed attempt, so a timeout of 0 still tries once.
        if (deadline.hasExpired())
            return false;
        // The holder took the lock but is not listening yet.
        QThread::msleep(50);
    }
}

} // namespace vistrel
