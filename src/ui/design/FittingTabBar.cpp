/*
 * Builds the same tabs three times, one row per way of showing titles, and leaves it to a
 * FittingChoice to show the row that fits. Selection and marks are written to every row, so
 * whichever comes up is already right, and the rows are then measured again. A click only goes out
 * as a signal with the tab's index; the selection waits for setSelectedIndex. When the choice
 * swaps rows, keyboard focus moves along to the same tab.
 */
#include "ui/design/FittingTabBar.h"

#include "ui/design/DesignEnvironment.h"
#include "ui/design/FittingChoice.h"
#include "ui/design/UnderlineTab.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QHBoxLayout>

namespace vistrel {

namespace {

// Widest first, as FittingChoice takes the first that fits, and in the order of the enum's values:
// tab() finds a row by its Titles value, setSelectedIndex by its place in this list.
constexpr FittingTabBar::Titles rowOrder[] = {
    FittingTabBar::Titles::all, FittingTabBar::Titles::selected, FittingTabBar::Titles::none};

// Screen readers meet the tabs inside one named group, whichever row shows them.
QAccessibleInterface* tabBarAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("vistrel::FittingTabBar") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    // Null tells Qt to go on to its other factories.
    return nullptr;
}

bool showsTitle(FittingTabBar::Titles titles, bool selected) {
    return titles == FittingTabBar::Titles::all ||
           (titles == FittingTabBar::Titles::selected && selected);
}

} // namespace

FittingTabBar::FittingTabBar(QString groupLabel, std::vector<Tab> tabs, QWidget* parent)
    : QWidget(parent)
    , m_groupLabel(std::move(groupLabel))
    , m_tabs(std::move(tabs))
    , m_rows(new FittingChoice) {
    // A local static is initialised once, so the factory is installed with the first bar and not
    // again for later ones.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(tabBarAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setObjectName(QStringLiteral("tabBar"));
    // Its widths do not follow the text-size setting.
    setEnvironmentTextSize(this, AppTextSize::standard);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Created without a parent; the layout makes it a child of this bar, which then deletes it.
    layout->addWidget(m_rows);
    m_rows->setObjectName(QStringLiteral("tabRows"));
    for (const Titles titles : rowOrder) {
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("tabRow%1").arg(int(titles)));
        auto* tabs = new QHBoxLayout(row);
        tabs->setContentsMargins(0, 0, 0, 0);
        tabs->setSpacing(tabSpacing);
        std::vector<UnderlineTab*> made;
        for (int index = 0; index < count(); ++index) {
            auto* tab = new UnderlineTab(m_tabs[std::size_t(index)].title,
                                         m_tabs[std::size_t(index)].symbol);
            // Nothing is selected yet, so the row for the selected title starts with symbols alone
            // until setSelectedIndex.
            tab->setShowsTitle(showsTitle(titles, false));
            tabs->addWidget(tab, 0, Qt::AlignVCenter);
            connect(tab, &QAbstractButton::clicked, this,
                    [this, index] { Q_EMIT tabClicked(index); });
            made.push_back(tab);
        }
        m_rowTabs.push_back(std::move(made));
        m_rows->addCandidate(row);
    }
    // Read before connecting: the choices made while rows were being added send no one after the
    // focus.
    m_shownRow = m_rows->shownIndex();
    connect(m_rows, &FittingChoice::shownIndexChanged, this, [this](int) {
        // The signal carries only the new index, so the row being left is taken from m_shownRow
        // before it is overwritten.
        const int previous = m_shownRow;
        m_shownRow = m_rows->shownIndex();
        followShownRow(previous);
    });
    retranslate();
}

void FittingTabBar::setSelectedIndex(int index) {
    if (index == m_selected)
        return;
    // An index that matches no tab, such as the initial -1, leaves every tab unselected.
    m_selected = index;
    for (std::size_t row = 0; row < m_rowTabs.size(); ++row) {
        for (int tab = 0; tab < count(); ++tab) {
            UnderlineTab* shown = m_rowTabs[row][std::size_t(tab)];
            shown->setSelected(tab == index);
            shown->setShowsTitle(showsTitle(rowOrder[row], tab == index));
        }
    }
    // The selected title's width decides whether its row fits.
    m_rows->refit();
}

bool FittingTabBar::isMarked(int index) const {
    // The first row answers for all, because setMarked gives every row the same mark.
    return m_rowTabs.front()[std::size_t(index)]->isMarked();
}

void FittingTabBar::setMarked(int index, bool marked) {
    if (isMarked(index) == marked)
        return;
    for (const std::vector<UnderlineTab*>& row : m_rowTabs)
        row[std::size_t(index)]->setMarked(marked);
    m_rows->refit();
}

FittingTabBar::Titles FittingTabBar::shownTitles() const {
    // shownIndex is -1 while the choice has no candidates; that reads as the first row.
    return rowOrder[std::size_t(std::max(0, m_rows->shownIndex()))];
}

UnderlineTab* FittingTabBar::tab(int index) const {
    return tab(shownTitles(), index);
}

UnderlineTab* FittingTabBar::tab(Titles titles, int index) const {
    return m_rowTabs[std::size_t(titles)][std::size_t(index)];
}

void FittingTabBar::followShownRow(int previous) {
    if (previous < 0 || previous == m_shownRow)
        return;
    // The keyboard stays on the same tab when another row takes its place.
    for (int index = 0; index < count(); ++index) {
        // Works only while the old row is still visible, as it is when FittingChoice signals:
        // hiding a row takes the focus from its tabs.
        if (m_rowTabs[std::size_t(previous)][std::size_t(index)]->hasFocus()) {
            m_rowTabs[std::size_t(m_shownRow)][std::size_t(index)]->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

void FittingTabBar::retranslate() {
    setAccessibleName(environmentText(this, m_groupLabel));
}

void FittingTabBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace vistrel
