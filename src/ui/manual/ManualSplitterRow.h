#pragma once

#include <QWidget>

namespace vistrel {

class InfoPopoverButton;
class ManualDeploymentViewModel;
class ManualGrip;

// The row between the panes and the transfer queue: the grip that shares the height between
// them, centred, and at its trailing end the help on using the manual deployment, worded for
// the transfer settings of the moment.
class ManualSplitterRow final : public QWidget {
    Q_OBJECT
public:
    explicit ManualSplitterRow(ManualDeploymentViewModel& viewModel, QWidget* parent = nullptr);

    ManualGrip* grip() const { return m_grip; }
    InfoPopoverButton* help() const { return m_help; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void follow();
    void arrange();

    ManualDeploymentViewModel& m_viewModel;
    ManualGrip* m_grip;
    InfoPopoverButton* m_help = nullptr;
    bool m_doubleClickTransfers = true;
    bool m_preserveRelativePaths = true;
};

} // namespace vistrel
