#pragma once

#include "ui/deployment/DeploymentSheet.h"

class QLabel;
class QPushButton;
class QWidget;

namespace vistrel {

class DigitLabel;
class SymbolIcon;
class TransferConfirmationViewModel;
class WrappedPlainText;

// The sheet between an analysed plan and its transfer: what the selected changes will do,
// the protections the profile switched off, how deletions are made at this destination, and
// the two answers. Window-modal, opened with open(). Escape and "Annuler" only close it;
// Return presses "Lancer le transfert", which starts the transfer when it may still start.
// Every figure follows the plan while it is open.
class TransferConfirmationView final : public DeploymentSheet {
    Q_OBJECT
public:
    TransferConfirmationView(TransferConfirmationViewModel& viewModel, QWidget* parent);

    static constexpr int sheetWidth = 570;
    static constexpr int switchedOffRulesMaximumHeight = 110;

    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* startButton() const { return m_start; }
    SymbolIcon* headerSymbol() const { return m_symbol; }
    DigitLabel* figure(int row) const { return m_figures[row]; }
    WrappedPlainText* switchedOffRules() const { return m_rules; }
    QLabel* deletionNotice() const { return m_deletionNotice; }

protected:
    void cancelled() override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void retranslate();
    void scaleSymbols();

    TransferConfirmationViewModel& m_viewModel;
    SymbolIcon* m_symbol;
    QLabel* m_title;
    QLabel* m_subtitle;
    QLabel* m_figureLabels[4];
    DigitLabel* m_figures[4];
    QWidget* m_rulesSection;
    SymbolIcon* m_rulesSymbol;
    QLabel* m_rulesTitle;
    WrappedPlainText* m_rules;
    QLabel* m_deletionNotice;
    QPushButton* m_cancel;
    QPushButton* m_start;
};

} // namespace vistrel
