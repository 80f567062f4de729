#pragma once

#include "app/viewmodels/ManualTablePreferences.h"
#include "model/FileSnapshot.h"
#include "model/ManualTransferRecords.h"

#include <QHeaderView>
#include <QPointer>
#include <QTableView>

#include <memory>
#include <optional>

class QMenu;
class QMimeData;

namespace vistrel {

class DirectSaveDrag;
class ManualDeploymentViewModel;
class ManualFileTableModel;

// The header of a pane's table: the lock glyph over the lock column, and the column chooser on
// its menu.
class ManualTableHeader final : public QHeaderView {
    Q_OBJECT
public:
    explicit ManualTableHeader(QWidget* parent = nullptr);

Q_SIGNALS:
    void menuRequested(const QPoint& globalPosition);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

// The table of one pane: its listing with the parent row first, the selection, the keys
// (Command is Ctrl: Return, Enter and Ctrl+Down open the first selected folder, Ctrl+Up goes
// up, Ctrl+Backspace and Ctrl+Delete ask to delete; plain Delete and Backspace never), double
// clicks, the locks, the row menus (also from the menu key and Shift+F10), the column chooser,
// and drags: between the panes as one payload for all rows, local rows to the file manager as
// their files, a server row to a file manager that speaks Direct Save, and files from the file
// manager as an import. Every drag offers a copy only, and every drop is taken as a copy, so
// a file manager never moves a user's file away. While the pane is busy nothing it does
// reaches the model, except going up; the column chooser works always.
class ManualFileTable final : public QTableView {
    Q_OBJECT
public:
    ManualFileTable(ManualDeploymentViewModel& viewModel, ManualPaneSide side,
                    QWidget* parent = nullptr);
    ~ManualFileTable() override;

    ManualPaneSide side() const { return m_side; }
    ManualFileTableModel& tableModel() const { return m_model; }
    ManualTableHeader* tableHeader() const { return m_header; }
    // The selected rows' paths, the parent row never among them, ascending by code point.
    QStringList selectedPaths() const;
    void clearSelectedPaths();
    // The menus as a right click would open them; for tests and the keyboard.
    QMenu* rowMenu(int row);
    QMenu* columnMenu();
    // The row a drop would go to (−1: the pane's folder), while a drag is over the table.
    std::optional<int> dropTarget() const { return m_dropTarget; }
    // What a drag of the selected rows carries: one payload for all of them, and for local
    // rows their files; none while busy or with nothing selected.
    std::unique_ptr<QMimeData> dragData() const;
    // The last drag out to a file manager speaking Direct Save.
    DirectSaveDrag* directSave() const { return m_directSave.get(); }

    // An event as the viewport hands it on. Qt's application passes drag and drop events to a
    // widget only while its own drag runs; tests give their synthetic ones here.
    bool viewportReceives(QEvent* event) { return viewportEvent(event); }

    // The toggle of one column from the chooser, as its item does; the choice is stored.
    void toggleColumn(manualTable::Column column);
    void showAllColumns();

Q_SIGNALS:
    void selectedPathsChanged();
    // "Renommer…" on the one selected row.
    void renameRequested(const QString& path);
    // A drag of rows began (its loop runs once this returns).
    void dragStarted();
    // A drop was taken.
    void dropTaken();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

private:
    // Menus (ManualFileTableMenus.cpp).
    QMenu* buildRowMenu(int row);
    void addOpenSection(QMenu& menu, const FileSnapshot& entry);
    void openMenuAt(int row, const QPoint& globalPosition);
    // Actions.
    void openFirstSelectedFolder();
    void openParentFolder();
    void transferSelection();
    void deleteSelection();
    void renameSelection();
    void activateRow(int row);
    bool isBusy() const;

    // Drags and drops (ManualFileTableDrag.cpp).
    // The row a drop at `position` goes to (−1: the pane's folder), or none when refused.
    std::optional<int> acceptedDrop(const QMimeData& data, const QPoint& position) const;

    void restoreColumns();
    void applyVisibleColumns(const std::vector<manualTable::Column>& visible);
    void storeVisibleColumns();
    void followSortIndicator(int section, Qt::SortOrder order);
    void retranslate();
    void followTextSize();

    ManualDeploymentViewModel& m_viewModel;
    const ManualPaneSide m_side;
    ManualFileTableModel& m_model;
    ManualTableHeader* m_header;
    std::optional<int> m_dropTarget;
    std::unique_ptr<DirectSaveDrag> m_directSave;
    bool m_restoringSort = false;
    int m_sortSection = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

} // namespace vistrel
