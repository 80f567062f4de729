/*
 * Shows how far an analysis or transfer has come: a state line with percentage, bar, counts and
 * badge, four figures in a grid, and a row about the finished transfer. The constructor builds the
 * widgets once; afterwards follow rewrites their texts, colours and visibility from the view
 * model's state at every change. The card keeps no progress of its own, so follow can run at any
 * time, also for a new language or palette. The other direction is a single connection, from the
 * analyse button to the view model. The grid places its tiles itself, by its own width.
 */
#include "ui/deployment/DeploymentProgressCard.h"

#include "app/viewmodels/DeploymentViewModel.h"
#include "engine/DeploymentTexts.h"
#include "ui/deployment/DeploymentFrameTexts.h"
#include "ui/deployment/DeploymentLayoutRules.h"
#include "ui/deployment/FittingRow.h"
#include "ui/design/Card.h"
#include "ui/design/DeploymentMetricTile.h"
#include "ui/design/DeploymentStateBadge.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/DigitLabel.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/design/MiddleElidedText.h"
#include "ui/design/SelfArrangingWidget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

// QProgressBar counts in whole numbers, so the fraction is shown in thousandths, fine enough for a
// bar at most 260 wide.
constexpr int barSteps = 1000;

// The bar: 70 to 260 points, 210 when the row has room.
class ProgressLine final : public QProgressBar {
public:
    ProgressLine() {
        setRange(0, barSteps);
        setTextVisible(false);
        setFixedHeight(6);
        setMinimumWidth(70);
        setMaximumWidth(260);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    // Where the row has space to give, the bar grows past this hint up to its maximum of 260; in a
    // tight row it shrinks as far as 70.
    QSize sizeHint() const override { return QSize(210, 6); }
    QSize minimumSizeHint() const override { return QSize(70, 6); }
};

} // namespace

// Text that wraps when it must, but whose ideal width is its whole line: a row with room for
// it shows it on one line (a wrapped label's own hint is narrower than that).
class OneLineFirstLabel final : public QLabel {
public:
    OneLineFirstLabel() {
        // The hint below measures the raw string, which is right only for plain text: in rich text
        // the tags would be counted as well.
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
    }
    QSize sizeHint() const override {
        const QMargins margins = contentsMargins();
        // Adds up what surrounds the text and one spare pixel: a line of 180 without margins asks
        // for 181. The height is then taken at that width, where the text fits on one line.
        const int width = fontMetrics().horizontalAdvance(text()) + margins.left() +
                          margins.right() + 2 * margin() + 1;
        return QSize(width, heightForWidth(width));
    }
};

// The four tiles, in one row from 710 points, else two rows of two; every tile as high as the
// others.
class MetricGrid final : public SelfArrangingWidget {
public:
    static constexpr int spacing = 10;

    // The grid becomes the parent of the tiles and so owns them. No layout holds them; their
    // places come from arrange, and the height a parent layout asks for comes from heightForWidth.
    explicit MetricGrid(const std::array<DeploymentMetricTile*, 4>& tiles)
        : m_tiles(tiles) {
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        for (DeploymentMetricTile* tile : m_tiles)
            tile->setParent(this);
    }
    int columns() const { return metricColumns(width()); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        // metricColumns gives 4 or 2, and both divide four without rest. Another column count
        // there would need rounding up here, or the last row would be cut off.
        const int rows = int(m_tiles.size()) / metricColumns(width);
        // With tiles 60 high, one row needs 60 and two rows need 2 × 60 + 10 = 130.
        return rows * tileHeight() + (rows - 1) * spacing;
    }
    QSize sizeHint() const override {
        int widest = 0;
        for (const DeploymentMetricTile* tile : m_tiles)
            widest = std::max(widest, tile->sizeHint().width());
        // Asks for room for four tiles as wide as the widest. At 180 that is 4 × 180 + 30 = 750,
        // and the height is for one row; at 120 it is 510, which is under 710, and the height is
        // for two.
        const int width = 4 * widest + 3 * spacing;
        return QSize(width, heightForWidth(width));
    }
    QSize minimumSizeHint() const override {
        // Its height follows the width given (heightForWidth); the least is one row.
        const int width = 2 * m_tiles[0]->minimumSizeHint().width() + spacing;
        // The width is that of two tiles side by side, but the height is asked for at 710 or more,
        // which gives one row: tiles at least 100 wide give 210 by one tile's height.
        return QSize(width, heightForWidth(std::max(width, 710)));
    }

private:
    // The highest hint sets the height for every tile, so a detail line that makes one tile higher
    // raises the whole grid.
    int tileHeight() const {
        int height = 0;
        for (const DeploymentMetricTile* tile : m_tiles)
            height = std::max(height, tile->sizeHint().height());
        return height;
    }
    void arrange() override {
        const int count = columns();
        const int height = tileHeight();
        // The gaps are taken off first, one fewer than there are columns, and the rest is shared
        // out.
        const int available = width() - (count - 1) * spacing;
        for (std::size_t index = 0; index < m_tiles.size(); ++index) {
            const int column = int(index) % count;
            const int row = int(index) / count;
            // Columns share the width evenly, the last taking the pixels left over.
            const int left = column * available / count + column * spacing;
            // Multiplying before dividing keeps the rounding from adding up. At a width of 717 the
            // four share 687: the edges fall at 0, 171, 343, 515 and 687, so the tiles are 171,
            // 172, 172 and 172 wide, and with three gaps of 10 the last ends exactly at 717.
            const int right = (column + 1) * available / count + column * spacing;
            m_tiles[index]->setGeometry(left, row * (height + spacing), right - left, height);
        }
    }

    std::array<DeploymentMetricTile*, 4> m_tiles;
};

// The view model is kept by reference and must outlive the card. The widgets made here get their
// parent when they are put in a layout, a row, the grid or the card.
DeploymentProgressCard::DeploymentProgressCard(DeploymentViewModel& viewModel, QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_card(new Card)
    , m_content(new QWidget)
    , m_stateTitle(new QLabel)
    , m_percent(new DigitLabel)
    , m_bar(new ProgressLine)
    , m_counters(new OneLineFirstLabel)
    , m_badge(new DeploymentStateBadge)
    , m_analyze(new QPushButton)
    , m_tiles{new DeploymentMetricTile, new DeploymentMetricTile, new DeploymentMetricTile,
              new DeploymentMetricTile}
    , m_finishedRow(new QWidget)
    , m_lastItem(new MiddleElidedText)
    , m_speed(new DigitLabel)
    , m_remaining(new DigitLabel) {
    setObjectName(QStringLiteral("progressCard"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_card);
    m_content->setObjectName(QStringLiteral("progressContent"));
    auto* stack = new QVBoxLayout(m_content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(12);

    auto* progressGroup = new QWidget;
    progressGroup->setObjectName(QStringLiteral("progressGroup"));
    auto* progressRow = new QHBoxLayout(progressGroup);
    progressRow->setContentsMargins(0, 0, 0, 0);
    progressRow->setSpacing(14);
    m_stateTitle->setObjectName(QStringLiteral("stateTitle"));
    m_stateTitle->setTextFormat(Qt::PlainText);
    setAppFont(m_stateTitle, AppFont::fixed(15, QFont::DemiBold));
    progressRow->addWidget(m_stateTitle, 0, Qt::AlignVCenter);
    m_percent->setObjectName(QStringLiteral("percent"));
    setAppFont(m_percent,
               AppFont::fixed(15, QFont::DemiBold, FontDesign::rounded).withMonospacedDigits());
    progressRow->addWidget(m_percent, 0, Qt::AlignVCenter);
    m_bar->setObjectName(QStringLiteral("progressBar"));
    // The bar is the one part of this row with a stretch, so spare width goes to it before the
    // title and the percentage.
    progressRow->addWidget(m_bar, 1, Qt::AlignVCenter);

    auto* badgeRow = new QWidget;
    badgeRow->setObjectName(QStringLiteral("badgeRow"));
    auto* badges = new QHBoxLayout(badgeRow);
    badges->setContentsMargins(0, 0, 0, 0);
    badges->setSpacing(12);
    m_badge->setObjectName(QStringLiteral("stateBadge"));
    badges->addWidget(m_badge, 0, Qt::AlignVCenter);
    m_analyze->setObjectName(QStringLiteral("analyze"));
    setNativeButtonVariant(m_analyze, NativeButtonVariant::standard);
    setNativeButtonTint(m_analyze, DesignColor::brandBlue);
    setAppFont(m_analyze, AppFont::callout());
    // The click goes straight to the view model, and its outcome comes back through `changed` and
    // follow. Whether the button can be pressed is set there too.
    connect(m_analyze, &QPushButton::clicked, &m_viewModel, &DeploymentViewModel::analyze);
    badges->addWidget(m_analyze, 0, Qt::AlignVCenter);

    m_counters->setObjectName(QStringLiteral("analysisCounts"));
    // A palette role rather than a fixed colour, so the text follows a change of palette without
    // help from follow.
    m_counters->setForegroundRole(QPalette::PlaceholderText);
    setAppFont(m_counters, AppFont::caption());
    auto* statusGroup = new FittingRow(12, 8);
    statusGroup->setObjectName(QStringLiteral("statusGroup"));
    // The counts and the badge row are joined first, so the state line below handles them as one
    // part beside the progress group.
    statusGroup->addPart(m_counters, Qt::AlignJustify);
    statusGroup->addPart(badgeRow, Qt::AlignLeft);

    auto* stateLine = new FittingRow(16, 8);
    stateLine->setObjectName(QStringLiteral("stateLine"));
    stateLine->addPart(progressGroup, Qt::AlignLeft);
    stateLine->addRowSpace(8);
    stateLine->addPart(statusGroup, Qt::AlignJustify);
    stack->addWidget(stateLine);

    // The order is a contract with follow, which fills the tiles by index: to transfer,
    // successful, failed, elapsed. Change both together.
    const char* tileNames[] = {"filesToTransfer", "successfulFiles", "failedFiles", "elapsed"};
    for (std::size_t index = 0; index < m_tiles.size(); ++index)
        m_tiles[index]->setObjectName(QString::fromLatin1(tileNames[index]));
    m_grid = new MetricGrid(m_tiles);
    m_grid->setObjectName(QStringLiteral("metrics"));
    stack->addWidget(m_grid);

    m_finishedRow->setObjectName(QStringLiteral("finishedTransfer"));
    auto* finished = new QHBoxLayout(m_finishedRow);
    finished->setContentsMargins(0, 0, 0, 0);
    auto* doc = new QLabel;
    // The icon has no member of its own; follow finds it by this name, so the two strings must
    // stay the same.
    doc->setObjectName(QStringLiteral("lastItemIcon"));
    finished->addWidget(doc, 0, Qt::AlignVCenter);
    m_lastItem->setObjectName(QStringLiteral("lastItem"));
    m_lastItem->setForegroundRole(QPalette::PlaceholderText);
    setAppFont(m_lastItem, AppFont::caption());
    finished->addWidget(m_lastItem, 1, Qt::AlignVCenter);
    for (DigitLabel* figure : {m_speed, m_remaining}) {
        // Digits of equal width keep the figures from shifting sideways as the numbers change.
        setAppFont(figure, AppFont::caption().withMonospacedDigits());
        figure->setColor(DesignColor::secondaryLabel);
        finished->addWidget(figure, 0, Qt::AlignVCenter);
    }
    m_speed->setObjectName(QStringLiteral("speed"));
    m_remaining->setObjectName(QStringLiteral("remainingTime"));
    stack->addWidget(m_finishedRow);
    m_card->setContent(m_content);

    // Fills the card with the present state, since the signal connected next reports later changes
    // only.
    follow();
    connect(&m_viewModel, &ViewModel::changed, this, &DeploymentProgressCard::follow);
}

int DeploymentProgressCard::tileColumns() const {
    return m_grid->columns();
}

int DeploymentProgressCard::contentWidth() const {
    return m_content->width();
}

QLabel* DeploymentProgressCard::lastItem() const {
    return m_lastItem;
}

// Rewrites everything from the state and reads nothing back from the widgets, so the number and
// order of calls do not matter.
void DeploymentProgressCard::follow() {
    const DeploymentViewModel::State& state = m_viewModel.state();
    const AppLanguage language = environmentLanguage(this);
    const TranslationTables& tables = environmentTables(this);
    // Not named `text`: the translation tools take any call of that name for a marked key,
    // and filed the keys inside it where no lookup finds them.
    const auto worded = [&](const QString& key) { return localizedText(key, language, tables); };

    m_stateTitle->setText(worded(Fr::text("État")));
    // The percentage follows the system's locale, as the platform's own progress does.
    m_percent->setText(progressPercentText(state.fraction, QLocale::system()));
    m_percent->setColor(state.showsAnalysisProgress ? DesignColor::successText
                                                    : DesignColor::accentText);
    // The clamp keeps the value within the bar's range, as QProgressBar ignores a value outside
    // it. A fraction of 0.4567 becomes 457 and one of 1.2 becomes 1000.
    m_bar->setValue(int(std::lround(std::clamp(state.fraction, 0.0, 1.0) * barSteps)));
    // Changes one role in a copy of the bar's palette and leaves the others as they are. Setting
    // it sends a palette event to the bar and not to the card, so changeEvent does not call follow
    // again.
    QPalette bar = m_bar->palette();
    bar.setColor(
        QPalette::Highlight,
        designColor(state.showsAnalysisProgress ? DesignColor::brandGreen : DesignColor::brandBlue,
                    palette()));
    m_bar->setPalette(bar);
    m_bar->setAccessibleName(worded(Fr::text("Progression")));

    // Without counts the label is hidden and keeps its old text, which is replaced before it can
    // show again.
    m_counters->setVisible(state.analysisCounts.has_value());
    if (state.analysisCounts)
        m_counters->setText(state.analysisCounts->in(language, tables));
    m_badge->setState(state.stateBadgeTitle, state.stateBadgeIsAnalysis);
    m_analyze->setVisible(state.showsAnalyzeButton);
    m_analyze->setEnabled(state.canAnalyze);
    m_analyze->setText(worded(Fr::text("Analyser")));
    m_analyze->setToolTip(worded(state.analyzeHelp));

    std::optional<MetricDetail> elapsedDetail;
    // Without texts from this call the detail stays empty and the tile shows the elapsed time
    // alone.
    if (const std::optional<DurationTexts> texts = analysisAndTransferDurationText(
            language, state.analysisSeconds, state.transferSeconds, tables))
        elapsedDetail = MetricDetail{texts->detail, texts->sum};
    // A phase that has no duration yet counts as 0: 75 seconds of analysis alone give 75, and a
    // transfer of 130 after it gives 205.
    const QString elapsed =
        formatElapsedTime(state.analysisSeconds.value_or(0) + state.transferSeconds.value_or(0));
    // The tiles are handed the title as a key, not a translated word, unlike the labels above that
    // go through `worded`.
    m_tiles[0]->setTile(Fr::text("À transférer"), state.filesToTransfer, Symbol::arrowRight,
                        DesignColor::brandBlue, std::nullopt);
    m_tiles[1]->setTile(Fr::text("Réussis"), state.successfulFiles, Symbol::checkmarkCircle,
                        DesignColor::systemGreen, std::nullopt);
    m_tiles[2]->setTile(Fr::text("Échecs"), state.failedFiles, Symbol::exclamationmarkCircle,
                        DesignColor::systemRed, std::nullopt);
    m_tiles[3]->setTile(Fr::text("Écoulé"), elapsed, Symbol::clock, DesignColor::brandBlue,
                        elapsedDetail);

    // The row appears only when the state has a finished transfer; the test below also guards the
    // access to its value.
    m_finishedRow->setVisible(state.finishedTransfer.has_value());
    if (state.finishedTransfer) {
        const FinishedTransfer& row = *state.finishedTransfer;
        m_lastItem->setFullText(row.lastItem.in(language, tables));
        m_speed->setText(transferSpeedText(row.bytesPerSecond, language, tables));
        m_remaining->setText(row.remainingTime.in(language, tables));
        auto* icon = m_finishedRow->findChild<QLabel*>(QStringLiteral("lastItemIcon"));
        // The icon is as high as a line of the text beside it, so it follows that label's font.
        const int side = m_lastItem->fontMetrics().height();
        // The colour is fixed in the pixmap when it is made, so a new palette needs a new pixmap.
        icon->setPixmap(symbolPixmap(Symbol::doc,
                                     designColor(DesignColor::secondaryLabel, palette()),
                                     QSize(side, side), devicePixelRatioF()));
    }
}

void DeploymentProgressCard::changeEvent(QEvent* event) {
    // The palette matters as much as the language here: the bar's highlight and the icon's pixmap
    // hold colours worked out in follow, and would keep those of the old look.
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::PaletteChange)
        follow();
    QWidget::changeEvent(event);
}

} // namespace vistrel
