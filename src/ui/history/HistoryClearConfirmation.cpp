#include "ui/history/HistoryClearConfirmation.h"

#include "ui/design/DesignEnvironment.h"

#include <QEvent>
#include <QPushButton>

namespace vistrel {

HistoryClearConfirmation::HistoryClearConfirmation(QWidget* parent)
    : QMessageBox(parent) {
    setObjectName(QStringLiteral("clearHistoryConfirmation"));
    setAttribute(Qt::WA_WindowPropagation);
    setWindowModality(Qt::WindowModal);
    setIcon(QMessageBox::Warning);
    setTextFormat(Qt::PlainText);
    setWindowTitle(QStringLiteral("Vistrel"));
    m_clear = addButton(QString(), QMessageBox::DestructiveRole);
    m_clear->setObjectName(QStringLiteral("clearAll"));
    m_cancel = addButton(QString(), QMessageBox::RejectRole);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    setDefaultButton(m_cancel);
    setEscapeButton(m_cancel);
    retranslate();
}

void HistoryClearConfirmation::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    QMessageBox::changeEvent(event);
}

void HistoryClearConfirmation::retranslate() {
    // Taking the window's language already sends a change, before the buttons exist.
    if (m_cancel == nullptr || m_clear == nullptr)
        return;
    setText(environmentText(this, Fr::text("Effacer tout l’historique ?")));
    setInformativeText(environmentText(
        this, Fr::text("Toutes les entrées et leurs détails seront supprimés définitivement. Les "
                       "fichiers locaux, les serveurs et les profils ne seront pas modifiés.")));
    m_cancel->setText(environmentText(this, Fr::text("Annuler")));
    m_clear->setText(environmentText(this, Fr::text("Tout effacer")));
}

} // namespace vistrel
