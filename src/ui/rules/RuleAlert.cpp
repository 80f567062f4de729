#include "ui/rules/RuleAlert.h"

#include "core/LocalizedText.h"
#include "ui/design/DesignEnvironment.h"

#include <QPushButton>

namespace vistrel {

RuleAlert::RuleAlert(QWidget* page, const QString& objectName, const QString& title,
                     const QString& message, const QString& confirmLabel,
                     std::function<void()> confirm, std::function<void()> closed)
    : QMessageBox(QMessageBox::Warning, title, message, QMessageBox::NoButton, page->window()) {
    setObjectName(objectName);
    setTextFormat(Qt::PlainText);
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    m_cancel = addButton(environmentText(page, Fr::text("Annuler")), QMessageBox::RejectRole);
    m_confirm = addButton(confirmLabel, QMessageBox::DestructiveRole);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    m_confirm->setObjectName(QStringLiteral("confirm"));
    setDefaultButton(m_cancel);
    setEscapeButton(m_cancel);
    connect(this, &QMessageBox::finished, this,
            [this, confirm = std::move(confirm), closed = std::move(closed)] {
                const bool confirmed = clickedButton() == m_confirm && m_confirm->isEnabled();
                if (confirmed && confirm)
                    confirm();
                if (closed)
                    closed();
            });
}

void RuleAlert::setConfirmEnabled(bool enabled) {
    m_confirm->setEnabled(enabled);
}

} // namespace vistrel
