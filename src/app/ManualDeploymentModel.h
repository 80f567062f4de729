#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

namespace vistrel {

class AppModel;

// The two-pane manual deployment, built by the application model on first use.
//
// Placeholder until the manual deployment exists: it holds the state other features read and
// reset (never busy, nothing listed, nothing pending), and lists nothing when asked to.
class ManualDeploymentModel {
public:
    enum class PaneSide { local, remote };

    explicit ManualDeploymentModel(AppModel* appModel)
        : m_appModel(appModel) {}

    bool isBusy() const { return false; }
    bool isOpeningFile() const { return false; }
    bool isLoadingLocal() const { return false; }
    bool isLoadingRemote() const { return false; }
    bool isDeletionPending() const { return false; }
    bool isVisible() const { return m_isVisible; }
    void setVisible(bool visible) { m_isVisible = visible; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }

    // Nothing is prepared or listed yet, so there is nothing to cancel.
    void cancelDeletion() {}
    void cancelListingLoads() {}
    // No pane is shown yet, so there is nothing to list again.
    void reloadPane(PaneSide side, bool force) {
        Q_UNUSED(side)
        Q_UNUSED(force)
    }
    // No remote file is edited yet, so none has changes left to send, and quitting has no
    // editing copy to remove.
    int unsentEditingSessions() const { return 0; }
    QCoro::Task<void> endEditingSessionsForQuit(bool discardUnsent) {
        Q_UNUSED(discardUnsent)
        co_return;
    }
    // Forgets the rows, the pending transfer and its message.
    void clearTransfers() { m_errorMessage.reset(); }

private:
    AppModel* m_appModel;
    bool m_isVisible = false;
    std::optional<QString> m_errorMessage;
};

} // namespace vistrel
