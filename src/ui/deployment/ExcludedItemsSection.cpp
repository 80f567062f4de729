/*
 * Shows the plan's excluded items as a paged list under a title with their count and a switch that
 * reveals them. Clicks on the switch and the page bar go to the plan's view model, and refresh()
 * copies its state back into the widgets. The section does not listen to the view model itself, so
 * its owner has to call refresh() after a change. The delegate paints each row from the item's
 * text and its optional exclusion group.
 */
#include "ui/deployment/ExcludedItemsSection.h"

#include "app/viewmodels/DeploymentPlanViewModel.h"
#include "app/viewmodels/PlanListRoles.h"
#include "ui/deployment/PlanListView.h"
#include "ui/deployment/RowPainting.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/ListPageBar.h"
#include "ui/design/Switch.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace vistrel {

namespace {

constexpr int verticalPadding = 9;
constexpr int leadWidth = 16;

} // namespace

ExcludedItemDelegate::ExcludedItemDelegate(QAbstractItemView* list)
    : ListRowDelegate(list, Dividers::betweenRows) {}

// The tallest of the path text, the symbol's box and the tag decides the height, so larger fonts
// never clip. With a path line of 20 and a tag of 18, the row is 20 + 2 * 9 = 38; it cannot be
// less than 16 + 18 = 34.
int ExcludedItemDelegate::rowHeight(const QModelIndex&) const {
    const RowFonts fonts = RowFonts::of(list());
    const int line = std::max({QFontMetrics(fonts.path).height(), leadWidth,
                               rowPainting::tagHeight(fonts.captionBold, 4)});
    return line + 2 * verticalPadding;
}

// Works inwards from both ends: x moves right past the symbol and the tag, right moves left past
// the group, and the path gets what remains between them.
void ExcludedItemDelegate::paintRow(QPainter& painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    using namespace rowPainting;
    const QPalette& palette = option.palette;
    const RowFonts fonts = RowFonts::of(list());
    const QRect row = option.rect;
    const QRect content =
        row.adjusted(horizontalPadding, verticalPadding, -horizontalPadding, -verticalPadding);
    const QColor secondary = color(DesignColor::secondaryLabel, palette);
    int x = content.left();
    drawSymbol(painter, Symbol::nosign, secondary,
               QRect(x, content.top(), leadWidth, content.height()), 14, list());
    x += leadWidth + spacing;
    drawTag(painter, QRect(x, content.top(), tagFrameWidth, content.height()),
            environmentText(list(), Fr::text("EXCLU")), fonts.captionBold, secondary,
            withOpacity(secondary, 0.11), 8, 4, 5);
    x += tagFrameWidth + spacing;

    // QRect::right() is the last pixel inside the rectangle, so one is added to get the edge: a
    // content of width 100 starting at 10 gives 109 + 1 = 110.
    int right = content.right() + 1;
    const QString group = index.data(ExclusionGroupRole).toString();
    if (!group.isEmpty()) {
        const QString text = environmentText(list(), group);
        // The group takes its natural width up to half of the free space, so a long one cannot
        // crowd out the path. With x at 100 and right at 500, a text of 260 is cut to 200 and one
        // of 80 keeps its 80. The inner maximum keeps the width from going negative in a very
        // narrow row.
        const int width = std::min(QFontMetrics(fonts.caption).horizontalAdvance(text),
                                   std::max(0, (right - x) / 2));
        right -= width;
        drawElided(painter, QRect(right, content.top(), width, content.height()), text,
                   fonts.caption, secondary, Qt::ElideRight);
        // Taken only when there is a group, so a row without one lets its path run to the edge.
        right -= spacing;
    }
    drawElided(painter, QRect(x, content.top(), std::max(right - x, 0), content.height()),
               index.data(Qt::DisplayRole).toString(), fonts.path, secondary);
}

ExcludedItemsSection::ExcludedItemsSection(DeploymentPlanViewModel& plan, QWidget* parent)
    : QWidget(parent)
    , m_plan(plan)
    , m_title(new QLabel)
    , m_switch(new Switch)
    , m_list(new PlanListView)
    , m_pageBar(new ListPageBar) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    auto* header = new QHBoxLayout;
    header->setSpacing(16);
    m_title->setTextFormat(Qt::PlainText);
    header->addWidget(m_title);
    header->addStretch(1);
    header->addSpacing(12);
    m_switch->setLabelHidden(true);
    header->addWidget(m_switch);
    layout->addLayout(header);
    m_list->setItemDelegate(new ExcludedItemDelegate(m_list));
    // A QString, not the string builder `+` makes: the builder would refer to the temporaries
    // of the lambda's own return, gone by the time it is read.
    m_list->setPage(plan.groupPage(ChangeGroup::excluded),
                    [this](const QModelIndex& index) -> QString {
                        return environmentText(this, Fr::text("EXCLU")) + QStringLiteral(", ") +
                               index.data(Qt::DisplayRole).toString();
                    });
    layout->addWidget(m_list);
    layout->addWidget(m_pageBar);
    // Only what the user does: the switch is set from the view model's state too.
    connect(m_switch, &Switch::clicked, this,
            [this](bool shown) { m_plan.setShowsExcludedItems(shown); });
    connect(m_pageBar, &ListPageBar::select, this,
            [this](int page) { m_plan.setGroupPage(ChangeGroup::excluded, page); });
    // Fills the texts, the switch and the page bar, which have no content until now.
    refresh();
}

void ExcludedItemsSection::refresh() {
    const DeploymentPlanViewModel::State& state = m_plan.state();
    const ListPageBounds& page = state.page(ChangeGroup::excluded);
    // The count is formatted in the widget's locale, so 1234 reads "1,234" in American English. It
    // is inserted after the translation, which must therefore keep the %1.
    m_title->setText(environmentText(this, Fr::text("Afficher les éléments exclus (%1)"))
                         .arg(locale().toString(page.totalCount)));
    const QString name = environmentText(this, Fr::text("Afficher les éléments exclus"));
    m_switch->setLabel(name);
    m_list->setAccessibleName(name);
    m_switch->setChecked(state.showsExcludedItems);
    m_list->setVisible(state.showsExcludedItems);
    m_pageBar->setPage(int(page.index), int(page.pageCount), int(page.firstRow), int(page.lastRow),
                       int(page.totalCount));
    // A single page leaves nothing to choose, so the bar needs at least two pages as well as a
    // visible list.
    m_pageBar->setVisible(state.showsExcludedItems && page.pageCount >= 2);
}

void ExcludedItemsSection::changeEvent(QEvent* event) {
    // The texts and the formatted count are fixed when refresh() runs, so a new locale has to
    // produce them again.
    if (event->type() == QEvent::LocaleChange)
        refresh();
    QWidget::changeEvent(event);
}

} // namespace vistrel
