#pragma once

#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;

namespace vistrel {

class ArchivesViewModel;
class BusyIndicator;
class DeploymentPathColumn;
class DeploymentPathText;
class DeploymentPathsViewModel;
class TaskHandle;

// Where the application keeps its files, and the one way to move the folder or grant access
// to it: the folder as the deployment screen's path column shows one, what the folder holds,
// the access note while no folder of the user's is authorized, and the button that opens the
// folder dialog. It follows the model through a relocation: busy, then the new path.
class AppFilesCard final : public QWidget {
    Q_OBJECT
public:
    AppFilesCard(ArchivesViewModel& viewModel, DeploymentPathsViewModel& paths,
                 QWidget* parent = nullptr);
    ~AppFilesCard() override;

    DeploymentPathColumn* pathColumn() const { return m_column; }
    QLabel* contentsNote() const { return m_contents; }
    QLabel* accessNote() const { return m_access; }
    BusyIndicator* busyIndicator() const { return m_busy; }
    QPushButton* chooseButton() const { return m_choose; }
    // The dialog and relocation the button started last, for tests.
    const std::shared_ptr<TaskHandle>& choosing() const { return m_choosing; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void recolour();

    ArchivesViewModel& m_viewModel;
    DeploymentPathsViewModel& m_paths;
    DeploymentPathText* m_pathText;
    DeploymentPathColumn* m_column;
    QLabel* m_contents;
    QLabel* m_access;
    BusyIndicator* m_busy;
    QPushButton* m_choose;
    std::shared_ptr<TaskHandle> m_choosing;
};

} // namespace vistrel
