#pragma once

#include <QThread>
#include <QtGlobal>

#include <memory>

namespace vistrel::testing {

// A TCP relay on 127.0.0.1 in front of a server of the run, on a thread of its own: a profile
// that names the relay's port reaches the server through it, and the test stops "the server"
// (nothing listens on that port any more, and every relayed connection is cut at once, as a
// server that goes down cuts them) and starts it again on the same port.
class ServerRelay {
public:
    explicit ServerRelay(quint16 serverPort);
    ~ServerRelay();
    ServerRelay(const ServerRelay&) = delete;
    ServerRelay& operator=(const ServerRelay&) = delete;

    quint16 port() const { return m_port; }
    // Both return once the relay has done it.
    void stop();
    void start();

    class Worker;

private:
    QThread m_thread;
    Worker* m_worker;
    quint16 m_port = 0;
};

} // namespace vistrel::testing
