#pragma once

#include "ui/design/CautionAlert.h"

namespace vistrel {

// "Effacer tout l’historique ?": the alert over the history page before the whole history is
// cleared, "Tout effacer" its destructive choice. It speaks its window's language and follows
// it.
class HistoryClearConfirmation final : public CautionAlert {
    Q_OBJECT
public:
    explicit HistoryClearConfirmation(QWidget* parent);

    QPushButton* clearButton() const { return destructiveButton(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
};

} // namespace vistrel
