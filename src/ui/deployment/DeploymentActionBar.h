#pragma once

#include <QWidget>

class QLabel;

namespace vistrel {

class DeploymentActionButton;
class DeploymentViewModel;
class FittingRow;

// The buttons that start an analysis, transfer the analysed plan and stop what runs, in a row
// when it fits, else one above the other at the trailing edge. In the combined mode one
// button does it all; otherwise "Nouvelle analyse" stands before "Lancer le transfert" (with
// "Sans confirmation" under it when the profile transfers without asking), the transfer giving
// way to the stop button while an analysis or a transfer runs.
class DeploymentActionBar final : public QWidget {
    Q_OBJECT
public:
    explicit DeploymentActionBar(DeploymentViewModel& viewModel, QWidget* parent = nullptr);

    DeploymentActionButton* analysisButton() const { return m_analysis; }
    DeploymentActionButton* primaryButton() const { return m_primary; }
    DeploymentActionButton* transferButton() const { return m_transfer; }
    QLabel* noConfirmationNote() const { return m_note; }
    bool isRow() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void follow();

    DeploymentViewModel& m_viewModel;
    FittingRow* m_row;
    DeploymentActionButton* m_analysis;
    DeploymentActionButton* m_primary;
    QWidget* m_transferGroup;
    DeploymentActionButton* m_transfer;
    QLabel* m_note;
};

} // namespace vistrel
