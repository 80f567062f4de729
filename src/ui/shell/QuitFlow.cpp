#include "ui/shell/QuitFlow.h"

#include "app/AppModel.h"
#include "app/ManualDeploymentModel.h"
#include "core/TaskHandle.h"
#include "ui/shell/QuitPrompts.h"

#include <QCoreApplication>
#include <QPointer>

namespace vistrel {

QuitFlow::QuitFlow(AppModel& model, QuitPrompts& prompts, QObject* parent)
    : QObject(parent)
    , m_model(model)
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
        m_model.setSelectedSection(AppModel::Section::manualDeployment);
    setState(State::running);
    if (m_showMainWindow)
        m_showMainWindow();
}

void QuitFlow::requestQuit() {
    if (m_state != State::running)
        return;
    setState(State::confirming);
    const AppLanguage language = m_model.appLanguage();
    const bool busy = m_model.isBusy();
    if (busy && !m_prompts.confirmStop(language))
        return cancel(false);
    const int unsent = m_model.manualDeployment().unsentEditingSessions();
    // Read with the count, before the prompt: only what the user was told about may be dropped.
    RemoteEditingQuitDigests editingDigests =
        m_model.manualDeployment().editingDigestsAtQuitPrompt();
    if (unsent > 0 && !m_prompts.confirmDiscardUnsent(unsent, language))
        return cancel(true);
    bool saveBeforeQuit = false;
    bool discardUnsavedChanges = false;
    // A save that already runs with automatic saving on is awaited, not asked about.
    if (m_model.hasUnsavedChanges() &&
        !(m_model.automaticSavingEnabled() && m_model.isSavingChanges())) {
        switch (m_prompts.confirmSave(language)) {
        case QuitPrompts::SaveAnswer::save:
            saveBeforeQuit = true;
            break;
        case QuitPrompts::SaveAnswer::discard:
            discardUnsavedChanges = true;
            break;
        case QuitPrompts::SaveAnswer::cancel:
            return cancel(false);
        }
    }
    if (busy)
        m_model.stopOperation();
    setState(State::waiting);
    m_model.setIsTerminating(true);
    TaskHandle::Body body = [this, saveBeforeQuit, discardUnsavedChanges,
                             editingDigests = std::move(editingDigests)](std::stop_token) {
        return finish(saveBeforeQuit, discardUnsavedChanges, editingDigests);
    };
    m_finishing = TaskHandle::start(std::move(body));
}

QCoro::Task<void> QuitFlow::finish(bool saveBeforeQuit, bool discardUnsavedChanges,
                                   RemoteEditingQuitDigests editingDigests) {
    QPointer<QuitFlow> self(this);
    QPointer<AppModel> model(&m_model);
    co_await m_model.waitForRunningOperations();
    if (!self || !model)
        co_return;
    co_await waitFor(m_model.feedbackSendTask());
    if (!self || !model)
        co_return;
    co_await m_model.waitForHistoryClearing();
    if (!self || !model)
        co_return;
    if (saveBeforeQuit)
        m_model.saveChanges();
    co_await m_model.waitForConfigurationSaves();
    if (!self || !model)
        co_return;
    co_await waitFor(m_model.backupTask());
    if (!self || !model)
        co_return;
    co_await m_model.waitForConfigurationReset();
    if (!self || !model)
        co_return;
    if (!discardUnsavedChanges && m_model.hasUnsavedChanges()) {
        // The save failed or was not asked for: stay, with the changes kept.
        m_model.setIsTerminating(false);
        cancel(false);
        co_return;
    }
    // Both flags stay set while the editing copies end: a transfer started by the shortcut,
    // the tray or a menu meanwhile would be cut off by the quit without being confirmed.
    if (m_endEditingSessions) {
        co_await m_endEditingSessions(std::move(editingDigests));
    } else {
        co_await m_model.manualDeployment().endEditingSessionsForQuit(std::move(editingDigests));
    }
    if (!self)
        co_return;
    setState(State::quitting);
    m_quit();
}

} // namespace vistrel
