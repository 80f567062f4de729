/*
 * Keeps a list exactly as tall as its rows, and puts a proxy between the page's model and the view
 * so that screen readers and tooltips get worded text. Model signals reach the view through that
 * proxy and queue one fit per turn of the event loop, while a resize, a font change or a locale
 * change fits at once. Both ways end in `fitRows`, which stores the height that the size hints
 * then answer with. Keys act on the current index, and a toggle is written through the proxy to
 * the page.
 */
#include "ui/deployment/PlanListView.h"

#include "app/viewmodels/PlanListRoles.h"
#include "ui/deployment/PlanRowTexts.h"
#include "ui/design/DesignColor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

namespace vistrel {

RowReadingModel::RowReadingModel(Reading reading, QObject* parent)
    : QIdentityProxyModel(parent)
    , m_reading(std::move(reading)) {}

QVariant RowReadingModel::data(const QModelIndex& index, int role) const {
    // The index is mapped back first, so a reading gets an index of the page's own model. With no
    // reading set, the role falls through to what the page answers.
    if (role == Qt::AccessibleTextRole && m_reading)
        return m_reading(mapToSource(index));
    if (role == Qt::ToolTipRole) {
        const QVariant tip = QIdentityProxyModel::data(index, role);
        // An invalid tip is passed on untouched: wrapped, it would become "<p></p>", which is no
        // longer an empty tooltip.
        if (tip.isValid())
            return pathToolTip(tip.toString());
        return tip;
    }
    return QIdentityProxyModel::data(index, role);
}

PlanListView::PlanListView(QWidget* parent)
    : QListView(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Without selection the view still has a current index, and that index is what the keys below
    // act on.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(false);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PlanListView::setPage(QAbstractItemModel* page, RowReadingModel::Reading reading) {
    m_page = page;
    // The proxy is a child of the view; the page keeps the owner it had.
    m_reading = new RowReadingModel(std::move(reading), this);
    m_reading->setSourceModel(page);
    setModel(m_reading);
    // A row's height follows its data (a failure's message), so the rows are laid out again.
    connect(m_reading, &QAbstractItemModel::rowsInserted, this, &PlanListView::scheduleFit);
    connect(m_reading, &QAbstractItemModel::rowsRemoved, this, &PlanListView::scheduleFit);
    connect(m_reading, &QAbstractItemModel::rowsMoved, this, &PlanListView::scheduleFit);
    connect(m_reading, &QAbstractItemModel::dataChanged, this, &PlanListView::scheduleFit);
    connect(m_reading, &QAbstractItemModel::modelReset, this, &PlanListView::scheduleFit);
    connect(m_reading, &QAbstractItemModel::layoutChanged, this, &PlanListView::scheduleFit);
    fitRows();
}

int PlanListView::rowsHeight() const {
    if (model() == nullptr)
        return 0;
    int height = 0;
    for (int row = 0; row < model()->rowCount(); ++row)
        height += sizeHintForRow(row);
    return height;
}

void PlanListView::scheduleFit() {
    if (m_fitScheduled)
        return;
    m_fitScheduled = true;
    // Queued, so forty changed rows in one turn cost one layout. The flag is cleared before the
    // work, so a change that arrives during the fit can queue another.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_fitScheduled = false;
            scheduleDelayedItemsLayout();
            fitRows();
        },
        Qt::QueuedConnection);
}

void PlanListView::fitRows() {
    const int height = rowsHeight();
    // Setting the height can bring a resize event, which calls this method again. The equal height
    // ends that round, so `m_height` has to be stored before `setFixedHeight`.
    if (height == m_height)
        return;
    m_height = height;
    setFixedHeight(height);
    updateGeometry();
}

QSize PlanListView::sizeHint() const {
    return {QListView::sizeHint().width(), m_height};
}

QSize PlanListView::minimumSizeHint() const {
    // Zero width lets the card narrow the list freely, but its height cannot be squeezed below the
    // rows.
    return {0, m_height};
}

void PlanListView::paintEvent(QPaintEvent* event) {
    {
        // This painter must end before the base class opens its own on the same viewport, hence
        // the inner scope.
        QPainter painter(viewport());
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(viewport()->rect()), 11, 11);
        painter.fillPath(
            shape, withOpacity(designColor(DesignColor::quaternaryLabel, palette()), 0.15 * 4));
    }
    QListView::paintEvent(event);
}

void PlanListView::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    // Wrapped lines take another height at another width.
    fitRows();
}

void PlanListView::changeEvent(QEvent* event) {
    QListView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LocaleChange) {
        scheduleDelayedItemsLayout();
        fitRows();
    }
}

void PlanListView::focusInEvent(QFocusEvent* event) {
    QListView::focusInEvent(event);
    // The first row is current once the list has the focus, so Space acts at once.
    if (!currentIndex().isValid() && model() != nullptr && model()->rowCount() > 0)
        setCurrentIndex(model()->index(0, 0));
}

void PlanListView::keyPressEvent(QKeyEvent* event) {
    // Rows are painted, so their texts cannot be selected: the copy key takes the current
    // row's path, and a failure's message under it.
    if (event->matches(QKeySequence::Copy)) {
        const QModelIndex current = currentIndex();
        if (current.isValid()) {
            QString text = current.data(RelativePathRole).toString();
            const QVariant message = current.data(MessageRole);
            if (message.isValid())
                text += QLatin1Char('\n') + message.toString();
            QGuiApplication::clipboard()->setText(text);
        }
        // Accepted even when no row is current, so the key does not travel on to a parent widget.
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Select) &&
        event->modifiers() == Qt::NoModifier) {
        const QModelIndex current = currentIndex();
        if (current.isValid() && (current.flags() & Qt::ItemIsUserCheckable)) {
            // Whatever is not fully checked, a partial state included, becomes checked.
            const bool checked = current.data(Qt::CheckStateRole).toInt() == Qt::Checked;
            model()->setData(current, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        }
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

} // namespace vistrel
