/*
 * Fills the caution alert with its icon, title and wording. The translated texts are all set in
 * retranslate, which runs at construction and again on each locale change, so messages and buttons
 * change language together.
 */
#include "ui/history/HistoryClearConfirmation.h"

#include "ui/design/DesignEnvironment.h"

#include <QEvent>
#include <QPushButton>

namespace vistrel {

HistoryClearConfirmation::HistoryClearConfirmation(QWidget* parent)
    : CautionAlert(QStringLiteral("clearHistoryConfirmation"), QStringLiteral("clearAll"), parent) {
    // By default a window takes no locale, font or palette from its parent; with this it does, and
    // so receives a LocaleChange when the parent's language changes.
    setAttribute(Qt::WA_WindowPropagation);
    setIcon(QMessageBox::Warning);
    setWindowTitle(QStringLiteral("Vistrel"));
    retranslate();
}

void HistoryClearConfirmation::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    CautionAlert::changeEvent(event);
}

void HistoryClearConfirmation::retranslate() {
    setText(environmentText(this, Fr::text("Effacer tout l’historique ?")));
    setInformativeText(environmentText(
        this, Fr::text("Toutes les entrées et leurs détails seront supprimés définitivement. Les "
                       "fichiers locaux, les serveurs et les profils ne seront pas modifiés.")));
    cancelButton()->setText(environmentText(this, Fr::text("Annuler")));
    clearButton()->setText(environmentText(this, Fr::text("Tout effacer")));
}

} // namespace vistrel
