#include "ui/shell/QuitFlow.h"

#include "app/viewmodels/ShellViewModel.h"
#include "core/TaskHandle.h"
#include "ui/shell/QuitPrompts.h"

#include <QCoreApplication>
#include <QPointer>

namespace vistrel {

QuitFlow::QuitFlow(ShellViewModel& shell, QuitPrompts& prompts, QObject* parent)
    : QObject(parent)
    , m_shell(shell)
    , m_prompts(prompts)
    , m_quit([] { QCoreApplication::quit(); }) {}

QuitFlow::~QuitFlow() = default;

void QuitFlow::setState(State state) {
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged(state);
}

void QuitFlow::cancel(bool showManualDeployment) {
    if (showManualDeployment)
        m_shell.showManualDeployment();
    setState(State::running);
    if (m_showMainWindow)
        m_showMainWindow();
}

void QuitFlow::requestQuit() {
    if (m_state != State::running)
        return;
    setState(State::confirming);
    TaskHandle::Body body = [this](std::stop_token) { return confirm(); };
    m_flow = TaskHandle::start(std::move(body));
}

QCoro::Task<void> QuitFlow::confirm() {
    QPointer<QuitFlow> self(this);
    const AppLanguage language = m_shell.state().language;
    const bool busy = m_shell.quitStopsWork();
    if (busy) {
        auto asking = m_prompts.confirmStop(language);
        const bool stop = co_await asking;
        if (!self)
            co_return;
        if (!stop) {
            cancel(false);
            co_return;
        }
    }
    const int unsent = m_shell.unsentEditedCopies();
    // Read with the count, before the prompt: only what the user was told about may be dropped.
    RemoteEditingQuitDigests editingDigests = m_shell.editingDigestsAtQuitPrompt();
    if (unsent > 0) {
        auto asking = m_prompts.confirmDiscardUnsent(unsent, language);
        const bool discard = co_await asking;
        if (!self)
            co_return;
        if (!discard) {
            cancel(true);
            co_return;
        }
    }
    bool saveBeforeQuit = false;
    bool discardUnsavedChanges = false;
    if (m_shell.quitAsksToSave()) {
        auto asking = m_prompts.confirmSave(language);
        const QuitPrompts::SaveAnswer answer = co_await asking;
        if (!self)
            co_return;
        switch (answer) {
        case QuitPrompts::SaveAnswer::save:
            saveBeforeQuit = true;
            break;
        case QuitPrompts::SaveAnswer::discard:
            discardUnsavedChanges = true;
            break;
        case QuitPrompts::SaveAnswer::cancel:
            cancel(false);
            co_return;
        }
    }
    if (busy)
        m_shell.stopWork();
    setState(State::waiting);
    m_shell.beginQuitting();
    auto finishing = finish(saveBeforeQuit, discardUnsavedChanges, std::move(editingDigests));
    co_await finishing;
}

QCoro::Task<void> QuitFlow::finish(bool saveBeforeQuit, bool discardUnsavedChanges,
                                   RemoteEditingQuitDigests editingDigests) {
    QPointer<QuitFlow> self(this);
    const bool mayQuit =
        co_await m_shell.finishWorkBeforeQuitting(saveBeforeQuit, discardUnsavedChanges);
    if (!self)
        co_return;
    if (!mayQuit) {
        // The save failed or was not asked for: stay, with the changes kept.
        m_shell.cancelQuitting();
        cancel(false);
        co_return;
    }
    // Both flags stay set while the editing copies end: a transfer started by the shortcut,
    // the tray or a menu meanwhile would be cut off by the quit without being confirmed.
    if (m_endEditingSessions) {
        co_await m_endEditingSessions(std::move(editingDigests));
    } else {
        co_await m_shell.endEditingSessionsForQuit(std::move(editingDigests));
    }
    if (!self)
        co_return;
    // What is still under way ends and the executors close: the process must not end while a
    // worker still writes a file or decrypts the library.
    auto closing = m_shell.closeModelForExit();
    co_await closing;
    if (!self)
        co_return;
    setState(State::quitting);
    m_quit();
}

} // namespace vistrel
