#pragma once

#include <QMessageBox>
#include <QPushButton>

namespace vistrel {

// "Effacer tout l’historique ?": the alert over the history page before the whole history is
// cleared. "Annuler" is the default and Escape's answer, so a hurried Return clears nothing;
// "Tout effacer" is the destructive choice. It speaks its window's language and follows it.
class HistoryClearConfirmation final : public QMessageBox {
    Q_OBJECT
public:
    explicit HistoryClearConfirmation(QWidget* parent);

    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* clearButton() const { return m_clear; }
    bool confirmed() const { return clickedButton() == m_clear; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QPushButton* m_cancel = nullptr;
    QPushButton* m_clear = nullptr;
};

} // namespace vistrel
