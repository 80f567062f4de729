/*
 * Shows what applying a rule template would do to the current profile and, once accepted, hands
 * the chosen lines to the view model. RuleApplicationModel holds the mode and the lines with their
 * ticks; the delegate paints them, and clicks go back to the model through setData. Signals from
 * that model and from the view model lead to refresh, which works out titles, colours and enabled
 * states again, and to fitList, which sizes the preview. Confirming applies at once when nothing
 * is removed and otherwise asks first; both ways end in apply, which closes the sheet only if the
 * view model accepts.
 */
#include "ui/rules/RuleTemplateApplySheet.h"

#include "app/viewmodels/RuleApplicationModel.h"
#include "app/viewmodels/RuleTemplatesViewModel.h"
#include "core/LocalizedText.h"
#include "model/MessageFormat.h"
#include "ui/deployment/RowPainting.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/rules/RowList.h"
#include "ui/rules/RuleAlert.h"
#include "ui/rules/RulePageParts.h"
#include "ui/rules/RuleSheetParts.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QVBoxLayout>

namespace vistrel {

namespace {

using Status = RuleApplicationItem::Status;

// Cap on the preview's height: fitList follows the rows up to here, and beyond it the list
// scrolls.
constexpr int maximumListHeight = 320;
constexpr int lineGap = 6;
constexpr int hPad = 10;
constexpr int vPad = 6;
constexpr int boxSide = 16;
constexpr int kindSide = 18;
constexpr int applySheetSpacing = 10;
constexpr int sectionTop = 4;

// One preview line: its box (none for a removal, which shows a red minus), the family's
// symbol, the pattern in monospace cut in the middle, and what happens to it. A section's
// first line carries the section's title above it.
class ApplicationLineDelegate final : public RowDelegate {
public:
    // No dividers: each line paints its own rounded background and leaves lineGap free below it.
    explicit ApplicationLineDelegate(QListView* view)
        : RowDelegate(view, Dividers::none) {}

    QFont patternFont() const {
        return rowFont(AppFont::body().withDesign(FontDesign::monospaced));
    }
    QFont statusFont() const { return rowFont(AppFont::caption()); }
    QFont sectionFont() const { return rowFont(AppFont::callout().weighted(QFont::DemiBold)); }

    // Height taken by the title above a section's first line, and 0 for a row without one. With a
    // title font 16 high it is 4 + 16 + 6 = 26. rowHeight and lineRect both rely on it, so the
    // room reserved matches the room painted.
    int sectionHeight(const QModelIndex& index) const {
        if (index.data(RuleApplicationModel::sectionTitleRole).toString().isEmpty())
            return 0;
        return sectionTop + QFontMetrics(sectionFont()).height() + lineGap;
    }

    // The rounded line itself, without the section title above and the gap below. Painting and hit
    // testing share this rectangle, which keeps the clickable area over the drawn box.
    QRect lineRect(const QRect& rect, const QModelIndex& index) const {
        return rect.adjusted(0, sectionHeight(index), 0, -lineGap);
    }

    // A row that can't be ticked offers no part, so a click on it never reaches the toggle handler
    // as a box click.
    Parts parts(const QRect& rect, const QModelIndex& index) const override {
        if (!(index.flags() & Qt::ItemIsUserCheckable))
            return {};
        const QRect line = lineRect(rect, index);
        // The clickable square is 4 larger than the drawn box on each side. For a line starting at
        // 0, the box covers x 10 to 25 and the square x 6 to 29. A change to the box's position in
        // paintRow has to be made here too.
        return {{Part::toggle, QRect(line.left() + hPad - 4, line.center().y() - boxSide / 2 - 4,
                                     boxSide + 8, boxSide + 8)}};
    }

protected:
    // Must add up to what paintRow uses. With text 15 high the symbol's 18 wins, giving 18 + 12 +
    // 6 = 36, of which lineRect keeps 30; a 26-high section title makes the row 62.
    int rowHeight(const QModelIndex& index) const override {
        const int text =
            std::max(QFontMetrics(patternFont()).height(), QFontMetrics(statusFont()).height());
        return sectionHeight(index) + std::max(text, kindSide) + 2 * vPad + lineGap;
    }

    void paintRow(QPainter& painter, const QStyleOptionViewItem& option,
                  const QModelIndex& index) const override {
        painter.setRenderHint(QPainter::Antialiasing);
        const QPalette& palette = option.palette;
        const auto status = Status(index.data(RuleApplicationModel::statusRole).toInt());
        const bool removed = status == Status::removed;
        const bool protection = index.data(RuleApplicationModel::isProtectionRole).toBool();
        const QColor primary = designColor(DesignColor::primaryLabel, palette);
        const QColor secondary = designColor(DesignColor::secondaryLabel, palette);
        const QColor red = designColor(DesignColor::systemRed, palette);
        const QColor redText = designColor(DesignColor::failureText, palette);

        const QString section = index.data(RuleApplicationModel::sectionTitleRole).toString();
        if (!section.isEmpty()) {
            const QFont font = sectionFont();
            painter.setFont(font);
            painter.setPen(primary);
            painter.drawText(QRect(option.rect.left(), option.rect.top() + sectionTop,
                                   option.rect.width(), QFontMetrics(font).height()),
                             Qt::AlignLeft | Qt::AlignVCenter, environmentText(view(), section));
        }

        const QRect line = lineRect(option.rect, index);
        // Set after the section title is drawn, so the title stays at full strength while
        // everything later in a present line is dimmed: background, box, symbol and both texts.
        if (status == Status::present)
            painter.setOpacity(0.55);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(line), 8, 8);
        painter.fillPath(shape, removed ? withOpacity(red, 0.06) : withOpacity(primary, 0.04));

        // x moves from left to right past each element. For a line starting at 0, the box or minus
        // is at 10, the family symbol at 10 + 16 + 10 = 36 and the pattern at 36 + 18 + 10 = 64.
        int x = line.left() + hPad;
        const int middle = line.center().y();
        if (removed) {
            rowPainting::drawSymbol(painter, Symbol::minusCircle, red,
                                    QRect(x, line.top(), boxSide, line.height()), boxSide, view());
        } else {
            QStyleOptionButton box;
            box.rect = QRect(x, middle - boxSide / 2, boxSide, boxSide);
            box.palette = palette;
            box.state = QStyle::State_Enabled;
            // Only the look is disabled here; the tick still comes from the model, so a present
            // line can show a checked, greyed box. Whether a click counts is decided by the item's
            // flags in parts and in the toggle handler.
            if (status == Status::present || !isEnabled(option))
                box.state &= ~QStyle::State_Enabled;
            box.state |= index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked
                             ? QStyle::State_On
                             : QStyle::State_Off;
            view()->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter, view());
        }
        x += boxSide + applySheetSpacing;
        rowPainting::drawSymbol(
            painter, protection ? Symbol::lockShield : Symbol::nosign, removed ? red : secondary,
            QRect(x, line.top(), kindSide, line.height()), kindSide - 2, view());
        x += kindSide + applySheetSpacing;

        const QFont status_ = statusFont();
        const QString statusText =
            environmentText(view(), index.data(RuleApplicationModel::statusTextRole).toString());
        // The pattern keeps what it needs up to half the room; the status takes the rest.
        // Both are measured on the painter's device, which pictures may draw at another DPI.
        QFont pattern = patternFont();
        pattern.setStrikeOut(removed);
        const QString shownPattern = index.data(RuleApplicationModel::patternRole).toString();
        // Example with line.right() at 499 and x at 64: room is 425. A pattern needing 100 leaves
        // the status up to 325, so a status needing 301 is shown whole. A pattern needing 400
        // would leave 25, but the status may still take half, 212, and the pattern is cut instead.
        const int room = line.right() - hPad - x;
        painter.setFont(pattern);
        const int patternNeed = painter.fontMetrics().horizontalAdvance(shownPattern) + 8;
        // The painter's metrics follow its current font, so each font is set before its text is
        // measured. The status font comes second because the drawText below uses it; drawElided
        // receives the pattern's font as an argument.
        painter.setFont(status_);
        const QFontMetrics statusMetrics = painter.fontMetrics();
        const int statusWidth = std::min(statusMetrics.horizontalAdvance(statusText) + 1,
                                         std::max(room / 2, room - patternNeed));
        // QRect::right() is the last pixel inside, hence the + 1. With line.right() at 499 and a
        // width of 301, the status starts at 189 and ends at 489, which leaves hPad free at the
        // edge.
        const QRect statusArea(line.right() + 1 - hPad - statusWidth, line.top(), statusWidth,
                               line.height());
        painter.setPen(removed ? redText : secondary);
        painter.drawText(statusArea, Qt::AlignRight | Qt::AlignVCenter,
                         statusMetrics.elidedText(statusText, Qt::ElideRight, statusWidth));

        // Ends 8 before the status; the lower bound of 0 prevents a negative width when the row is
        // very narrow.
        const QRect patternArea(x, line.top(), std::max(0, statusArea.left() - 8 - x),
                                line.height());
        rowPainting::drawElided(painter, patternArea, shownPattern, pattern,
                                removed ? redText : primary);
    }
};

QPushButton* modeButton(const QString& name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setCheckable(true);
    // An auto-default button becomes the dialog's default when focused, and Return would then
    // switch the mode instead of confirming.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// The widgets are created mostly without words. The closing fitList and refresh calls supply
// heights, texts and states, and have to come last because they read the members set up before
// them.
RuleTemplateApplySheet::RuleTemplateApplySheet(RuleTemplatesViewModel& viewModel,
                                               RuleTemplate ruleTemplate, bool replacing,
                                               QWidget* parent)
    : DeploymentSheet(QStringLiteral("ruleTemplateApplySheet"), sheetWidth, parent)
    , m_viewModel(viewModel)
    , m_lines(viewModel.makeApplication(ruleTemplate, replacing, this)) {
    QVBoxLayout* column = makeColumn(templateSheetPadding, templateSheetSpacing);
    m_title = addSheetTitle(column);

    auto* modes = new QHBoxLayout;
    modes->setSpacing(0);
    m_addMode = modeButton(QStringLiteral("addMode"), this);
    m_replaceMode = modeButton(QStringLiteral("replaceMode"), this);
    auto* group = new QButtonGroup(this);
    // Exclusive, so clicking the mode already chosen can't leave both buttons unchecked.
    group->setExclusive(true);
    group->addButton(m_addMode);
    group->addButton(m_replaceMode);
    modes->addWidget(m_addMode);
    modes->addWidget(m_replaceMode);
    modes->addStretch(1);
    column->addLayout(modes);

    m_explanation = new KeyLabel(QString(), AppFont::body(), DesignColor::secondaryLabel, true);
    m_explanation->setObjectName(QStringLiteral("explanation"));
    column->addWidget(m_explanation);

    m_list = new RowList(QStringLiteral("preview"));
    m_list->setItemDelegate(new ApplicationLineDelegate(m_list));
    m_list->setModel(m_lines);
    // Provisional height, replaced by the fitList call at the end of the constructor.
    m_list->setScrollingHeight(40);
    column->addWidget(m_list);

    m_cancel = makeButton(QStringLiteral("cancel"), SheetButton::cancel, Fr::text("Annuler"));
    m_confirm = makeButton(QStringLiteral("confirm"), SheetButton::confirm);
    column->addLayout(makeButtonRow({m_cancel, m_confirm}, SheetButtonsAlignment::apart));

    // Shared by clicks on the box and by the list's own toggle request. The request isn't tied to
    // the box's area, so the flag is checked here again before the state is flipped. The button's
    // title and count follow through the model's selectionChanged signal.
    const auto toggle = [this](const QModelIndex& index) {
        if (!(index.flags() & Qt::ItemIsUserCheckable))
            return;
        const bool on = index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
        m_lines->setData(index, on ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    };
    connect(static_cast<RowDelegate*>(m_list->itemDelegate()), &RowDelegate::partClicked, this,
            [toggle](const QModelIndex& index, RowDelegate::Part part) {
                if (part == RowDelegate::Part::toggle)
                    toggle(index);
            });
    connect(m_list, &RowList::toggleRequested, this, toggle);
    connect(m_addMode, &QPushButton::clicked, this, [this] { setReplacing(false); });
    connect(m_replaceMode, &QPushButton::clicked, this, [this] { setReplacing(true); });
    connect(m_confirm, &QPushButton::clicked, this, &RuleTemplateApplySheet::confirm);
    connect(m_lines, &RuleApplicationModel::selectionChanged, this,
            &RuleTemplateApplySheet::refresh);
    // Switching the mode can add, remove or change lines, and a line that gains or loses a section
    // title changes height, so all three signals measure the list again.
    connect(m_lines, &QAbstractItemModel::rowsInserted, this, &RuleTemplateApplySheet::fitList);
    connect(m_lines, &QAbstractItemModel::rowsRemoved, this, &RuleTemplateApplySheet::fitList);
    connect(m_lines, &QAbstractItemModel::dataChanged, this, &RuleTemplateApplySheet::fitList);
    connect(&m_viewModel, &ViewModel::changed, this, &RuleTemplateApplySheet::refresh);
    fitList();
    refresh();
}

// The question's callback captures this sheet, so the question is closed while the sheet's members
// still exist. m_alert is a QPointer and reads as null once the alert is gone.
RuleTemplateApplySheet::~RuleTemplateApplySheet() {
    if (m_alert)
        m_alert->done(QDialog::Rejected);
}

// Adds up the row heights and clamps the sum: 5 rows of 36 give 180, while 12 give 432 and are
// held at 320. Without rows the result is 1, never 0.
void RuleTemplateApplySheet::fitList() {
    int height = 0;
    for (int row = 0; row < m_lines->rowCount(); ++row)
        height += m_list->sizeHintForIndex(m_lines->index(row, 0)).height();
    m_list->setScrollingHeight(std::clamp(height, 1, maximumListHeight));
}

// The model switches first, because refresh reads the mode from it rather than from the buttons.
void RuleTemplateApplySheet::setReplacing(bool replacing) {
    m_lines->setReplacing(replacing);
    refresh();
}

// Derives everything shown outside the list from the two models and keeps no state of its own, so
// it can run at any time and as often as needed.
void RuleTemplateApplySheet::refresh() {
    const RuleTemplatesViewModel::State& state = m_viewModel.state();
    // Also handed to applyTitle below, so the button's title is worded in this sheet's language.
    const auto word = [this](const QString& french) { return environmentText(this, french); };
    const bool replacing = m_lines->replacing();
    // Already translated and filled with the two names, so it is set as plain text and not as a
    // key; a language change has to build it again.
    m_title->setVerbatim(
        formatMessage(word(Fr::text("Appliquer « %@ » à « %@ »")),
                      QStringList{m_lines->ruleTemplate().name, state.profileName}));
    m_addMode->setText(word(Fr::text("Ajouter")));
    m_replaceMode->setText(word(Fr::text("Remplacer")));
    // Qt ignores unchecking the checked button of an exclusive group. When switching to
    // replacement, this first call has no effect and the next one moves the check; when switching
    // back, this call moves it. Either way the buttons end up matching the model.
    m_addMode->setChecked(!replacing);
    m_replaceMode->setChecked(replacing);
    // The chosen mode stands out as the selected segment of a segmented control.
    setNativeButtonVariant(m_addMode, replacing ? NativeButtonVariant::standard
                                                : NativeButtonVariant::prominent);
    setNativeButtonVariant(m_replaceMode, replacing ? NativeButtonVariant::prominent
                                                    : NativeButtonVariant::standard);
    m_explanation->setKey(
        replacing ? Fr::text("Les règles personnalisées du profil sont remplacées par celles du "
                             "modèle. Les règles intégrées et les groupes d’exclusions proposés "
                             "ne changent pas. Une nouvelle analyse sera nécessaire.")
                  : Fr::text("Les règles cochées sont ajoutées au profil. Aucune règle existante "
                             "n’est retirée ni modifiée. Une nouvelle analyse sera nécessaire."));
    // Counted from the lines as they are now. confirm and apply do the same count again, so no
    // stale selection is kept between them.
    const RuleTemplatesViewModel::ApplySelection selection =
        RuleTemplatesViewModel::applySelection(m_lines->items(), m_lines->skipped());
    m_confirm->setText(RuleTemplatesViewModel::applyTitle(replacing, selection.addCount,
                                                          selection.removeCount, word));
    // A single removal is enough to turn the button to the destructive colour.
    setProminentFill(m_confirm, selection.removeCount == 0 ? DesignColor::accentFill
                                                           : DesignColor::destructiveFill);
    m_confirm->setEnabled(state.canEdit && !selection.selected.empty());
    // Editing can become impossible while the question is open, so its button follows too.
    if (m_alert)
        m_alert->setConfirmEnabled(state.canEdit);
}

// Three additions without a removal are applied at once; the same three with one removal open the
// question first.
void RuleTemplateApplySheet::confirm() {
    // The button waits while nothing may change; a press that still came changes nothing.
    if (!m_confirm->isEnabled())
        return;
    const RuleTemplatesViewModel::ApplySelection selection =
        RuleTemplatesViewModel::applySelection(m_lines->items(), m_lines->skipped());
    if (selection.removeCount == 0) {
        apply();
        return;
    }
    // A question is already open; a second press must not stack another one.
    if (m_alert)
        return;
    m_alert = new RuleAlert(
        this, QStringLiteral("replaceRules"),
        environmentText(this, Fr::text("Remplacer les règles de ce profil ?")),
        environmentText(
            this, Fr::text("Les règles personnalisées absentes du modèle seront retirées du "
                           "profil. Les éléments qui ne seront plus protégés ou exclus "
                           "pourront être modifiés, supprimés ou envoyés lors d’un transfert. "
                           "Une nouvelle analyse sera nécessaire.")),
        environmentText(this, Fr::text("Remplacer")), [this] { apply(); }, nullptr);
    // refresh reaches an alert only at the next change, so the new one gets its state here.
    m_alert->setConfirmEnabled(m_viewModel.state().canEdit);
    m_alert->open();
}

// Reached from confirm or from the question. The selection is read again because the lines may
// have changed while the question was open.
void RuleTemplateApplySheet::apply() {
    const RuleTemplatesViewModel::ApplySelection selection =
        RuleTemplatesViewModel::applySelection(m_lines->items(), m_lines->skipped());
    // The model refuses while an operation runs: the sheet stays, nothing changed.
    if (m_viewModel.apply(selection.selected, m_lines->ruleTemplate().name))
        accept();
}

void RuleTemplateApplySheet::changeEvent(QEvent* event) {
    // The title, the mode buttons and the confirm button hold finished texts, so they are worded
    // again here.
    if (event->type() == QEvent::LocaleChange)
        refresh();
    DeploymentSheet::changeEvent(event);
}

} // namespace vistrel
