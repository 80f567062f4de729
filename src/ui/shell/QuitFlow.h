#pragma once

#include "editing/RemoteEditingSession.h"

#include <QObject>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

namespace vistrel {

class ShellViewModel;
class QuitPrompts;
class TaskHandle;

// The one way the application quits, whoever asks (the menu, the tray, the panel, the
// sidebar, the main window closing while nothing keeps it running, the session manager,
// SIGTERM or SIGINT). It never cuts work off or loses changes unasked: it confirms stopping a
// running operation, dropping unsent edited copies and leaving unsaved changes, then waits
// for the work and the saves to end, and for the model's executors to close, before it quits,
// so nothing runs on a worker once `main` returns. It is a coroutine: the alerts are awaited,
// never run in a nested event loop.
class QuitFlow final : public QObject {
    Q_OBJECT
public:
    // running: nothing asked; confirming: the alerts are open; waiting: confirmed, the work
    // is ending; quitting: told the application to quit.
    enum class State { running, confirming, waiting, quitting };

    using EndEditingSessions = std::function<QCoro::Task<void>(RemoteEditingQuitDigests digests)>;

    QuitFlow(ShellViewModel& shell, QuitPrompts& prompts, QObject* parent = nullptr);
    ~QuitFlow() override;

    // Brings the main window back when the quit is called off.
    void setShowMainWindow(std::function<void()> show) { m_showMainWindow = std::move(show); }
    // What ends the application; QCoreApplication::quit unless set.
    void setQuitApplication(std::function<void()> quit) { m_quit = std::move(quit); }
    // How the manual deployment's editing copies are ended; the model's own unless set.
    void setEndEditingSessions(EndEditingSessions end) { m_endEditingSessions = std::move(end); }

    // A request while the alerts are open or a confirmed quit is under way is turned away.
    void requestQuit();
    State state() const { return m_state; }

Q_SIGNALS:
    void stateChanged(State state);

private:
    void cancel(bool showManualDeployment);
    void setState(State state);
    QCoro::Task<void> confirm();
    QCoro::Task<void> finish(bool saveBeforeQuit, bool discardUnsavedChanges,
                             RemoteEditingQuitDigests editingDigests);

    ShellViewModel& m_shell;
    QuitPrompts& m_prompts;
    std::function<void()> m_showMainWindow;
    std::function<void()> m_quit;
    EndEditingSessions m_endEditingSessions;
    State m_state = State::running;
    std::shared_ptr<TaskHandle> m_flow;
};

} // namespace vistrel
