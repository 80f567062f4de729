#pragma once

#include <QWidget>

class QButtonGroup;
class QLabel;
class QRadioButton;

namespace vistrel {

class ManualTransferSettingsViewModel;
class Switch;

// The settings' manual deployment section: whether a double click transfers a file (folders
// always open) and where a transferred item lands in the other pane. Each control changes
// one field at once; the section is closed while an operation runs or a save does.
class ManualTransferSettingsView final : public QWidget {
    Q_OBJECT
public:
    explicit ManualTransferSettingsView(ManualTransferSettingsViewModel& viewModel,
                                        QWidget* parent = nullptr);

    Switch* doubleClickSwitch() const { return m_doubleClick; }
    QRadioButton* samePlaceButton() const { return m_samePlace; }
    QRadioButton* openFolderButton() const { return m_openFolder; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void follow();

    ManualTransferSettingsViewModel& m_viewModel;
    QLabel* m_title;
    QLabel* m_doubleClickTitle;
    Switch* m_doubleClick;
    QLabel* m_doubleClickNote;
    QLabel* m_destinationTitle;
    QButtonGroup* m_destination;
    QRadioButton* m_samePlace;
    QRadioButton* m_openFolder;
};

} // namespace vistrel
