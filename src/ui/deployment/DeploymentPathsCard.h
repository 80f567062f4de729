#pragma once

#include <QWidget>

class QFrame;
class QLabel;

namespace vistrel {

class Card;
class DeploymentPathColumn;
class DeploymentPathText;
class DeploymentPathsViewModel;
class DeploymentViewModel;
class PathColumnsBox;
class SummaryBadge;

// The card with the profile's two folders, side by side from 620 points of content or one
// above the other below that, and under a divider the summary of where the work stands (left
// out when the error list already says the same). Read-only here: the folders change on the
// profile's pages.
class DeploymentPathsCard final : public QWidget {
    Q_OBJECT
public:
    DeploymentPathsCard(DeploymentPathsViewModel& paths, DeploymentViewModel& deployment,
                        QWidget* parent = nullptr);

    DeploymentPathColumn* sourceColumn() const { return m_source; }
    DeploymentPathColumn* targetColumn() const { return m_target; }
    bool columnsSideBySide() const;
    // The width the card gives its content, which the arrangement follows.
    int contentWidth() const;
    QLabel* summaryLabel() const { return m_summaryText; }
    // Whether the screen shows its error list; the summary gives way to an error it repeats
    // only where the error is shown.
    void setErrorListShown(bool shown);
    QWidget* summaryBadge() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void followPaths();
    void followSummary();

    DeploymentPathsViewModel& m_paths;
    DeploymentViewModel& m_deployment;
    Card* m_card;
    PathColumnsBox* m_columns;
    DeploymentPathColumn* m_source;
    DeploymentPathColumn* m_target;
    DeploymentPathText* m_sourceText;
    DeploymentPathText* m_targetText;
    QFrame* m_summaryDivider;
    QWidget* m_summaryRow;
    SummaryBadge* m_summaryBadge;
    QLabel* m_summaryText;
    bool m_errorListShown = false;
};

} // namespace vistrel
