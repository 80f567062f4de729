/*
 * Lays out the queue card and keeps it in step with the view model and its row model. A state
 * change goes through follow, which refreshes the look, buttons, counters, header and list height
 * in that order, while tally and row signals refresh just the parts they touch. Drags, keys and
 * screen readers write a wished height into m_chosen; followHeight then shows what the minimum and
 * the rows allow, without writing back to m_chosen. Row heights come from the delegate, so its
 * look must be set before anything is measured.
 */
#include "ui/manual/ManualQueuePanel.h"

#include "app/viewmodels/ManualQueueViewModel.h"
#include "model/MessageFormat.h"
#include "ui/design/AppFont.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/DividerLine.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/ManualGlyphButtons.h"
#include "ui/design/PlainToolTip.h"
#include "ui/design/Symbol.h"
#include "ui/design/WidgetLook.h"
#include "ui/manual/ManualGrip.h"
#include "ui/manual/ManualQueueDelegate.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace vistrel {

namespace {

constexpr int rowGap = 12;

// The order is shared by counterLooks, m_counters, the values in followCounts and the cases of
// counterKey. A counter moved in one of them must move in the others, or a figure gets another's
// colour or label.
enum CounterIndex { toTransfer, toDelete, sent, deleted, skipped, failed };

// The name becomes the object name of the counter's box; the colour goes to the figure, not to its
// label.
struct CounterLook {
    const char* name;
    DesignColor colour;
};

// By state, as the rows: what waits is blue, what is done green, whatever the action.
constexpr std::array<CounterLook, 6> counterLooks{{
    {"toTransfer", DesignColor::systemBlue},
    {"toDelete", DesignColor::systemBlue},
    {"sent", DesignColor::systemGreen},
    {"deleted", DesignColor::systemGreen},
    {"skipped", DesignColor::secondaryLabel},
    {"failed", DesignColor::systemRed},
}};

// A counter's figure, held at the size its text needs: a new count of the same width repaints
// the figure alone. A label free to resize asks the whole screen to lay out again at each
// change, and during a run the counts change with every file.
class CountLabel final : public QLabel {
public:
    CountLabel() {
        setObjectName(QStringLiteral("count"));
        setTextFormat(Qt::PlainText);
    }
    // Whether the figure's size changed with it. Where the font's digits share one width, a
    // count that keeps its digits and separators where they were keeps its size, unmeasured.
    bool setCount(const QString& text) {
        const QString before = this->text();
        if (text == before)
            return false;
        // The text is set before fit runs, since fit measures the label's current text. With
        // digits of one width, 128 to 129 skips the measuring, while 99 to 100 is measured.
        setText(text);
        return !(m_digitsAlike && sameShape(before, text)) && fit();
    }

protected:
    void changeEvent(QEvent* event) override {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
            // Each digit is compared with the width of 0, and one that differs is enough to have
            // later counts measured. The figure is then fitted even though its text is the same,
            // because its size follows the font.
            const QFontMetricsF metrics(font());
            m_digitsAlike = true;
            for (char16_t digit = u'1'; digit <= u'9'; ++digit)
                m_digitsAlike &= metrics.horizontalAdvance(QChar(digit)) ==
                                 metrics.horizontalAdvance(QChar(u'0'));
            fit();
        }
    }

private:
    // Position by position, characters must be equal or both be digits: "1 999" and "2 000" match,
    // while "999" and "1 000" already differ in length.
    static bool sameShape(const QString& a, const QString& b) {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i)
            if (a[i] != b[i] && !(a[i].isDigit() && b[i].isDigit()))
                return false;
        return true;
    }
    bool fit() {
        // Minimum and maximum both equal to the hint mean an earlier call fixed this size, so
        // nothing is set and no new layout is asked for.
        const QSize wanted = sizeHint();
        if (minimumSize() == wanted && maximumSize() == wanted)
            return false;
        setFixedSize(wanted);
        return true;
    }

    // Until the font is known, every count is measured.
    bool m_digitsAlike = false;
};

// Gives the French text that retranslate looks up in the current language. The default case serves
// failed, the last index.
QString counterKey(int index) {
    switch (index) {
    case toTransfer:
        return Fr::text("À transférer");
    case toDelete:
        return Fr::text("À supprimer");
    case sent:
        return Fr::text("Envoyés");
    case deleted:
        return Fr::text("Supprimés");
    case skipped:
        return Fr::text("Ignorés");
    default:
        return Fr::text("Échecs");
    }
}

} // namespace

// The widgets are created without a parent and get one when their layouts join the card. Texts and
// label colours are left to retranslate, and what depends on the state to follow, both called at
// the end.
ManualQueuePanel::ManualQueuePanel(ManualQueueViewModel& viewModel, QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_delegate(new ManualQueueDelegate(viewModel.rows(), this))
    , m_title(makePlainLabel(QStringLiteral("title"), nullptr))
    , m_counts(new QWidget)
    , m_clear(new QToolButton)
    , m_stop(new ManualActionButton(ManualGlyph::stop, DesignColor::systemRed,
                                    Fr::text("Arrêter l’opération"), true))
    , m_list(new QListView)
    , m_empty(makePlainLabel(QStringLiteral("empty"), nullptr))
    , m_grip(new ManualQueueGrip) {
    setObjectName(QStringLiteral("transferQueue"));
    auto* card = new QVBoxLayout(this);
    card->setContentsMargins(14, 14, 14, 14);
    card->setSpacing(8);

    setAppFont(m_title, AppFont::fixed(15, QFont::DemiBold));
    auto* counts = new QHBoxLayout(m_counts);
    counts->setContentsMargins(0, 0, 0, 0);
    counts->setSpacing(12);
    for (std::size_t i = 0; i < m_counters.size(); ++i) {
        Counter& counter = m_counters[i];
        counter.box = new QWidget;
        counter.box->setObjectName(QString::fromLatin1(counterLooks[i].name));
        auto* pair = new QHBoxLayout(counter.box);
        pair->setContentsMargins(0, 0, 0, 0);
        pair->setSpacing(5);
        counter.number = new CountLabel;
        setAppFont(counter.number, AppFont::subheadline()
                                       .weighted(QFont::Bold)
                                       .withDesign(FontDesign::rounded)
                                       .withMonospacedDigits());
        counter.label = makePlainLabel(QStringLiteral("label"), nullptr);
        setAppFont(counter.label, AppFont::caption());
        pair->addWidget(counter.number);
        pair->addWidget(counter.label);
        counts->addWidget(counter.box);
    }
    m_clear->setObjectName(QStringLiteral("clear"));
    m_clear->setAutoRaise(true);
    m_clear->setFixedSize(32, 32);
    m_clear->setIconSize(QSize(18, 18));
    m_stop->setObjectName(QStringLiteral("stop"));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addWidget(m_clear);
    buttons->addWidget(m_stop);

    m_headerColumn = new QVBoxLayout;
    m_headerColumn->setSpacing(10);
    m_firstLine = new QHBoxLayout;
    m_firstLine->setSpacing(16);
    m_firstLine->addWidget(m_title);
    m_firstLine->addStretch(1);
    m_firstLine->addWidget(m_counts);
    m_firstLine->addLayout(buttons);
    m_headerColumn->addLayout(m_firstLine);
    card->addLayout(m_headerColumn);
    card->addWidget(new DividerLine);

    m_list->setObjectName(QStringLiteral("rows"));
    m_list->setModel(&viewModel.rows());
    m_list->setItemDelegate(m_delegate);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    // Editing starts only from the click handler below, which first checks that the row has a
    // message to open.
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With the bar always there, the viewport keeps its width whether or not the rows overflow.
    // Rows are measured at that width, so a bar that came and went could change the very heights
    // that decide whether it is needed.
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setSpacing(rowGap / 2);
    m_list->setResizeMode(QListView::Adjust);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setAutoFillBackground(false);
    card->addWidget(m_list);
    setAppFont(m_empty, AppFont::caption());
    m_empty->setAlignment(Qt::AlignCenter);
    card->addWidget(m_empty);
    card->addWidget(m_grip, 0, Qt::AlignHCenter);

    connect(m_list, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (m_viewModel.rows().rowAt(index.row()).message)
            m_list->edit(index);
    });
    connect(m_clear, &QToolButton::clicked, &viewModel, &ManualQueueViewModel::clearFinishedRows);
    connect(m_stop, &QAbstractButton::clicked, &viewModel, &ManualQueueViewModel::stop);
    connect(&viewModel, &ViewModel::changed, this, &ManualQueuePanel::follow);
    connect(&viewModel.rows(), &ManualQueueModel::tallyChanged, this,
            &ManualQueuePanel::followCounts);
    const ManualQueueModel* rows = &viewModel.rows();
    // The counters are not refreshed here: tallyChanged brings their changes separately.
    connect(rows, &ManualQueueModel::rowsUpdated, this, [this] {
        followUniformRows();
        followHeight();
    });
    connect(m_grip, &ManualQueueGrip::dragged, this, [this](double translation) {
        // The translation is added to the height at the start of the drag, not to the height now
        // shown. From 200, translations of 10 and then 25 aim at 210 and 225; adding to the
        // current height would reach 235.
        if (!m_dragStart)
            m_dragStart = shownListHeight();
        const double minimum = minimumListHeight();
        m_chosen = manualQueue::draggedHeight(*m_dragStart, translation, minimum,
                                              contentHeight(*m_dragStart + translation));
        followHeight();
    });
    // Forgetting the start makes the next drag begin from the height shown at that time. The
    // chosen height stays.
    connect(m_grip, &ManualQueueGrip::dragEnded, this, [this] { m_dragStart.reset(); });
    connect(m_grip, &ManualQueueGrip::stepped, this,
            [this](int direction) { stepHeight(direction, gripStep()); });
    connect(m_grip, &ManualQueueGrip::paged, this, [this](int direction) {
        stepHeight(direction, manualQueue::pageStep(textSizeScale(environmentTextSize(this))));
    });
    connect(m_grip, &ManualQueueGrip::toLimit, this, [this](int direction) {
        // The highest sums every row, once, for this key only.
        m_chosen = direction > 0 ? contentHeight(std::numeric_limits<double>::infinity())
                                 : minimumListHeight();
        followHeight();
    });
    connect(m_grip, &ManualQueueGrip::valueRequested, this, [this](double height) {
        m_chosen = manualQueue::shownHeight(height, minimumListHeight(), contentHeight(height));
        followHeight();
    });
    // The full sum can be lower than the minimum, as with an empty queue, which sums to 0. The
    // upper bound is then raised to the minimum, so the range never ends below its start.
    m_grip->setRange([this] {
        const double minimum = minimumListHeight();
        return ManualQueueGrip::Range{
            shownListHeight(), minimum,
            std::max(minimum, contentHeight(std::numeric_limits<double>::infinity())), gripStep()};
    });
    // The order leaves the header measured last with its texts in place: follow runs while the
    // labels are still empty, and retranslate measures again once they are filled.
    follow();
    retranslate();
}

double ManualQueuePanel::gripStep() const {
    return manualQueue::rowFloor(textSizeScale(environmentTextSize(this)));
}

// Steps from the height shown, not from the chosen one. If 400 was chosen but the rows fill only
// 156, a step down starts at 156 and is seen at once.
void ManualQueuePanel::stepHeight(int direction, double step) {
    const double shown = shownListHeight();
    m_chosen = manualQueue::adjustedHeight(shown, direction, step, minimumListHeight(),
                                           contentHeight(shown + step));
    followHeight();
}

// Asks the delegate directly at the viewport's present width, without waiting for the list to lay
// the row out. The result is good only for that width and the delegate's current look.
int ManualQueuePanel::rowHeight(int row) const {
    QStyleOptionViewItem option;
    option.initFrom(m_list);
    option.rect = QRect(0, 0, m_list->viewport()->width(), 0);
    return m_delegate->sizeHint(option, m_viewModel.rows().index(row)).height();
}

// Measures at most the first two rows, so its cost does not grow with the queue. With one row or
// none, the helper gets a shorter list of heights.
double ManualQueuePanel::minimumListHeight() const {
    std::vector<double> heights;
    for (int row = 0; row < std::min(m_viewModel.rows().rowCount(), 2); ++row)
        heights.push_back(rowHeight(row));
    return manualQueue::transferQueueMinimumHeight(heights,
                                                   textSizeScale(m_viewModel.state().textSize));
}

// A result at or below the limit is the full height; one above it only proves that the rows go
// further. With rows of 64 and a limit of 150 the sum goes 64, 140, 216 and stops there, leaving a
// fourth row unmeasured. A negative limit, which a long upward drag can ask for, gives 0 at once.
double ManualQueuePanel::contentHeight(double limit) const {
    double height = 0;
    const int rows = m_viewModel.rows().rowCount();
    for (int row = 0; row < rows && height <= limit; ++row)
        height += rowHeight(row) + (row > 0 ? rowGap : 0);
    return height;
}

// The limit is at least the minimum, so the sum reaches far enough to compare with both heights
// even while m_chosen is still 0.
double ManualQueuePanel::shownListHeight() const {
    const double minimum = minimumListHeight();
    return manualQueue::shownHeight(m_chosen, minimum, contentHeight(std::max(m_chosen, minimum)));
}

void ManualQueuePanel::follow() {
    const ManualQueueViewModel::State& state = m_viewModel.state();
    m_delegate->setLook(state.isLocalTarget, state.folderColor, state.textSize);
    m_clear->setEnabled(!state.isBusy && state.hasFinishedRows);
    m_stop->setVisible(state.isBusy);
    followCounts();
    // Called even when no counter changed size, because showing or hiding the stop button changes
    // the width the header needs.
    followHeader();
    followUniformRows();
    followHeight();
    // The look can change without any change in the model, so the rows are repainted explicitly.
    m_list->viewport()->update();
}

void ManualQueuePanel::followCounts() {
    const manualQueue::Tally& tally = m_viewModel.rows().tally();
    const std::array<std::pair<int, bool>, 6> values{{
        {tally.toTransfer, true},
        {tally.toDelete, tally.showsToDelete()},
        {tally.sent, true},
        {tally.deleted, tally.showsDeleted()},
        {tally.skipped, tally.showsSkipped()},
        {tally.failed, true},
    }};
    const QString format = environmentText(this, QStringLiteral("%lld"));
    bool resized = false;
    for (std::size_t i = 0; i < m_counters.size(); ++i) {
        Counter& counter = m_counters[i];
        // The cast holds because the constructor makes each number a CountLabel. The |= still runs
        // setCount once resized is true, so no counter misses its new figure.
        resized |= static_cast<CountLabel*>(counter.number)
                       ->setCount(formatCount(format, values[i].first));
        // Visibility is asked relative to the panel. While the panel itself is hidden, isVisible
        // would be false for all boxes, and each update would count as a change of size.
        if (counter.box->isVisibleTo(this) != values[i].second) {
            counter.box->setVisible(values[i].second);
            resized = true;
        }
    }
    // The header's form changes only with the counters' width.
    if (resized)
        followHeader();
}

void ManualQueuePanel::followUniformRows() {
    // While every row stands at the common height the list takes one row's size for all, so
    // the layout that follows each move does not ask every row again. A row that leaves the
    // common height lays the list out again at once: a change of size alone would not.
    const bool uniform = m_viewModel.rows().hasUniformRows();
    if (uniform == m_list->uniformItemSizes())
        return;
    m_list->setUniformItemSizes(uniform);
    m_list->doItemsLayout();
}

// The list and the empty text take the same height and exactly one of them is visible, so swapping
// them leaves the card's height alone. Readers are told only of a changed height; m_announced
// starts at -1, so a first height of 0 is announced too.
void ManualQueuePanel::followHeight() {
    const bool empty = m_viewModel.rows().rowCount() == 0;
    const double shown = shownListHeight();
    const int height = int(std::lround(shown));
    m_list->setVisible(!empty);
    m_empty->setVisible(empty);
    m_list->setFixedHeight(height);
    m_empty->setFixedHeight(height);
    if (shown != m_announced) {
        m_announced = shown;
        m_grip->announceValue(shown);
    }
}

// The 28 is the card's left and right margins, the 16s are the first line's spacing, and 32 is the
// clear button. With a title of 100, counters of 300 and a stop button of 40, the line needs 520,
// so the wide form starts at a panel width of 548. With the stop button hidden, 496 is enough.
void ManualQueuePanel::followHeader() {
    // The wide form while title, counters and buttons fit one line; else two lines.
    const int wanted = m_title->sizeHint().width() + 16 + 4 + m_counts->sizeHint().width() + 16 +
                       32 + (m_stop->isVisibleTo(this) ? 12 + m_stop->sizeHint().width() : 0);
    const bool narrow = width() - 28 < wanted;
    // Most calls come with the form unchanged, as during a resize, and then no widget is moved.
    if (narrow == m_narrow)
        return;
    m_narrow = narrow;
    if (narrow) {
        m_firstLine->removeWidget(m_counts);
        m_headerColumn->addWidget(m_counts, 0, Qt::AlignHCenter);
    } else {
        m_headerColumn->removeWidget(m_counts);
        // Index 2 puts the counters back after the title and the stretch and before the buttons,
        // as the constructor placed them.
        m_firstLine->insertWidget(2, m_counts);
    }
}

// Also reapplies the colours and redraws the icon, which are taken from the palette at the time of
// the call. The header is measured explicitly at the end: new label texts change its width even
// when no figure changes size, and followCounts would then skip it.
void ManualQueuePanel::retranslate() {
    m_title->setText(environmentText(this, Fr::text("Transferts")));
    for (std::size_t i = 0; i < m_counters.size(); ++i) {
        setTextColour(m_counters[i].number, counterLooks[i].colour);
        setTextColour(m_counters[i].label, DesignColor::secondaryLabel);
        m_counters[i].label->setText(environmentText(this, counterKey(int(i))));
    }
    const QString clear = environmentText(this, Fr::text("Vider la liste des transferts terminés"));
    m_clear->setToolTip(plainToolTip(clear));
    m_clear->setAccessibleName(clear);
    m_clear->setIcon(symbolIcon(Symbol::eraser, designColor(DesignColor::brandBlue, palette())));
    setTextColour(m_empty, DesignColor::secondaryLabel);
    m_empty->setText(environmentText(this, Fr::text("Aucun transfert pour le moment")));
    followCounts();
    followHeader();
}

void ManualQueuePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor background = palette().color(QPalette::Window);
    background.setAlphaF(0.92);
    painter.setBrush(background);
    painter.setPen(QPen(designColor(DesignColor::quaternaryLabel, palette()), 1));
    // The half-point inset centres the border's 1-wide pen inside the edge: at a width of 300 it
    // runs from 0.5 to 299.5, so the stroke covers 0 to 1 and 299 to 300 and is not cut off.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
}

// A new width can change both the header's form and where messages wrap, hence the rows' heights.
void ManualQueuePanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    followHeader();
    followHeight();
}

void ManualQueuePanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::PaletteChange)
        retranslate();
    if (event->type() == QEvent::FontChange)
        followHeight();
    QWidget::changeEvent(event);
}

} // namespace vistrel
