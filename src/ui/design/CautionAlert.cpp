/*
 * Builds a message box with two wordless buttons, cancel and destructive, and reports afterwards
 * which was clicked.
 */
#include "ui/design/CautionAlert.h"

#include <QPushButton>

namespace vistrel {

CautionAlert::CautionAlert(const QString& name, const QString& destructiveName, QWidget* window)
    : QMessageBox(window) {
    setObjectName(name);
    setWindowModality(Qt::WindowModal);
    setTextFormat(Qt::PlainText);
    // Both pointers are kept because the caller words the buttons and confirmed() compares by
    // identity.
    m_cancel = addButton(QString(), QMessageBox::RejectRole);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    m_destructive = addButton(QString(), QMessageBox::DestructiveRole);
    m_destructive->setObjectName(destructiveName);
    setDefaultButton(m_cancel);
    setEscapeButton(m_cancel);
}

bool CautionAlert::confirmed() const {
    // Before an answer clickedButton() is null, which counts as not confirmed.
    return clickedButton() == m_destructive;
}

} // namespace vistrel
