#pragma once

#include <QWidget>

#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

namespace vistrel {

class DeploymentViewModel;
class FittingRow;
class RemoteConflictsModel;
class WrappedPlainText;

// One change the destination changed since the last deployment wrote it: its path, and the
// two choices, keeping the destination's version or sending the local one over it.
class RemoteChangeBlock final : public QWidget {
    Q_OBJECT
public:
    explicit RemoteChangeBlock(QWidget* parent = nullptr);

    void setPath(const QString& relativePath);
    QString path() const { return m_relativePath; }
    void setChoiceTitles(const QString& keep, const QString& replace);

    WrappedPlainText* pathText() const { return m_path; }
    QPushButton* keepButton() const { return m_keep; }
    QPushButton* replaceButton() const { return m_replace; }
    FittingRow* choices() const { return m_choices; }

Q_SIGNALS:
    void chosen(const QString& relativePath, bool replaceWithLocal);

private:
    QString m_relativePath;
    WrappedPlainText* m_path;
    QPushButton* m_keep;
    QPushButton* m_replace;
    FittingRow* m_choices;
    QFrame* m_divider;
};

// The card of the deployment section that stands between the progress and the plan while
// changes wait for a remote-change choice: what happened, what the choices do, a menu that
// settles every conflict at once (also those not listed; disabled while an operation runs or
// the application quits), and a block per conflict for the
// first `listedBlocks` of them in plan order; settling one brings the next into the list. It
// names a server or the local target folder as the profile's destination is, and hides while
// no conflict waits.
class RemoteChangeCard final : public QWidget {
    Q_OBJECT
public:
    static constexpr int listedBlocks = 30;

    explicit RemoteChangeCard(DeploymentViewModel& viewModel, QWidget* parent = nullptr);

    QLabel* title() const { return m_title; }
    QLabel* explanation() const { return m_explanation; }
    QPushButton* applyToAllButton() const { return m_applyToAll; }
    QMenu* applyToAllMenu() const { return m_menu; }
    // In the order shown.
    const std::vector<RemoteChangeBlock*>& blocks() const { return m_blocks; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // The blocks of the first rows of the conflicts, each path's block kept while it stays.
    void followRows();
    void refresh();
    void recolour();

    DeploymentViewModel& m_viewModel;
    RemoteConflictsModel& m_conflicts;
    QLabel* m_icon;
    QLabel* m_title;
    QLabel* m_explanation;
    QPushButton* m_applyToAll;
    QMenu* m_menu;
    QAction* m_keepAll;
    QAction* m_replaceAll;
    QWidget* m_blockList;
    std::vector<RemoteChangeBlock*> m_blocks;
};

} // namespace vistrel
