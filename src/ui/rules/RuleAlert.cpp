/*
 * Builds a warning box over the page's window and, when it finishes, runs the confirm callback if
 * it was confirmed, then the closed callback.
 */
#include "ui/rules/RuleAlert.h"

#include "core/LocalizedText.h"
#include "ui/design/DesignEnvironment.h"

#include <QPushButton>

namespace vistrel {

RuleAlert::RuleAlert(QWidget* page, const QString& objectName, const QString& title,
                     const QString& message, const QString& confirmLabel,
                     std::function<void()> confirm, std::function<void()> closed)
    : CautionAlert(objectName, QStringLiteral("confirm"), page->window()) {
    setIcon(QMessageBox::Warning);
    setWindowTitle(title);
    setText(message);
    // The box deletes itself once closed, and both callbacks, held by the connection, go with it.
    setAttribute(Qt::WA_DeleteOnClose);
    cancelButton()->setText(environmentText(page, Fr::text("Annuler")));
    confirmButton()->setText(confirmLabel);
    connect(this, &QMessageBox::finished, this,
            [this, confirm = std::move(confirm), closed = std::move(closed)] {
                // The button is tested as well because setConfirmEnabled may have turned it off
                // meanwhile.
                if (confirmed() && confirmButton()->isEnabled() && confirm)
                    confirm();
                if (closed)
                    closed();
            });
}

void RuleAlert::setConfirmEnabled(bool enabled) {
    confirmButton()->setEnabled(enabled);
}

} // namespace vistrel
