/*
 * Builds one pane and keeps it in step with the view model. Data comes in through follow(), which
 * reads the whole state again whenever the view model or the table's selection changes and sets
 * the buttons, words and footer from it. Clicks go out through runAction(), to the view model or
 * as a signal. The loading look runs its own path: showLoading() picks a target, the animation
 * moves m_loadingAmount towards it, and placeTable() turns that amount into the veil's opacity and
 * the table's position. The constructor calls follow() near its end, because follow() touches
 * nearly every widget made before it.
 */
#include "ui/manual/ManualPane.h"

#include "app/viewmodels/ManualDeploymentViewModel.h"
#include "app/viewmodels/ManualScreenRules.h"
#include "model/MessageFormat.h"
#include "ui/deployment/FittingRow.h"
#include "ui/design/AppFont.h"
#include "ui/design/BusyIndicator.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/DigitLabel.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/design/ManualGlyphButtons.h"
#include "ui/design/ManualIcon.h"
#include "ui/design/MotionPreference.h"
#include "ui/design/PlainToolTip.h"
#include "ui/design/SelfArrangingWidget.h"
#include "ui/design/Veil.h"
#include "ui/manual/ManualFileTable.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

namespace vistrel {

namespace {

// Kept free on all four sides, so it counts twice in each width and height below.
constexpr int toolbarPadding = 13;
// What is left of the table at full loading. The veil takes the complement, 1 - 0.48 = 0.52.
constexpr double loadingOpacity = 0.48;
constexpr int loadingDrop = 3;
constexpr int loadingMilliseconds = 180;

// One button as data. Both rows are built from the same four specs, so the titled and the glyph
// form cannot drift apart.
struct ButtonSpec {
    ManualPane::Action action;
    ManualGlyph glyph;
    DesignColor color;
    QString label;
};

// In the order they stand: the transfer at the edge next to the other pane.
std::array<ButtonSpec, 4> buttonsOf(ManualPaneSide side) {
    using A = ManualPane::Action;
    // The order here is the order on screen and for Tab, not that of the Action enum. Code that
    // looks a button up goes by its action: transfer stands last here and first in the other pane,
    // yet has index 3 in both.
    if (side == ManualPaneSide::local)
        return {
            {{A::refresh, ManualGlyph::refresh, DesignColor::systemOrange, Fr::text("Actualiser")},
             {A::newFolder, ManualGlyph::folderPlus, DesignColor::brandBlue,
              Fr::text("Nouveau dossier")},
             {A::remove, ManualGlyph::trash, DesignColor::systemRed, Fr::text("Supprimer")},
             {A::transfer, ManualGlyph::arrowRight, DesignColor::brandGreen,
              Fr::text("Transférer")}}};
    return {
        {{A::transfer, ManualGlyph::arrowLeft, DesignColor::brandGreen, Fr::text("Transférer")},
         {A::remove, ManualGlyph::trash, DesignColor::systemRed, Fr::text("Supprimer")},
         {A::newFolder, ManualGlyph::folderPlus, DesignColor::brandBlue,
          Fr::text("Nouveau dossier")},
         {A::refresh, ManualGlyph::refresh, DesignColor::systemOrange, Fr::text("Actualiser")}}};
}

// Returned without a parent; the layout it is added to gives it one, and with that an owner.
QFrame* paneDivider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    line->setFixedHeight(1);
    return line;
}

// The toolbar: the titled row while it fits, else the row of glyphs.
class PaneToolbar final : public SelfArrangingWidget {
public:
    // Both rows become children, so they are destroyed with the toolbar. The fixed vertical policy
    // holds the toolbar at the height of its sizeHint().
    PaneToolbar(QWidget* titled, QWidget* glyphs)
        : m_titled(titled)
        , m_glyphs(glyphs) {
        titled->setParent(this);
        glyphs->setParent(this);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // Worked out from the width, not from which row is visible, so it also answers while the pane
    // itself is hidden.
    bool showsTitles() const { return fits(width()); }
    QSize sizeHint() const override {
        const QSize row = m_titled->sizeHint();
        return QSize(row.width() + 2 * toolbarPadding, row.height() + 2 * toolbarPadding);
    }
    // The width comes from the glyphs, which lets a layout squeeze the toolbar below what the
    // titles need; without this the switch to glyphs could not happen. The height takes the taller
    // row, so that switching does not make the toolbar jump.
    QSize minimumSizeHint() const override {
        const QSize row = m_glyphs->sizeHint();
        return QSize(row.width() + 2 * toolbarPadding,
                     std::max(row.height(), m_titled->sizeHint().height()) + 2 * toolbarPadding);
    }

private:
    // A titled row 300 wide needs 300 + 2 * 13 = 326: at 326 the titles show, at 325 the glyphs
    // do.
    bool fits(int width) const {
        return m_titled->sizeHint().width() + 2 * toolbarPadding <= width;
    }
    // Hides one row before it shows the other, so the two never lie over each other. The shown row
    // keeps its preferred size and is centred: 300 wide in a toolbar of 400, it starts at x = 50.
    void arrange() override {
        const bool titles = fits(width());
        QWidget* shown = titles ? m_titled : m_glyphs;
        (titles ? m_glyphs : m_titled)->hide();
        const QSize row = shown->sizeHint();
        shown->setGeometry((width() - row.width()) / 2, (height() - row.height()) / 2, row.width(),
                           row.height());
        shown->show();
    }

    QWidget* m_titled;
    QWidget* m_glyphs;
};

// Makes the four buttons in the order of the specs and hands them back through `buttons`, indexed
// by action. The row has no parent yet; the caller must give it one.
QWidget* buttonRow(const std::array<ButtonSpec, 4>& specs, bool titles,
                   std::array<ManualActionButton*, 4>& buttons) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    for (const ButtonSpec& spec : specs) {
        auto* button = new ManualActionButton(spec.glyph, spec.color, spec.label, titles);
        // The two rows give the same name to their buttons for one action, so a search by name has
        // to start from the row wanted.
        button->setObjectName(spec.label);
        // The rest of the pane relies on this index: button(), follow(), the click connections and
        // the Tab order all find a button by its action.
        buttons[std::size_t(spec.action)] = button;
        layout->addWidget(button);
    }
    row->setObjectName(titles ? QStringLiteral("titledButtons") : QStringLiteral("glyphButtons"));
    return row;
}

} // namespace

// The view model is held by reference and must outlive the pane. The widgets start without a
// parent and get one in the body, from a layout or from setParent(); one added here needs the
// same, or nothing owns it.
ManualPane::ManualPane(ManualDeploymentViewModel& viewModel, ManualPaneSide side, QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_side(side)
    , m_tableArea(new QWidget)
    , m_table(new ManualFileTable(viewModel, side))
    , m_empty(new QWidget)
    , m_emptyIcon(new ManualIcon(ManualGlyph::folder))
    , m_emptyText(new QLabel)
    , m_footer(new QWidget)
    , m_loading(new BusyIndicator(BusyIndicatorSize::small))
    , m_excluded(new QPushButton)
    , m_skipped(new QLabel)
    , m_count(new DigitLabel)
    , m_veil(new Veil)
    , m_loadingMotion(new QVariantAnimation(this)) {
    setObjectName(side == ManualPaneSide::local ? QStringLiteral("localPane")
                                                : QStringLiteral("remotePane"));
    // The height is not for the parent layout to stretch: it follows from the toolbar, the table
    // area's fixed height and the footer.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const auto specs = buttonsOf(side);
    m_titledRow = buttonRow(specs, true, m_titled);
    m_glyphRow = buttonRow(specs, false, m_glyphs);
    m_toolbar = new PaneToolbar(m_titledRow, m_glyphRow);
    m_toolbar->setObjectName(QStringLiteral("toolbar"));
    for (const auto* row : {&m_titled, &m_glyphs}) {
        for (ManualActionButton* button : *row) {
            // The position in the array is the action, as buttonRow() stored it: the button at
            // index 2 runs Action::remove. The action is captured by value, since the loop
            // variable is gone when the click comes.
            const auto action = Action(std::find(row->begin(), row->end(), button) - row->begin());
            connect(button, &QAbstractButton::clicked, this, [this, action] { runAction(action); });
        }
    }

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_toolbar);
    column->addWidget(paneDivider());

    m_tableArea->setObjectName(QStringLiteral("tableArea"));
    // The faded table of a loading pane shows the table's own ground through it.
    m_tableArea->setBackgroundRole(QPalette::Base);
    m_tableArea->setAutoFillBackground(true);
    // Table, veil and empty state lie over each other in the table area and belong to no layout.
    // placeTable() gives them their geometry, and the event filter calls it when the area is
    // resized.
    m_table->setParent(m_tableArea);
    m_table->installEventFilter(this);
    m_tableArea->installEventFilter(this);
    m_veil->setObjectName(QStringLiteral("loadingVeil"));
    m_veil->setParent(m_tableArea);
    m_empty->setParent(m_tableArea);
    m_empty->setObjectName(QStringLiteral("emptyState"));
    // Clicks and drags pass through the words to what lies under them, as the empty state covers
    // the whole table area.
    m_empty->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* empty = new QVBoxLayout(m_empty);
    empty->setContentsMargins(24, 24, 24, 24);
    empty->setSpacing(8);
    // This stretch and the equal one at the end keep icon and words in the vertical middle.
    empty->addStretch(1);
    m_emptyIcon->setFixedSize(32, 32);
    m_emptyIcon->setColor(DesignColor::tertiaryLabel);
    empty->addWidget(m_emptyIcon, 0, Qt::AlignHCenter);
    m_emptyText->setObjectName(QStringLiteral("emptyText"));
    // Shown letter for letter; left to itself, a QLabel would read text that looks like markup as
    // rich text.
    m_emptyText->setTextFormat(Qt::PlainText);
    m_emptyText->setAlignment(Qt::AlignCenter);
    m_emptyText->setWordWrap(true);
    setAppFont(m_emptyText, AppFont::caption());
    m_emptyText->setForegroundRole(QPalette::PlaceholderText);
    empty->addWidget(m_emptyText);
    empty->addStretch(1);
    column->addWidget(m_tableArea);
    column->addWidget(paneDivider());

    m_footer->setObjectName(QStringLiteral("footer"));
    auto* footer = new QVBoxLayout(m_footer);
    footer->setContentsMargins(13, 4, 13, 4);
    // The excluded items' button, the note on what the pane cannot show and the count side by
    // side where they fit, else one under the other: a narrow pane never grows wider than its
    // share for its footer.
    auto* footerRow = new FittingRow(8, 2);
    footerRow->setObjectName(QStringLiteral("footerRow"));
    // The indicator and the button are one part of the footer row, so they stay together when it
    // breaks into lines.
    auto* leading = new QWidget;
    leading->setObjectName(QStringLiteral("footerLeading"));
    auto* leadingRow = new QHBoxLayout(leading);
    leadingRow->setContentsMargins(0, 0, 0, 0);
    leadingRow->setSpacing(8);
    m_loading->setObjectName(QStringLiteral("loadingIndicator"));
    m_loading->setLabel(Fr::text("Chargement…"));
    leadingRow->addWidget(m_loading);
    m_excluded->setObjectName(QStringLiteral("excludedButton"));
    setNativeButtonVariant(m_excluded, NativeButtonVariant::textOnly);
    setAppFont(m_excluded, AppFont::caption());
    // Lets Tab reach the button, which the Tab order below counts on.
    m_excluded->setFocusPolicy(Qt::StrongFocus);
    leadingRow->addWidget(m_excluded);
    footerRow->addPart(leading);
    // A part of its own, so a narrow pane puts it on a line of its own.
    m_skipped->setObjectName(QStringLiteral("skippedNote"));
    m_skipped->setTextFormat(Qt::PlainText);
    setAppFont(m_skipped, AppFont::caption());
    footerRow->addPart(m_skipped);
    footerRow->addRowSpace(8);
    m_count->setObjectName(QStringLiteral("entryCount"));
    m_count->setColor(DesignColor::secondaryLabel);
    setAppFont(m_count, AppFont::caption().withMonospacedDigits());
    footerRow->addPart(m_count);
    // With the stretch after the row, centres it when the footer's minimum height is more than the
    // row needs.
    footer->addStretch(1);
    footer->addWidget(footerRow);
    footer->addStretch(1);
    column->addWidget(m_footer);
    // The click only tells the view model; the button's new words and icon are set in follow().
    connect(m_excluded, &QPushButton::clicked, this,
            [this] { m_viewModel.toggleExcludedItems(m_side); });

    // Toolbar, table, footer, in reading order.
    // Only one of the two rows shows at a time; Tab passes over the hidden one.
    QWidget* previous = nullptr;
    // setTabOrder() links two widgets at a time, so each button is chained to the one before it.
    // The specs give the order on screen: in the remote pane Tab goes transfer, remove, new
    // folder, refresh, first through the titled row and then through the glyphs.
    for (const auto* row : {&m_titled, &m_glyphs}) {
        for (const ButtonSpec& spec : specs) {
            QWidget* button = (*row)[std::size_t(spec.action)];
            // The very first button has nothing before it to be linked to.
            if (previous)
                setTabOrder(previous, button);
            previous = button;
        }
    }
    setTabOrder(previous, m_table);
    setTabOrder(m_table, m_excluded);

    m_loadingMotion->setDuration(loadingMilliseconds);
    m_loadingMotion->setEasingCurve(QEasingCurve::InOutQuad);
    // Each step of the animation stores its amount before placing the table, so a resize in the
    // middle of a fade draws the same step again.
    connect(m_loadingMotion, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_loadingAmount = value.toDouble();
        placeTable();
    });

    // A selection is no change of the view model, but remove and transfer act on it, so their
    // enabled state has to be worked out again here too.
    connect(m_table, &ManualFileTable::selectedPathsChanged, this, &ManualPane::follow);
    connect(m_table, &ManualFileTable::renameRequested, this, &ManualPane::renameRequested);
    connect(&m_viewModel, &ViewModel::changed, this, &ManualPane::follow);
    // A height to start from, until setTableHeight() is called from outside.
    setTableHeight(220);
    // The pane is not visible yet, so if its folder is already loading, showLoading() goes
    // straight to the full loading look without animation.
    follow();
    retranslate();
}

ManualPane::~ManualPane() = default;

// The answer depends on the toolbar's width at this moment. Do not keep the pointer across a
// resize: it may then name the hidden button.
ManualActionButton* ManualPane::button(Action action) const {
    return (showsTitles() ? m_titled : m_glyphs)[std::size_t(action)];
}

bool ManualPane::showsTitles() const {
    // The member is a plain QWidget because PaneToolbar is known in this source file only. The
    // cast holds as long as the constructor puts nothing else there.
    return static_cast<const PaneToolbar*>(m_toolbar)->showsTitles();
}

void ManualPane::setTableHeight(int height) {
    // The height alone does not prove that it was fixed: an area that happens to be 220 tall with
    // a minimum of 0 must still be fixed, or its layout could shrink it.
    if (m_tableArea->height() == height && m_tableArea->minimumHeight() == height)
        return;
    m_tableArea->setFixedHeight(height);
}

// Both forms of a button end here. The selection is read at the moment of the click, and a new
// folder is only announced by a signal for the receiver to carry out.
void ManualPane::runAction(Action action) {
    switch (action) {
    case Action::refresh:
        m_viewModel.reload(m_side);
        return;
    case Action::newFolder:
        Q_EMIT newFolderRequested();
        return;
    case Action::remove:
        m_viewModel.remove(m_table->selectedPaths(), m_side);
        return;
    case Action::transfer:
        m_viewModel.transfer(m_table->selectedPaths(), m_side);
        return;
    }
}

// Sets everything again from the current state and keeps no record of what changed, so it may be
// called at any time and as often as needed. Anything shown that depends on the state, the
// language or the palette belongs here.
void ManualPane::follow() {
    const ManualDeploymentViewModel::State& state = m_viewModel.state();
    const ManualDeploymentViewModel::Pane& pane = state.pane(m_side);
    manualScreen::PaneFacts facts;
    facts.hasSelection = !m_table->selectedPaths().isEmpty();
    facts.isLoading = pane.isLoading;
    facts.isUnavailable = pane.isUnavailable;
    facts.isLocked = state.isInteractionLocked;
    facts.isConnectionTrusted = state.isConnectionTrusted;
    const manualScreen::PaneButtons enabled = manualScreen::paneButtons(facts);
    // The hidden row is kept up to date as well, so a resize can swap the rows without another
    // call to follow().
    for (const auto* row : {&m_titled, &m_glyphs}) {
        (*row)[std::size_t(Action::refresh)]->setEnabled(enabled.refresh);
        (*row)[std::size_t(Action::newFolder)]->setEnabled(enabled.newFolder);
        (*row)[std::size_t(Action::remove)]->setEnabled(enabled.remove);
        (*row)[std::size_t(Action::transfer)]->setEnabled(enabled.transfer);
    }

    m_empty->setVisible(pane.isEmpty);
    const manualScreen::EmptyState words =
        manualScreen::emptyState({pane.isLoading, pane.isUnavailable, pane.awaitsOperation,
                                  state.isLocalProfile, pane.excludedCount, pane.revealsExcluded});
    m_emptyIcon->setGlyph(words.showsConnection ? ManualGlyph::connection : ManualGlyph::folder);
    m_emptyIcon->setToolTip(plainToolTip(environmentText(this, words.iconTooltip)));
    m_emptyText->setText(environmentText(this, words.text));

    m_loading->setVisible(pane.isLoading);
    const std::optional<manualScreen::ExcludedButton> excluded =
        manualScreen::excludedButton(pane.excludedCount, pane.revealsExcluded, pane.isLoading);
    // Without a value the button is hidden and keeps its old words, which are set anew before it
    // shows again.
    m_excluded->setVisible(excluded.has_value());
    if (excluded) {
        m_excluded->setText(
            formatMessage(localizedText(excluded->title, state.language), excluded->count));
        m_excluded->setToolTip(plainToolTip(localizedText(excluded->tooltip, state.language)));
        // The icon is made with the colour of the current palette and does not follow a later one
        // by itself; changeEvent() brings us back here for that.
        m_excluded->setIcon(
            symbolIcon(excluded->symbol == QStringLiteral("eye") ? Symbol::eye : Symbol::eyeSlash,
                       designColor(DesignColor::secondaryLabel, palette())));
        m_excluded->setEnabled(!state.isInteractionLocked);
    }
    const std::optional<manualScreen::SkippedNote> skipped =
        manualScreen::skippedNote(pane.skipped, pane.isLoading, state.language);
    m_skipped->setVisible(skipped.has_value());
    if (skipped) {
        m_skipped->setText(skipped->title);
        m_skipped->setToolTip(plainToolTip(skipped->details));
        m_skipped->setAccessibleDescription(skipped->details);
        // Starts from the label's own palette so that only the text colour changes. The resulting
        // palette event goes to the label, not to this pane, so changeEvent() is not called in a
        // circle.
        QPalette own = m_skipped->palette();
        own.setColor(QPalette::WindowText, designColor(DesignColor::secondaryLabel, palette()));
        m_skipped->setPalette(own);
    }
    // No count for a folder not listed yet: nothing was counted.
    m_count->setVisible(!pane.awaitsOperation);
    m_count->setText(
        formatCount(environmentText(this, Fr::text("Éléments : %lld")), pane.entryCount));
    // A minimum, not a fixed height, so the footer can grow when its parts stand on several lines.
    // At a text scale of 1.5 it is 46.5, rounded to 47.
    m_footer->setMinimumHeight(int(std::lround(31 * textSizeScale(state.textSize))));
    showLoading(pane.isLoading);
}

void ManualPane::showLoading(bool loading) {
    // follow() runs at every change of the view model. Without this test each one would restart
    // the animation in the middle of its fade.
    if (loading == m_isLoading)
        return;
    m_isLoading = loading;
    // Takes effect at once, not at the end of the fade: the table stops taking the pointer as
    // loading begins and takes it again as soon as loading ends.
    m_table->setAttribute(Qt::WA_TransparentForMouseEvents, loading);
    m_loadingMotion->stop();
    const double target = loading ? 1.0 : 0.0;
    // With reduced motion, or while nobody can see the pane, the end state is set in one step.
    if (applicationReducesMotion() || !isVisible()) {
        m_loadingAmount = target;
        placeTable();
        return;
    }
    // Starts from where the last fade stood, so a turn in mid-course does not jump: if loading
    // ends at 0.4, the table goes from 0.4 back to 0.
    m_loadingMotion->setStartValue(m_loadingAmount);
    m_loadingMotion->setEndValue(target);
    m_loadingMotion->start();
}

// Read from the veil, so it holds during a fade too: halfway the veil is at 0.26 and the table at
// 0.74.
double ManualPane::tableOpacity() const {
    return 1.0 - m_veil->opacity();
}

// The one place that sets the geometry of table, veil and empty state. It works from
// m_loadingAmount and the area's size alone, so animation and resize can call it in any order.
void ManualPane::placeTable() {
    const double amount = m_loadingAmount;
    // The table under a veil of its own ground: as if drawn at 0.48 over it.
    m_veil->setOpacity((1.0 - loadingOpacity) * amount);
    setBehindVeil(m_table, amount > 0);
    // Rounded to whole pixels: halfway, 3 * 0.5 = 1.5 becomes 2.
    const int drop = int(std::lround(loadingDrop * amount));
    // Moved down but not made shorter, so the table keeps its size during the fade; the area cuts
    // off what hangs over its lower edge.
    m_table->setGeometry(0, drop, m_tableArea->width(), m_tableArea->height());
    m_veil->setGeometry(m_tableArea->rect());
    m_veil->raise();
    m_empty->setGeometry(m_tableArea->rect());
    // Raised after the veil, so the order from below is table, veil, words, and the words of an
    // empty pane are not faded.
    m_empty->raise();
}

bool ManualPane::eventFilter(QObject* watched, QEvent* event) {
    // By the time this event arrives the area has its new size, which placeTable() reads. The
    // event is then passed on, not swallowed.
    if (watched == m_tableArea && event->type() == QEvent::Resize)
        placeTable();
    return QWidget::eventFilter(watched, event);
}

void ManualPane::changeEvent(QEvent* event) {
    // A new palette needs the same work as a new language, because follow() also builds colours
    // into the icon and the note.
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::PaletteChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ManualPane::retranslate() {
    follow();
}

void ManualPane::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // A pen 1 wide lies half on each side of its path. Moved in by 0.5, the outline falls inside
    // the widget; on the bare edge its outer half would be cut off.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    QColor surface = designColor(DesignColor::windowBackground, palette());
    // Slightly see-through: what lies behind the card shows by 14 percent.
    surface.setAlphaF(0.86);
    painter.fillPath(shape, surface);
    painter.setPen(QPen(designColor(DesignColor::quaternaryLabel, palette()), 1));
    // No brush is set, so this draws the outline only, over the fill.
    painter.drawPath(shape);
}

} // namespace vistrel
