#pragma once

#include <QMessageBox>
#include <QPointer>

#include <functional>

namespace vistrel {

// A question a rule page asks before it weakens a protection or takes one away: a
// window-modal message box over the page's window, opened with open(), its texts plain.
// "Annuler" (the rejecting role, Escape and a stray Return too) closes it; the destructive
// button runs `confirm` once. Either way `closed` runs once the box is gone from view.
class RuleAlert final : public QMessageBox {
    Q_OBJECT
public:
    // `title`, `message` and `confirmLabel` already worded in the page's language.
    RuleAlert(QWidget* page, const QString& objectName, const QString& title,
              const QString& message, const QString& confirmLabel, std::function<void()> confirm,
              std::function<void()> closed);

    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* confirmButton() const { return m_confirm; }
    // The destructive button follows whether the page may act now.
    void setConfirmEnabled(bool enabled);

private:
    QPushButton* m_cancel;
    QPushButton* m_confirm;
};

} // namespace vistrel
