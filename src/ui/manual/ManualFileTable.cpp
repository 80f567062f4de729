/*
 * Shows one pane of the manual screen as a table and turns keys, clicks and menus into calls on
 * the view model. The rows come from the view model's table model for the pane's side; the widget
 * itself keeps the header layout, the last accepted sort and the drop highlight. Row 0 is the
 * parent folder and entries start at row 1, a rule that the keyboard, mouse and menu code all rely
 * on. Column visibility and sort are restored in the constructor and stored again when the user
 * changes them. Selected rows become a sorted list of relative paths before they are handed on.
 */
#include "ui/manual/ManualFileTable.h"

#include "app/viewmodels/ManualDeploymentViewModel.h"
#include "app/viewmodels/ManualFileTableModel.h"
#include "app/viewmodels/ManualScreenRules.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/ManualGlyph.h"
#include "ui/design/PlainToolTip.h"
#include "ui/design/ValueFormatters.h"
#include "ui/manual/DirectSaveDrag.h"
#include "ui/manual/ManualFileDelegate.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QToolTip>

#include <cmath>

namespace vistrel {

namespace {

using Column = manualTable::Column;

// The starting width of a column and the least width the user may drag it to, in pixels.
struct ColumnDefinition {
    Column column;
    int width;
    int minimum;
};

constexpr ColumnDefinition columnDefinitions[] = {
    {Column::protection, 30, 30}, {Column::name, 180, 120}, {Column::modified, 156, 120},
    {Column::size, 86, 70},       {Column::type, 96, 80},
};

// A column missing from the list gets the second entry, the name's, so that entry must keep its
// place.
const ColumnDefinition& definitionOf(Column column) {
    for (const ColumnDefinition& definition : columnDefinitions) {
        if (definition.column == column)
            return definition;
    }
    return columnDefinitions[1];
}

} // namespace

ManualTableHeader::ManualTableHeader(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent) {
    setObjectName(QStringLiteral("tableHeader"));
}

// The base class draws the background and the sort mark first, then the lock goes on top, centred
// in the section.
void ManualTableHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    QHeaderView::paintSection(painter, rect, logicalIndex);
    const auto* table = qobject_cast<const ManualFileTableModel*>(model());
    if (!table || table->columnAt(logicalIndex) != Column::protection)
        return;
    // The lock column has a glyph for a title.
    const QRect box(rect.center().x() - 7, rect.center().y() - 7, 16, 16);
    painter->drawPixmap(box.topLeft(),
                        glyphPixmap(ManualGlyph::lock, designColor(DesignColor::brandAmber, false),
                                    box.size(), painter->device()->devicePixelRatioF()));
}

void ManualTableHeader::initStyleOptionForIndex(QStyleOptionHeader* option,
                                                int logicalIndex) const {
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    // A title longer than its column ends with an ellipsis rather than being cut off; the
    // whole title is its tooltip.
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, option, this);
    // What is left between the two margins, less the sort mark and its own margin on the sorted
    // column. A section of 156 with a margin of 4 and a mark of 12 leaves 148 for the title, or
    // 132 when sorted.
    int room = sectionSize(logicalIndex) - 2 * margin;
    if (option->sortIndicator != QStyleOptionHeader::None)
        room -= style()->pixelMetric(QStyle::PM_HeaderMarkSize, option, this) + margin;
    option->text = option->fontMetrics.elidedText(option->text, Qt::ElideRight, std::max(0, room));
}

// The header does not know the column menu; it passes on the position and the table opens the menu
// there.
void ManualTableHeader::contextMenuEvent(QContextMenuEvent* event) {
    Q_EMIT menuRequested(event->globalPos());
    event->accept();
}

// The order of the steps matters here: header, model, column sizes, restored visibility, restored
// sort, and last the connections that would react to that restoring. The model belongs to the view
// model, so the view model must outlive this widget.
ManualFileTable::ManualFileTable(ManualDeploymentViewModel& viewModel, ManualPaneSide side,
                                 QWidget* parent)
    : QTableView(parent)
    , m_viewModel(viewModel)
    , m_side(side)
    , m_model(viewModel.table(side))
    , m_header(new ManualTableHeader(this)) {
    setObjectName(side == ManualPaneSide::local ? QStringLiteral("localTable")
                                                : QStringLiteral("remoteTable"));
    // Gives the model the wording and glyph of an entry and the format of a byte count. The glyph
    // is passed as an int, the form in which the delegate reads it back.
    m_model.setPresentation({
        [](const FileSnapshot& entry) { return kindLabel(entry); },
        [](const FileSnapshot& entry) { return int(manualGlyph(entry)); },
        [this](qint64 bytes) { return formatByteCount(bytes, this); },
    });
    setHorizontalHeader(m_header);
    // The header has no sections until it has a model, so this must come before the sizing loop
    // below.
    setModel(&m_model);
    setItemDelegate(new ManualFileDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setAlternatingRowColors(true);
    setShowGrid(false);
    setWordWrap(false);
    // Tab leaves the table for the pane's footer, as it does every other control.
    setTabKeyNavigation(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);

    m_header->setSectionsMovable(true);
    m_header->setHighlightSections(false);
    m_header->setStretchLastSection(false);
    // The header knows a single minimum for all its sections, so it gets the smallest, the lock
    // column's 30. The larger minimums are kept by the sectionResized handler.
    m_header->setMinimumSectionSize(30);
    m_header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A header made by hand does not answer clicks until told to, and without this a click on a
    // title would not sort.
    m_header->setSectionsClickable(true);
    // The name column stretches over the room the others leave, the lock column keeps its width
    // and the rest can be dragged.
    for (int section = 0; section < m_model.columnCount(); ++section) {
        const ColumnDefinition& definition = definitionOf(m_model.columnAt(section));
        m_header->resizeSection(section, definition.width);
        if (definition.column == Column::protection)
            m_header->setSectionResizeMode(section, QHeaderView::Fixed);
        else if (definition.column == Column::name)
            m_header->setSectionResizeMode(section, QHeaderView::Stretch);
        else
            m_header->setSectionResizeMode(section, QHeaderView::Interactive);
    }
    // Dragging the date column to 90 sets it back to 120. That second resize emits the signal
    // again, but 120 is not below the minimum, so it ends there.
    connect(m_header, &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        const int minimum = definitionOf(m_model.columnAt(section)).minimum;
        if (size < minimum)
            m_header->resizeSection(section, minimum);
    });
    // The lock column stays first on the remote side.
    connect(m_header, &QHeaderView::sectionMoved, this, [this](int logical, int, int) {
        // A pane without a lock column gives a negative section and is left alone. If the name is
        // dragged to the front, the lock lands in second place and is moved back; the blocked
        // signals keep that move from calling this handler again.
        const int lock = m_model.sectionOf(Column::protection);
        if (lock >= 0 && m_header->visualIndex(lock) != 0) {
            QSignalBlocker quiet(m_header);
            m_header->moveSection(m_header->visualIndex(lock), 0);
        }
        Q_UNUSED(logical);
    });
    connect(m_header, &ManualTableHeader::menuRequested, this, [this](const QPoint& at) {
        if (QMenu* menu = columnMenu())
            menu->popup(at);
    });

    restoreColumns();
    const manualTable::SortChoice sort = m_viewModel.restoredSort(m_side);
    // A stored key that names no column puts the indicator on the type column.
    const std::optional<Column> sortColumn = manualTable::columnFromIdentifier(sort.key);
    m_sortSection = m_model.sectionOf(sortColumn.value_or(Column::type));
    m_sortOrder = sort.ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
    m_restoringSort = true;
    // setSortingEnabled sorts at once by whatever the indicator shows, so the indicator must be
    // set before it.
    m_header->setSortIndicator(m_sortSection, m_sortOrder);
    m_model.setSort(sort);
    setSortingEnabled(true);
    m_restoringSort = false;
    // Connected after the restoring, so that putting the sort back does not store it again.
    connect(m_header, &QHeaderView::sortIndicatorChanged, this,
            &ManualFileTable::followSortIndicator);
    // The rows now stand for another folder's entries, so neither the old selection nor the old
    // scroll position means anything.
    connect(&m_model, &ManualFileTableModel::directoryChanged, this, [this] {
        clearSelection();
        verticalScrollBar()->setValue(0);
    });
    connect(&m_model, &QAbstractItemModel::dataChanged, this, [this] { followTextSize(); });
    followTextSize();
    retranslate();
}

ManualFileTable::~ManualFileTable() = default;

bool ManualFileTable::isBusy() const {
    return m_model.isBusy();
}

// With a local profile both panes show folders of this computer, so the accessible names tell
// source from target instead of local from remote.
void ManualFileTable::retranslate() {
    const bool localProfile = m_viewModel.state().isLocalProfile;
    const QString name =
        m_side == ManualPaneSide::local
            ? (localProfile ? Fr::text("Dossier local source") : Fr::text("Local"))
            : (localProfile ? Fr::text("Dossier local cible") : Fr::text("Distant"));
    setAccessibleName(localizedText(name, m_model.language()));
}

void ManualFileTable::followTextSize() {
    // At a text scale of 1.25 a row is 31 * 1.25 = 38.75, rounded to 39 pixels. This runs on every
    // dataChanged, so heights are set only when they differ, which spares a new layout.
    const int rowHeight = int(std::lround(31 * m_model.textScale()));
    if (verticalHeader()->defaultSectionSize() != rowHeight)
        verticalHeader()->setDefaultSectionSize(rowHeight);
    // A font 15 pixels high would give 23 and is raised to 24; one of 20 gives 28.
    const int headerHeight = std::max(24, fontMetrics().height() + 8);
    if (m_header->height() != headerHeight)
        m_header->setFixedHeight(headerHeight);
    retranslate();
}

void ManualFileTable::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        followTextSize();
    QTableView::changeEvent(event);
}

// Rows without an entry are skipped, so the result may be empty although something is selected.
// The order follows the code points, not the rows on screen.
QStringList ManualFileTable::selectedPaths() const {
    QStringList paths;
    if (!selectionModel())
        return paths;
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        if (const FileSnapshot* entry = m_model.entryAt(index.row()))
            paths.append(entry->relativePath);
    }
    return manualScreen::codePointSorted(std::move(paths));
}

void ManualFileTable::clearSelectedPaths() {
    clearSelection();
}

void ManualFileTable::selectionChanged(const QItemSelection& selected,
                                       const QItemSelection& deselected) {
    QTableView::selectionChanged(selected, deselected);
    // A drag out to the file manager needs the files' places when it starts, and finding
    // them may wait for the disk: they are looked for now, on the workers.
    if (m_side == ManualPaneSide::local)
        m_viewModel.resolveLocalFiles(selectedPaths());
    Q_EMIT selectedPathsChanged();
}

void ManualFileTable::restoreColumns() {
    applyVisibleColumns(m_viewModel.restoredVisibleColumns(m_side));
}

// Only membership in the list counts here; the order of the list does not move any section.
void ManualFileTable::applyVisibleColumns(const std::vector<Column>& visible) {
    for (int section = 0; section < m_model.columnCount(); ++section) {
        const Column column = m_model.columnAt(section);
        const bool shown = std::find(visible.begin(), visible.end(), column) != visible.end();
        m_header->setSectionHidden(section, !shown);
    }
}

// Walks the header from left to right as the user sees it, so the identifiers are stored in visual
// order without the hidden ones.
void ManualFileTable::storeVisibleColumns() {
    QStringList identifiers;
    for (int visual = 0; visual < m_header->count(); ++visual) {
        const int section = m_header->logicalIndex(visual);
        if (!m_header->isSectionHidden(section))
            identifiers.append(manualTable::identifier(m_model.columnAt(section)));
    }
    m_viewModel.storeVisibleColumns(m_side, identifiers);
}

void ManualFileTable::toggleColumn(Column column) {
    const int section = m_model.sectionOf(column);
    if (section < 0)
        return;
    const bool hidden = m_header->isSectionHidden(section);
    // The last visible column cannot be hidden, as that would leave no header to bring the others
    // back from: with five sections and four hidden, 5 - 4 = 1 stops here. Showing a column is not
    // limited.
    if (!hidden && m_header->count() - m_header->hiddenSectionCount() <= 1)
        return;
    m_header->setSectionHidden(section, !hidden);
    storeVisibleColumns();
}

void ManualFileTable::showAllColumns() {
    for (int section = 0; section < m_header->count(); ++section)
        m_header->setSectionHidden(section, false);
    storeVisibleColumns();
}

void ManualFileTable::followSortIndicator(int section, Qt::SortOrder order) {
    if (m_model.columnAt(section) == Column::protection) {
        // The lock column has no order of its own: the sort stays as it was.
        QSignalBlocker quiet(m_header);
        m_header->setSortIndicator(m_sortSection, m_sortOrder);
        return;
    }
    // Remembered so that a later click on the lock column can return to this sort.
    m_sortSection = section;
    m_sortOrder = order;
    if (!m_restoringSort)
        m_viewModel.storeSort(m_side, manualTable::identifier(m_model.columnAt(section)),
                              order == Qt::AscendingOrder);
}

void ManualFileTable::openFirstSelectedFolder() {
    if (isBusy() || !selectionModel())
        return;
    int lowest = -1;
    // selectedRows promises no order, so the topmost row is searched for, leaving out the parent
    // row: with rows 5, 0 and 3 selected it is 3. If that row is a file nothing opens, even when a
    // folder is selected further down.
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        if (index.row() >= 1 && (lowest < 0 || index.row() < lowest))
            lowest = index.row();
    }
    // With no such row this asks for row -1, so entryAt must answer a row out of range with null.
    const FileSnapshot* entry = m_model.entryAt(lowest);
    if (entry && entry->kind == SnapshotKind::directory)
        m_viewModel.openDirectory(entry->relativePath, m_side);
}

void ManualFileTable::openParentFolder() {
    // At the profile's root the parent is the root itself, which lists anew: the row answers,
    // though its button (and its menu's entry) stays disabled there.
    if (isBusy())
        return;
    m_viewModel.openParent(m_side);
}

void ManualFileTable::transferSelection() {
    if (isBusy())
        return;
    // An empty selection is passed on too, whereas deleteSelection stops it before the view model.
    m_viewModel.transfer(selectedPaths(), m_side);
}

void ManualFileTable::deleteSelection() {
    if (isBusy())
        return;
    const QStringList paths = selectedPaths();
    if (!paths.isEmpty())
        m_viewModel.remove(paths, m_side);
}

// A new name can apply to a single entry, so several selected rows do nothing. The table just asks
// through the signal; it does not rename by itself.
void ManualFileTable::renameSelection() {
    const QStringList paths = selectedPaths();
    if (!isBusy() && paths.size() == 1)
        Q_EMIT renameRequested(paths.first());
}

// Shared by the double click and the folder button. Folders open in this pane, and other entries
// go to the view model, which decides what activating them does.
void ManualFileTable::activateRow(int row) {
    if (isBusy())
        return;
    if (row == 0) {
        openParentFolder();
        return;
    }
    const FileSnapshot* entry = m_model.entryAt(row);
    if (!entry)
        return;
    if (entry->kind == SnapshotKind::directory)
        m_viewModel.openDirectory(entry->relativePath, m_side);
    else
        m_viewModel.activateItem(*entry, m_side);
}

void ManualFileTable::keyPressEvent(QKeyEvent* event) {
    // Qt reports the Command key as ControlModifier on macOS; elsewhere this is Ctrl.
    const bool command = event->modifiers().testFlag(Qt::ControlModifier);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        openFirstSelectedFolder();
        event->accept();
        return;
    case Qt::Key_Down:
        if (command) {
            openFirstSelectedFolder();
            event->accept();
            return;
        }
        // Without the modifier the arrow falls through to the base class, which moves the current
        // row.
        break;
    case Qt::Key_Up:
        if (command) {
            // Going up is the model's to refuse, even while the pane is busy.
            m_viewModel.openParent(m_side);
            event->accept();
            return;
        }
        break;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        // Only with Command: a plain key never asks to delete.
        if (command)
            deleteSelection();
        // Accepted even when nothing was asked, so the plain key goes no further.
        event->accept();
        return;
    case Qt::Key_F10:
        if (event->modifiers().testFlag(Qt::ShiftModifier)) {
            const int row = currentIndex().isValid() ? currentIndex().row() : -1;
            // The menu opens over the current row, or in the middle of the viewport when there is
            // no current row or its rectangle is not valid.
            const QRect place = row >= 0 ? visualRect(m_model.index(row, 0)) : QRect();
            openMenuAt(row, viewport()->mapToGlobal(place.isValid() ? place.center()
                                                                    : viewport()->rect().center()));
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QTableView::keyPressEvent(event);
}

// Locks and folder buttons are handled before the base class sees the press, because the base
// class would change the selection.
void ManualFileTable::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) {
        const Column column = m_model.columnAt(index.column());
        if (column == Column::protection) {
            // A click on a lock toggles it and leaves the selection as it is.
            if (event->button() == Qt::LeftButton && index.row() >= 1 &&
                m_model.data(index, ManualFileTableModel::LockEnabledRole).toBool()) {
                if (const FileSnapshot* entry = m_model.entryAt(index.row()))
                    m_viewModel.toggleRemoteProtection(*entry);
            }
            // Every press in a lock cell ends here, also with another button or on a disabled
            // lock, so none of them selects the row.
            event->accept();
            return;
        }
        // The rectangle is the one the delegate painted the button in, so what is drawn and what
        // answers stay the same. A press on a disabled button is swallowed as well and does not
        // select.
        if (column == Column::name && event->button() == Qt::LeftButton &&
            m_model.data(index, ManualFileTableModel::KindRole).toInt() ==
                int(SnapshotKind::directory) &&
            ManualFileDelegate::folderButtonRect(visualRect(index))
                .contains(event->position().toPoint())) {
            if (m_model.data(index, ManualFileTableModel::OpenFolderEnabledRole).toBool())
                activateRow(index.row());
            event->accept();
            return;
        }
    }
    QTableView::mousePressEvent(event);
}

// The base class is not called, so a double click has no effect beyond activateRow. Lock cells are
// left out because their presses already toggle.
void ManualFileTable::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    event->accept();
    if (!index.isValid() || event->button() != Qt::LeftButton ||
        m_model.columnAt(index.column()) == Column::protection)
        return;
    activateRow(index.row());
}

// A menu asked for by key belongs to the current row, wherever the pointer is; one asked for by
// mouse belongs to the row under it. The row is -1 over empty space, which openMenuAt takes as the
// pane itself.
void ManualFileTable::contextMenuEvent(QContextMenuEvent* event) {
    int row = -1;
    QPoint at = event->globalPos();
    if (event->reason() == QContextMenuEvent::Keyboard) {
        row = currentIndex().isValid() ? currentIndex().row() : -1;
        if (row >= 0)
            at = viewport()->mapToGlobal(visualRect(m_model.index(row, 0)).center());
    } else {
        const QModelIndex index = indexAt(viewport()->mapFromGlobal(event->globalPos()));
        row = index.isValid() ? index.row() : -1;
    }
    openMenuAt(row, at);
    event->accept();
}

void ManualFileTable::openMenuAt(int row, const QPoint& globalPosition) {
    // The menu acts on what the user pointed at: the parent row stands alone, a row outside
    // the selection becomes the selection, a row inside it keeps it.
    if (row == 0) {
        clearSelection();
    } else if (row > 0 && !selectionModel()->isRowSelected(row, {})) {
        // The selection is settled before rowMenu is asked for the menu. A row of -1 passes both
        // branches and leaves the selection untouched.
        selectionModel()->select(m_model.index(row, 0),
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // Moved without the view's own selection command, which reads the modifiers held
        // (Ctrl would toggle the row out again).
        selectionModel()->setCurrentIndex(
            m_model.index(row, currentIndex().isValid() ? currentIndex().column() : 0),
            QItemSelectionModel::NoUpdate);
    }
    if (QMenu* menu = rowMenu(row))
        menu->popup(globalPosition);
}

bool ManualFileTable::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // Names and notes come from folders and servers: shown as they are, never as markup.
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        const QString tip = index.isValid() ? index.data(Qt::ToolTipRole).toString() : QString();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), plainToolTip(tip), viewport(), visualRect(index));
        // Handled here in full: the base class would show the text by its own means, without
        // plainToolTip. Passing the cell's rectangle makes the tip vanish once the pointer leaves
        // the cell.
        return true;
    }
    return QTableView::viewportEvent(event);
}

// Drawn after the rows so the frame lies on top of them. An unset target means no frame; a value
// below 1 means the whole pane.
void ManualFileTable::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    if (!m_dropTarget)
        return;
    // Where a drop goes: the folder row pointed at, else the whole pane's folder.
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(designColor(DesignColor::brandBlue, palette()), 2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A pen 2 wide reaches 1 pixel to either side of its line, so the frame is drawn 1 pixel
    // inside the edge to stay whole.
    QRect target = viewport()->rect().adjusted(1, 1, -1, -1);
    if (*m_dropTarget >= 1) {
        // The first cell only lends its top and height, and the frame spans the full viewport:
        // with a width of 400 and a row of 31 it is 398 by 29.
        const QRect row = visualRect(m_model.index(*m_dropTarget, 0));
        target = QRect(1, row.top() + 1, viewport()->width() - 2, row.height() - 2);
    }
    painter.drawRoundedRect(QRectF(target), 4, 4);
}

} // namespace vistrel
