#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;
class QLocalSocket;

namespace vistrel {

// How a second start asks the running copy to bring its main window forward: the copy that
// holds the single-instance lock listens on a local socket, and a refused copy writes
// "reopen\n" to it. Only that word is heard; anything longer, anything else or a writer that
// stalls is dropped.
class ReopenChannel final : public QObject {
    Q_OBJECT
public:
    explicit ReopenChannel(QObject* parent = nullptr);

    static QString socketPath(const QString& runtimeFolder);

    // Clears a socket left by a copy that died (we hold the lock, so nobody listens there)
    // and listens, for this user only. False when listening failed; reopening then just
    // does not work.
    bool listen(const QString& path);

    // Requests that came before any handler fold into one call of the first handler.
    void setReopenHandler(std::function<void()> handler);

    // Writes the request, retrying while nobody listens yet (the holder may still be
    // starting) until `timeoutMilliseconds` have passed. True when it was written.
    static bool sendReopen(const QString& path, int timeoutMilliseconds = 3000);

    static constexpr qsizetype requestLimit = 64;
    static constexpr int readTimeoutMilliseconds = 2000;

private:
    void accept(QLocalSocket* socket);
    void handleReopenRequest();

    QLocalServer* m_server;
    std::function<void()> m_handler;
    bool m_pending = false;
};

} // namespace vistrel
