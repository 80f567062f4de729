/*
 * Shows rows in a list that takes their full height, and turns keys, context menus and clicks into
 * requests for others to act on. Changes in the model, the width, the font or the language lead to
 * fit, which adds up the row heights and fixes the widget's height, unless setScrollingHeight has
 * given it one. Nothing is selected: the current index is the row that keys act on. The delegate
 * reports clicks on a row's parts through partClicked and leaves the placing of those parts to its
 * subclasses.
 */
#include "ui/rules/RowList.h"

#include "ui/design/PlainToolTip.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>

namespace vistrel {

RowList::RowList(const QString& objectName, QWidget* parent)
    : QListView(parent) {
    setObjectName(objectName);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setResizeMode(QListView::Adjust);
    setMouseTracking(true);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// The base call comes first, so the view's own slots are connected before fit's and have taken in
// a change by the time the rows are measured. dataChanged counts too, as new text can wrap to
// another height.
void RowList::setModel(QAbstractItemModel* model) {
    QListView::setModel(model);
    const auto later = [this] { fit(); };
    connect(model, &QAbstractItemModel::rowsInserted, this, later);
    connect(model, &QAbstractItemModel::rowsRemoved, this, later);
    connect(model, &QAbstractItemModel::rowsMoved, this, later);
    connect(model, &QAbstractItemModel::modelReset, this, later);
    connect(model, &QAbstractItemModel::dataChanged, this, later);
    fit();
}

// m_scrolls is never cleared, so a list given a height here stops growing with its rows for good.
// m_fittedHeight takes the same value because both size hints answer from it.
void RowList::setScrollingHeight(int height) {
    m_scrolls = true;
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFixedHeight(height);
    m_fittedHeight = height;
}

int RowList::rowsHeight() const {
    const QAbstractItemModel* shown = model();
    if (shown == nullptr)
        return 0;
    int height = 0;
    const int rows = shown->rowCount(rootIndex());
    for (int row = 0; row < rows; ++row)
        height += sizeHintForIndex(shown->index(row, 0, rootIndex())).height();
    return height;
}

void RowList::fit() {
    // Recorded before the early returns, since resizeEvent compares against it in scrolling lists
    // too.
    m_fittedWidth = viewport()->width();
    if (m_scrolls)
        return;
    // Three rows of 40, 40 and 56 give 136, as a frame of shape NoFrame has no width. An unchanged
    // sum ends here and spares the page a new layout.
    const int height = rowsHeight() + 2 * frameWidth();
    if (height == m_fittedHeight)
        return;
    m_fittedHeight = height;
    setFixedHeight(height);
    updateGeometry();
}

QSize RowList::sizeHint() const {
    return QSize(QListView::sizeHint().width(), m_fittedHeight);
}

QSize RowList::minimumSizeHint() const {
    return QSize(0, m_fittedHeight);
}

void RowList::keyPressEvent(QKeyEvent* event) {
    const QModelIndex current = currentIndex();
    const auto take = [event](auto&& ask) {
        ask();
        event->accept();
    };
    // Checked before the current row, so that the folder above can be reached from an empty list.
    if (event->key() == Qt::Key_Up && (event->modifiers() & Qt::AltModifier))
        return take([this] { Q_EMIT parentRequested(); });
    if (current.isValid()) {
        switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Select:
            return take([&] { Q_EMIT toggleRequested(current); });
        case Qt::Key_Menu:
            return take([&] { Q_EMIT optionsRequested(current); });
        case Qt::Key_F10:
            if (event->modifiers() & Qt::ShiftModifier)
                return take([&] { Q_EMIT optionsRequested(current); });
            break;
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
            return take([&] { Q_EMIT removeRequested(current); });
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter on the keypad carries KeypadModifier and must pass; with Ctrl, Shift or Alt
            // the key goes on to QListView.
            if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier)
                return take([&] { Q_EMIT openRequested(current); });
            break;
        default:
            if (event->matches(QKeySequence::Copy))
                return take([&] {
                    QApplication::clipboard()->setText(current.data(Qt::ToolTipRole).toString());
                });
            break;
        }
    }
    QListView::keyPressEvent(event);
}

// A mouse asks about the row under the pointer, the keyboard about the current one. The row
// becomes current before the request, so later keys act on the row whose options were opened.
void RowList::contextMenuEvent(QContextMenuEvent* event) {
    const QModelIndex at =
        event->reason() == QContextMenuEvent::Mouse ? indexAt(event->pos()) : currentIndex();
    if (at.isValid()) {
        setCurrentIndex(at);
        Q_EMIT optionsRequested(at);
        event->accept();
        return;
    }
    QListView::contextMenuEvent(event);
}

void RowList::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    // Rows that wrap take another height at another width.
    if (viewport()->width() != m_fittedWidth) {
        doItemsLayout();
        // A new height brings another resize event; its width equals the recorded one, so the
        // chain ends there.
        fit();
    }
}

void RowList::changeEvent(QEvent* event) {
    QListView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LocaleChange) {
        doItemsLayout();
        fit();
    }
}

RowDelegate::RowDelegate(QListView* view, Dividers dividers, Selection selection)
    : ListRowDelegate(view, dividers, selection)
    , m_view(view) {}

bool RowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* list,
                            const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, list, option, index);
    const QString text = index.data(Qt::ToolTipRole).toString();
    if (text.isEmpty()) {
        QToolTip::hideText();
        return false;
    }
    QToolTip::showText(event->globalPos(), plainToolTip(text), list->viewport(), option.rect);
    return true;
}

bool RowDelegate::editorEvent(QEvent* event, QAbstractItemModel*,
                              const QStyleOptionViewItem& option, const QModelIndex& index) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !isEnabled(option))
            return false;
        // The first rectangle that holds the point wins, so a part that covers others has to come
        // after them in parts(). A press or double click on a part is just claimed; partClicked
        // waits for the release.
        for (const auto& [part, rect] : parts(option.rect, index)) {
            if (!rect.contains(mouse->position().toPoint()))
                continue;
            if (event->type() == QEvent::MouseButtonRelease)
                Q_EMIT partClicked(index, part);
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace vistrel
