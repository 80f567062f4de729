/*
 * Shows the deployment plan as a card: a header, then either the report of an automatic deployment
 * or the plan's groups with a placeholder when there is nothing to list. The widgets are built
 * once and keep no plan state of their own; clicks go to the view model, and its changed signal
 * brings refresh, which reads the whole state again and sets texts and visibility.
 * PlanCard::refresh also refreshes its sections, the excluded items and the report, so they need
 * no connection to that signal from the card. fitHeader runs last, and again on each resize,
 * because it measures what refresh has just set.
 */
#include "ui/deployment/PlanCard.h"

#include "app/viewmodels/DeploymentPlanViewModel.h"
#include "app/viewmodels/PlanListRoles.h"
#include "model/ChangeAction.h"
#include "ui/deployment/AutoDeploymentReportView.h"
#include "ui/deployment/ChangeRowDelegate.h"
#include "ui/deployment/ContentUnavailableView.h"
#include "ui/deployment/ExcludedItemsSection.h"
#include "ui/deployment/PlanListView.h"
#include "ui/deployment/PlanRowTexts.h"
#include "ui/design/BrandButtonStyle.h"
#include "ui/design/Card.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/HoverDecoration.h"
#include "ui/design/ListPageBar.h"
#include "ui/design/SecondaryLabel.h"
#include "ui/design/Switch.h"
#include "ui/design/ValueFormatters.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vistrel {

namespace {

// The order on screen and also the index into m_sections. section() looks a group up by its enum
// value, so this order has to match the enum's.
constexpr std::array<ChangeGroup, 4> planGroups{ChangeGroup::modify, ChangeGroup::add,
                                                ChangeGroup::delete_, ChangeGroup::protected_};

// Returns the untranslated key with %1 still in it; the caller translates first and puts the count
// in afterwards. Excluded items have a section of their own, so their key is empty.
QString groupTitleKey(ChangeGroup group) {
    switch (group) {
    case ChangeGroup::modify:
        return Fr::text("À modifier (%1)");
    case ChangeGroup::add:
        return Fr::text("À ajouter (%1)");
    case ChangeGroup::delete_:
        return Fr::text("À supprimer (%1)");
    case ChangeGroup::protected_:
        return Fr::text("Afficher les éléments protégés (%1)");
    case ChangeGroup::excluded:
        break;
    }
    return {};
}

// What a screen reader says of a plan row: its tag, its path and its size.
QString planRowReading(const QWidget* widget, const QModelIndex& index) {
    QString reading =
        environmentText(widget, actionTagKey(ChangeAction(index.data(ActionRole).toInt()))) +
        QStringLiteral(", ") + index.data(RelativePathRole).toString();
    // A row without a size is read without one; converting the invalid variant would announce 0
    // bytes.
    const QVariant size = index.data(SizeRole);
    if (size.isValid())
        reading += QStringLiteral(", ") + formatByteCount(size.toLongLong(), widget);
    return reading;
}

int scaled(const QWidget* widget, double size) {
    return qRound(size * textSizeScale(environmentTextSize(widget)));
}

} // namespace

// Only the protected group gets a switch. refresh tests m_switch to tell the two kinds of section
// apart, so it must stay null for the other groups.
PlanGroupSection::PlanGroupSection(DeploymentPlanViewModel& plan, ChangeGroup group,
                                   QWidget* parent)
    : QWidget(parent)
    , m_plan(plan)
    , m_group(group)
    , m_title(new QLabel)
    , m_list(new PlanListView)
    , m_pageBar(new ListPageBar) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    m_title->setTextFormat(Qt::PlainText);
    if (group == ChangeGroup::protected_) {
        auto* header = new QHBoxLayout;
        header->setSpacing(16);
        header->addWidget(m_title);
        header->addStretch(1);
        header->addSpacing(12);
        m_switch = new Switch;
        // The title beside the switch carries the visible text; refresh still gives the switch a
        // label of its own.
        m_switch->setLabelHidden(true);
        header->addWidget(m_switch);
        layout->addLayout(header);
        // Only what the user does: the switch is set from the view model's state too.
        connect(m_switch, &Switch::clicked, this,
                [this](bool shown) { m_plan.setShowsProtectedChanges(shown); });
    } else {
        layout->addWidget(m_title);
    }
    m_list->setItemDelegate(new ChangeRowDelegate(m_list));
    // The reading is made when it is asked for and takes its language from this section, so it
    // needs no update when the language changes.
    m_list->setPage(plan.groupPage(group),
                    [this](const QModelIndex& index) { return planRowReading(this, index); });
    layout->addWidget(m_list);
    layout->addWidget(m_pageBar);
    // The chosen page goes to the view model, and the bar itself is set from the state in refresh.
    connect(m_pageBar, &ListPageBar::select, this,
            [this](int page) { m_plan.setGroupPage(m_group, page); });
    refresh();
}

void PlanGroupSection::refresh() {
    const DeploymentPlanViewModel::State& state = m_plan.state();
    const ListPageBounds& page = state.page(m_group);
    // Translated before the count goes in, since the translation is looked up by the key with its
    // %1.
    const QString title =
        environmentText(this, groupTitleKey(m_group)).arg(QString::number(page.totalCount));
    m_title->setText(title);
    bool listed = true;
    // For protected items the title keeps showing their number while the switch is off; only the
    // list and its page bar go. The accessible name leaves the number out.
    if (m_switch != nullptr) {
        const QString name = environmentText(this, Fr::text("Afficher les éléments protégés"));
        m_switch->setLabel(name);
        m_list->setAccessibleName(name);
        m_switch->setChecked(state.showsProtectedChanges);
        listed = state.showsProtectedChanges;
    } else {
        m_list->setAccessibleName(title);
    }
    m_list->setVisible(listed);
    m_pageBar->setPage(int(page.index), int(page.pageCount), int(page.firstRow), int(page.lastRow),
                       int(page.totalCount));
    // A single page needs no bar, and a bar without its list would turn pages nobody sees.
    m_pageBar->setVisible(listed && page.pageCount >= 2);
}

void PlanGroupSection::changeEvent(QEvent* event) {
    // The title has the translated text baked in, so a new language means setting it again.
    if (event->type() == QEvent::LocaleChange)
        refresh();
    QWidget::changeEvent(event);
}

PlanCard::PlanCard(DeploymentPlanViewModel& plan, QWidget* parent)
    : QWidget(parent)
    , m_plan(plan)
    , m_icon(new QLabel)
    , m_title(new QLabel)
    , m_wideSummary(new SecondaryLabel)
    , m_narrowSummary(new SecondaryLabel)
    , m_clear(new BrandButtonStyle)
    , m_clearIcon(new QLabel)
    , m_placeholder(new ContentUnavailableView(175))
    , m_excluded(new ExcludedItemsSection(plan))
    , m_report(new AutoDeploymentReportView(plan)) {
    setObjectName(QStringLiteral("planCard"));
    QVBoxLayout* column = addCardColumn(this, 12);

    // The header: the title, the selection summary and the clear button in one row while they
    // fit, else the summary under the title.
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    m_icon->setAccessibleName(QString());
    header->addWidget(m_icon);
    m_title->setTextFormat(Qt::PlainText);
    setAppFont(m_title, AppFont::fixed(19, QFont::DemiBold));
    header->addWidget(m_title);
    header->addStretch(1);
    header->addSpacing(12);
    // Two labels hold the same text because they sit in different places, one in the header row
    // and one below it; fitHeader shows at most one.
    for (QLabel* summary : {m_wideSummary, m_narrowSummary}) {
        summary->setTextFormat(Qt::PlainText);
        setAppFont(summary, AppFont::caption());
    }
    // Only the lower label wraps. The one in the header keeps its one-line width, which fitHeader
    // measures to decide whether it fits.
    m_narrowSummary->setWordWrap(true);
    header->addWidget(m_wideSummary);
    m_clearIcon->setAlignment(Qt::AlignCenter);
    // The icon's area is larger than its 16-pixel symbol, which leaves room for the round tint
    // around it.
    m_clearIcon->setFixedSize(32, 32);
    HoverDecorationSpec tint;
    tint.kind = HoverDecorationSpec::Kind::tint;
    tint.color = DesignColor::brandBlue;
    tint.opacity = 0.09;
    tint.shape = HoverShape::circle;
    m_clear->setContent(new HoverDecoration(tint, m_clearIcon));
    // Reached with Tab, while a click leaves the focus where it was.
    m_clear->setFocusPolicy(Qt::TabFocus);
    header->addWidget(m_clear);
    column->addLayout(header);
    column->addWidget(m_narrowSummary);
    // Nothing is redrawn here: the card follows when the view model reports the change.
    connect(m_clear, &QAbstractButton::clicked, this, [this] { m_plan.clearList(); });

    column->addWidget(m_report);
    column->addWidget(m_placeholder);
    // The sections are made once for all groups, empty or not; refresh only shows and hides them.
    for (std::size_t i = 0; i < planGroups.size(); ++i) {
        m_sections[i] = new PlanGroupSection(plan, planGroups[i]);
        column->addWidget(m_sections[i]);
    }
    column->addWidget(m_excluded);

    connect(&plan, &DeploymentPlanViewModel::changed, this, &PlanCard::refresh);
    // Fills the card from the present state, as the signal only tells of later changes.
    refresh();
}

PlanGroupSection* PlanCard::section(ChangeGroup group) const {
    // Excluded items are not in m_sections, so their enum value must not be used as an index
    // there.
    if (group == ChangeGroup::excluded)
        return nullptr;
    return m_sections[std::size_t(group)];
}

QString PlanCard::selectionSummary() const {
    // The header's label holds the text even while it is hidden in favour of the narrow one.
    return m_wideSummary->text();
}

void PlanCard::refresh() {
    const DeploymentPlanViewModel::State& state = m_plan.state();
    // The symbol is drawn for the current text size, 22 at a scale of 1 and 33 at 1.5, and in the
    // palette's colour, so a change of either needs a new pixmap.
    const int iconSize = scaled(this, 22);
    m_icon->setPixmap(symbolPixmap(Symbol::docTextMagnifyingglass,
                                   designColor(DesignColor::brandBlue, palette()),
                                   QSize(iconSize, iconSize), devicePixelRatioF()));
    m_title->setText(environmentText(this, Fr::text("Détails des changements")));

    // Without a selection the text stays empty, which fitHeader takes as a sign to hide both
    // labels.
    QString summary;
    if (state.selection)
        summary = environmentText(this, Fr::text("%1 sélectionné(s) • %2"))
                      .arg(QString::number(state.selection->count),
                           formatByteCount(state.selection->bytes, this));
    m_wideSummary->setText(summary);
    m_narrowSummary->setText(summary);

    // The button belongs to the report: it is hidden while the plan is shown, and disabled while
    // the state allows no clearing.
    m_clear->setVisible(state.showsReport);
    m_clear->setEnabled(state.canClearList);
    m_clearIcon->setPixmap(symbolPixmap(Symbol::eraser,
                                        designColor(DesignColor::brandBlue, palette()),
                                        QSize(16, 16), devicePixelRatioF()));
    m_clear->setToolTip(environmentText(
        this, Fr::text("Effacer la liste affichée. Les fichiers, l’historique et les compteurs "
                       "sont conservés.")));
    m_clear->setAccessibleName(environmentText(this, Fr::text("Effacer la liste")));

    m_report->setVisible(state.showsReport);
    m_report->refresh();
    // The report and the plan exclude each other; the placeholder, the groups and the excluded
    // items below all depend on this.
    const bool planShown = !state.showsReport;
    switch (state.placeholder) {
    case DeploymentPlanViewModel::Placeholder::noPlan:
        m_placeholder->setMinimumHeight(175);
        m_placeholder->setContent(
            Symbol::docTextMagnifyingglass, Fr::text("Aucun changement préparé"),
            state.isLocalTarget
                ? Fr::text("Vérifiez le dossier local cible, puis lancez une nouvelle analyse.")
                : Fr::text("Testez la connexion puis lancez une nouvelle analyse."));
        break;
    case DeploymentPlanViewModel::Placeholder::nothingToTransfer:
        m_placeholder->setMinimumHeight(125);
        m_placeholder->setContent(Symbol::checkmarkShield, Fr::text("Aucun changement à afficher"),
                                  Fr::text("Aucun fichier à transférer"));
        break;
    // The old text can stay, since the placeholder is hidden in this case.
    case DeploymentPlanViewModel::Placeholder::none:
        break;
    }
    m_placeholder->setVisible(planShown &&
                              state.placeholder != DeploymentPlanViewModel::Placeholder::none);
    for (std::size_t i = 0; i < planGroups.size(); ++i) {
        // Protected items may stand under a placeholder. With nothing to transfer and 3 protected
        // items, the card shows the placeholder and the protected section, while the other three
        // groups stay hidden.
        const ChangeGroup group = planGroups[i];
        const bool hasRows = state.page(group).totalCount > 0;
        // The three groups show only when the plan has something to transfer.
        const bool shown = planShown && hasRows &&
                           (group == ChangeGroup::protected_ ||
                            state.placeholder == DeploymentPlanViewModel::Placeholder::none);
        m_sections[i]->setVisible(shown);
        // Hidden sections are refreshed too, so their titles and pages are current when they
        // appear.
        m_sections[i]->refresh();
    }
    // Excluded items ignore the placeholder as well: having some is enough while the plan is
    // shown.
    m_excluded->setVisible(planShown && state.page(ChangeGroup::excluded).totalCount > 0);
    m_excluded->refresh();
    // Must come after the texts and the button's visibility are set, because it adds up their
    // widths.
    fitHeader();
}

void PlanCard::fitHeader() {
    const bool hasSummary = !m_wideSummary->text().isEmpty();
    // Adds up the hints and the gaps between them. An icon of 22 and a title of 200 make 250, a
    // summary of 120 brings it to 378 and a button of 32 to 418; with 400 available the summary
    // moves below the title.
    int wide = m_icon->sizeHint().width() + 8 + m_title->sizeHint().width() + 20;
    if (hasSummary)
        wide += m_wideSummary->sizeHint().width() + 8;
    // isVisibleTo tells whether the button would show along with the card, so the sum is right
    // even before the card is on screen.
    if (m_clear->isVisibleTo(this))
        wide += m_clear->sizeHint().width() + 8;
    const int available = width() - 2 * Card::padding;
    // Before the card has a usable width the header counts as wide. The sum uses the header
    // label's hint whether or not that label is shown, so moving the summary doesn't change the
    // next result.
    m_narrow = available > 0 && wide > available;
    m_wideSummary->setVisible(hasSummary && !m_narrow);
    m_narrowSummary->setVisible(hasSummary && m_narrow);
}

void PlanCard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitHeader();
}

void PlanCard::changeEvent(QEvent* event) {
    // Texts, symbol sizes and symbol colours are all fixed at the time of refresh, so each of
    // these three changes calls for a new one.
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::FontChange ||
        event->type() == QEvent::PaletteChange)
        refresh();
    QWidget::changeEvent(event);
}

} // namespace vistrel
