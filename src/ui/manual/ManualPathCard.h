#pragma once

#include <QWidget>

namespace vistrel {

class Card;
class DeploymentPathColumn;
class DeploymentPathText;
class ManualDeploymentViewModel;
class PathColumnsBox;

// The card that says which folder each pane shows, in full from the profile's folders: the
// local folder (or local source folder) and the server (or local target folder), side by side
// from 620 points of the card's content, else one above the other. The paths cannot be
// changed from here.
class ManualPathCard final : public QWidget {
    Q_OBJECT
public:
    explicit ManualPathCard(ManualDeploymentViewModel& viewModel, QWidget* parent = nullptr);

    DeploymentPathColumn* localColumn() const { return m_local; }
    DeploymentPathColumn* remoteColumn() const { return m_remote; }
    DeploymentPathText* localPath() const { return m_localPath; }
    DeploymentPathText* remotePath() const { return m_remotePath; }
    bool columnsSideBySide() const;

private:
    void follow();

    ManualDeploymentViewModel& m_viewModel;
    Card* m_card;
    DeploymentPathText* m_localPath;
    DeploymentPathText* m_remotePath;
    DeploymentPathColumn* m_local;
    DeploymentPathColumn* m_remote;
    PathColumnsBox* m_columns;
};

} // namespace vistrel
