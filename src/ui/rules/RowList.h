#pragma once

#include "ui/design/ListRowDelegate.h"

#include <QListView>

#include <vector>

namespace vistrel {

// A list of a rule page's card: as tall as its rows, so the page scrolls rather than the
// list, its rows painted by a RowDelegate. Keys reach the current row: Space its switch, Menu
// or Shift+F10 its options, Delete its removal, Return or Enter its opening, Alt+Up the
// folder above, Ctrl+C its text.
class RowList : public QListView {
    Q_OBJECT
public:
    explicit RowList(const QString& objectName, QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    // Keeps `height` and scrolls its rows instead of growing to them (the browser's list).
    void setScrollingHeight(int height);
    // Fits the height to the rows again.
    void fit();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void toggleRequested(const QModelIndex& index);
    void optionsRequested(const QModelIndex& index);
    void removeRequested(const QModelIndex& index);
    void openRequested(const QModelIndex& index);
    void parentRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int rowsHeight() const;
    bool m_scrolls = false;
    int m_fittedHeight = 0;
    int m_fittedWidth = -1;
};

// Paints one row of a RowList and maps presses to its parts: a release inside a part's
// rectangle (a switch, a button) asks for that part, and the press there goes no further.
class RowDelegate : public ListRowDelegate {
    Q_OBJECT
public:
    enum class Part { toggle, options, remove, open, rename, exportFile };
    using Parts = std::vector<std::pair<Part, QRect>>;

    RowDelegate(QListView* view, Dividers dividers, Selection selection = Selection::unmarked);

    // Where each part of the row drawn in `rect` takes presses.
    virtual Parts parts(const QRect& rect, const QModelIndex& index) const = 0;

    // The row's tooltip (a pattern, a path, a server's name) is shown as plain text.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

Q_SIGNALS:
    void partClicked(const QModelIndex& index, RowDelegate::Part part);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    QListView* view() const { return m_view; }

private:
    QListView* m_view;
};

} // namespace vistrel
