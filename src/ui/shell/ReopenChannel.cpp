#include "ui/shell/ReopenChannel.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

namespace vistrel {

namespace {

const QByteArray request = QByteArrayLiteral("reopen\n");

} // namespace

ReopenChannel::ReopenChannel(QObject* parent)
    : QObject(parent)
    , m_server(new QLocalServer(this)) {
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
    QLocalServer::removeServer(path);
    return m_server->listen(path);
}

void ReopenChannel::accept(QLocalSocket* socket) {
    socket->setReadBufferSize(requestLimit);
    auto* timeout = new QTimer(socket);
    timeout->setSingleShot(true);
    connect(timeout, &QTimer::timeout, socket, &QLocalSocket::abort);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::errorOccurred, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        const qsizetype available = socket->bytesAvailable();
        if (available < request.size())
            return;
        const QByteArray received = socket->read(requestLimit);
        socket->abort();
        if (received == request)
            handleReopenRequest();
    });
    timeout->start(readTimeoutMilliseconds);
}

void ReopenChannel::setReopenHandler(std::function<void()> handler) {
    m_handler = std::move(handler);
    if (m_pending && m_handler) {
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
        if (deadline.hasExpired())
            return false;
        // The holder took the lock but is not listening yet.
        QThread::msleep(50);
    }
}

} // namespace vistrel
