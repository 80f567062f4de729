#pragma once

#include <QObject>

class QSocketNotifier;

namespace vistrel {

// Turns SIGTERM and SIGINT into a Qt signal on the main thread: the handler only writes a
// byte to a socket pair (all a handler may safely do), and a QSocketNotifier reads it in the
// event loop. One object per process.
class TerminationSignals final : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

Q_SIGNALS:
    void received();

private:
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace vistrel
