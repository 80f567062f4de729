/*
 * Each accepted client gets a second socket connected to the real server's port, and signals carry
 * bytes and closings between the two. The worker owns the listener and the sockets and runs on the
 * relay's thread, while start and stop must come from another thread and block until the worker
 * has done the work. Starting remembers the port it got, stopping closes the listener and aborts
 * the sockets, and the destructor stops before it ends the thread.
 */
#include "journey/ServerRelay.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <stdexcept>

namespace vistrel::testing {

// Lives on the relay's thread: every socket is made and used there.
class ServerRelay::Worker final : public QObject {
public:
    explicit Worker(quint16 serverPort)
        : m_serverPort(serverPort) {
        connect(m_listener, &QTcpServer::newConnection, this, &Worker::relayNew);
    }

    quint16 listen(quint16 port) {
        if (!m_listener->listen(QHostAddress::LocalHost, port))
            return 0;
        return m_listener->serverPort();
    }
    // Aborting one side makes its disconnected handler close the other, and a disconnected client
    // is deleted later together with its server socket, so the list holds weak pointers that turn
    // null instead of dangling.
    void cutEverything() {
        m_listener->close();
        for (const QPointer<QTcpSocket>& socket : std::as_const(m_sockets)) {
            if (socket)
                socket->abort();
        }
        m_sockets.clear();
    }

private:
    void relayNew() {
        while (QTcpSocket* client = m_listener->nextPendingConnection()) {
            auto* server = new QTcpSocket(client);
            m_sockets << client << server;
            // What the client sends before the server answers waits in the client's buffer.
            const auto pipe = [](QTcpSocket* from, QTcpSocket* to) {
                connect(from, &QTcpSocket::readyRead, to, [from, to] {
                    if (to->state() == QAbstractSocket::ConnectedState)
                        to->write(from->readAll());
                });
            };
            pipe(client, server);
            pipe(server, client);
            connect(server, &QTcpSocket::connected, client,
                    [client, server] { server->write(client->readAll()); });
            const auto end = [client, server] {
                client->disconnectFromHost();
                server->disconnectFromHost();
            };
            connect(client, &QTcpSocket::disconnected, server, end);
            connect(server, &QTcpSocket::disconnected, client, end);
            connect(server, &QTcpSocket::errorOccurred, client, [client] { client->abort(); });
            connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
            server->connectToHost(QHostAddress::LocalHost, m_serverPort);
        }
    }

    quint16 m_serverPort;
    // A child, so it moves to the relay's thread with the worker.
    QTcpServer* m_listener = new QTcpServer(this);
    QList<QPointer<QTcpSocket>> m_sockets;
};

ServerRelay::ServerRelay(quint16 serverPort)
    : m_worker(new Worker(serverPort)) {
    m_worker->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
    start();
}

ServerRelay::~ServerRelay() {
    // The cut needs the worker's event loop, so it comes before quit(); afterwards the blocking
    // call would never return.
    stop();
    m_thread.quit();
    m_thread.wait();
}

void ServerRelay::stop() {
    QMetaObject::invokeMethod(
        m_worker, [this] { m_worker->cutEverything(); }, Qt::BlockingQueuedConnection);
}

void ServerRelay::start() {
    quint16 listening = 0;
    // m_port is 0 on the first call, so the system picks a free port; later calls ask for that
    // same number, which keeps a client's configured port valid after a restart.
    QMetaObject::invokeMethod(
        m_worker, [&] { listening = m_worker->listen(m_port); }, Qt::BlockingQueuedConnection);
    if (listening == 0 || (m_port != 0 && listening != m_port))
        throw std::runtime_error("the relay cannot listen on its port");
    m_port = listening;
}

} // namespace vistrel::testing
