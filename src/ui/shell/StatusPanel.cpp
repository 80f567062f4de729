#include "ui/shell/StatusPanel.h"

#include "app/viewmodels/StatusViewModel.h"
#include "core/LocalizedText.h"
#include "ui/deployment/FittingRow.h"
#include "ui/design/AppFont.h"
#include "ui/design/BrandCartoucheModifier.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/DigitLabel.h"
#include "ui/design/DividerLine.h"
#include "ui/design/ElidedOnPurpose.h"
#include "ui/design/FlushLayout.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/design/LocaleFormatting.h"
#include "ui/design/StatusPill.h"
#include "ui/design/SymbolIcon.h"
#include "ui/design/VistrelWordmark.h"
#include "ui/shell/AppController.h"
#include "ui/shell/BrandPicture.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

using PanelAction = StatusViewModel::PanelAction;

constexpr int statusPanelBarSteps = 1000;

// A one-line profile name, cut at its end to the room left beside the pill; the whole name
// is its tooltip.
class StatusPanelProfileLabel final : public QLabel {
public:
    StatusPanelProfileLabel() {
        // A profile's name is the user's text, never markup.
        setTextFormat(Qt::PlainText);
        // As wide as the whole name where there is room, down to nothing where there is none.
        markElidedOnPurpose(this);
    }
    void setFullText(const QString& text) {
        if (text == m_full)
            return;
        m_full = text;
        setToolTip(text);
        setAccessibleName(text);
        elide();
    }
    QSize sizeHint() const override {
        return {fontMetrics().horizontalAdvance(m_full) + 1, QLabel::sizeHint().height()};
    }
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        elide();
    }
    void changeEvent(QEvent* event) override {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            elide();
    }

private:
    void elide() { setText(fontMetrics().elidedText(m_full, Qt::ElideRight, width())); }

    QString m_full;
};

// A symbol whose frame is the line height of the text beside it, at every text size.
class StatusPanelLineSymbol final : public QObject {
public:
    StatusPanelLineSymbol(SymbolIcon* icon, QLabel* text)
        : QObject(icon)
        , m_icon(icon)
        , m_text(text) {
        text->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_text && event->type() == QEvent::FontChange)
            follow();
        return false;
    }

private:
    void follow() {
        const int side = QFontMetrics(m_text->font()).height();
        m_icon->setFrame(QSize(side, side));
    }

    SymbolIcon* m_icon;
    QLabel* m_text;
};

// The label and its symbol side by side, as one part of a row.
QWidget* statusPanelSymbolLabel(SymbolIcon* icon, QLabel* text) {
    auto* part = new QWidget;
    auto* row = flushRow(part, 5);
    row->addWidget(icon, 0, Qt::AlignVCenter);
    row->addWidget(text, 0, Qt::AlignVCenter);
    new StatusPanelLineSymbol(icon, text);
    return part;
}

QLabel* statusPanelText(const char* name, const AppFont& font, bool secondary) {
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    if (secondary)
        label->setForegroundRole(QPalette::PlaceholderText);
    setAppFont(label, font);
    return label;
}

// The text colour of `widget` taken from the look of `root`, again at each change of look.
void tintStatusPanelText(QWidget* widget, const QWidget* root, QPalette::ColorRole role,
                         DesignColor color) {
    QPalette palette = root->palette();
    palette.setColor(role, designColor(color, palette));
    if (widget->testAttribute(Qt::WA_SetPalette) && widget->palette() == palette)
        return;
    widget->setPalette(palette);
}

Symbol combinedCommandSymbol(const QString& title) {
    if (title == QStringLiteral("Modifications à examiner"))
        return Symbol::docTextMagnifyingglass;
    if (title == QStringLiteral("Analyser et transférer"))
        return Symbol::arrowTriangle2Circlepath;
    return Symbol::arrowUpDoc;
}

} // namespace

StatusPanel::StatusPanel(StatusViewModel& status, AppController& controller)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_viewModel(status)
    , m_controller(controller)
    , m_profile(new StatusPanelProfileLabel)
    , m_pill(new StatusPill)
    , m_percent(new DigitLabel)
    , m_counts(statusPanelText("counts", AppFont::subheadline(), false))
    , m_bar(new QProgressBar)
    , m_estimate(statusPanelText("estimate", AppFont::caption(), true))
    , m_statusIcon(new SymbolIcon(Symbol::arrowUpCircle, DesignColor::secondaryLabel, {12, 12}))
    , m_status(statusPanelText("status", AppFont::caption(), true))
    , m_time(statusPanelText("time", AppFont::caption().withMonospacedDigits(), true))
    , m_remoteChanges(new QWidget)
    , m_remoteChangesText(statusPanelText("remoteChangesText", AppFont::caption(), false))
    , m_review(new QPushButton)
    , m_remoteChangesDivider(new DividerLine)
    , m_open(new QPushButton)
    , m_action(new QPushButton)
    , m_quitDivider(new DividerLine)
    , m_quit(new QPushButton) {
    setObjectName(QStringLiteral("statusPanel"));
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(14);

    auto* header = new QHBoxLayout;
    header->setSpacing(10);
    // In the dark look the lettering sits on the cartouche's white plate, or it would not read.
    auto* brandGroup = new QWidget;
    auto* brandRow = flushRow(brandGroup, 10);
    brandRow->addWidget(new BrandPicture(QStringLiteral("VistrelLogo"), QSize(34, 34)));
    auto* brand = new QVBoxLayout;
    brand->setSpacing(1);
    brand->addWidget(new VistrelWordmark(18));
    m_profile->setObjectName(QStringLiteral("profile"));
    m_profile->setForegroundRole(QPalette::PlaceholderText);
    setAppFont(m_profile, AppFont::caption());
    brand->addWidget(m_profile);
    brandRow->addLayout(brand);
    header->addWidget(new BrandCartoucheModifier(brandGroup));
    header->addStretch();
    header->addWidget(m_pill, 0, Qt::AlignVCenter);
    layout->addLayout(header);
    layout->addWidget(new DividerLine);

    // The progress block.
    auto* progress = new QWidget;
    progress->setObjectName(QStringLiteral("progress"));
    auto* block = flushColumn(progress, 9);
    auto* figures = new QHBoxLayout;
    m_percent->setObjectName(QStringLiteral("percent"));
    setAppFont(m_percent,
               AppFont::fixed(28, QFont::Bold, FontDesign::rounded).withMonospacedDigits());
    figures->addWidget(m_percent, 0, Qt::AlignBottom);
    figures->addStretch();
    auto* countsIcon = new SymbolIcon(Symbol::docOnDoc, DesignColor::primaryLabel, {12, 12});
    figures->addWidget(statusPanelSymbolLabel(countsIcon, m_counts), 0, Qt::AlignBottom);
    block->addLayout(figures);
    m_bar->setObjectName(QStringLiteral("progressBar"));
    m_bar->setRange(0, statusPanelBarSteps);
    m_bar->setTextVisible(false);
    m_bar->setFixedHeight(6);
    block->addWidget(m_bar);
    block->addWidget(m_estimate);
    // The state and the time on one line where they fit, else the time under the state.
    auto* statusRow = new FittingRow(0, 4);
    statusRow->setObjectName(QStringLiteral("statusRow"));
    statusRow->addPart(statusPanelSymbolLabel(m_statusIcon, m_status), Qt::AlignLeft);
    statusRow->addRowSpace(12);
    auto* clock = new SymbolIcon(Symbol::clock, DesignColor::secondaryLabel, {12, 12});
    statusRow->addPart(statusPanelSymbolLabel(clock, m_time), Qt::AlignRight);
    block->addWidget(statusRow);
    layout->addWidget(progress);
    layout->addWidget(new DividerLine);

    // The changes that wait for the user's choice, and their divider.
    m_remoteChanges->setObjectName(QStringLiteral("remoteChanges"));
    auto* warning = flushRow(m_remoteChanges, 10);
    auto* triangle =
        new SymbolIcon(Symbol::exclamationmarkTriangleFill, DesignColor::systemOrange, {12, 12});
    new StatusPanelLineSymbol(triangle, m_remoteChangesText);
    warning->addWidget(triangle, 0, Qt::AlignTop);
    m_remoteChangesText->setWordWrap(true);
    warning->addWidget(m_remoteChangesText, 1, Qt::AlignTop);
    warning->addSpacing(8);
    m_review->setObjectName(QStringLiteral("review"));
    warning->addWidget(m_review, 0, Qt::AlignTop);
    layout->addWidget(m_remoteChanges);
    layout->addWidget(m_remoteChangesDivider);

    // The two buttons at either end of a row, or one above the other where the words of a
    // language do not leave room for both.
    auto* actions = new FittingRow(0, 8);
    actions->setObjectName(QStringLiteral("actions"));
    m_open->setObjectName(QStringLiteral("open"));
    actions->addPart(m_open, Qt::AlignLeft);
    actions->addRowSpace(12);
    m_action->setObjectName(QStringLiteral("action"));
    setNativeButtonVariant(m_action, NativeButtonVariant::prominent);
    actions->addPart(m_action, Qt::AlignRight);
    layout->addWidget(actions);

    layout->addWidget(m_quitDivider);
    m_quit->setObjectName(QStringLiteral("quit"));
    setNativeButtonVariant(m_quit, NativeButtonVariant::textOnly);
    setAppFont(m_quit, AppFont::caption());
    auto* quitRow = new QHBoxLayout;
    quitRow->addStretch();
    quitRow->addWidget(m_quit);
    layout->addLayout(quitRow);

    connect(m_open, &QPushButton::clicked, this, &StatusPanel::openMainWindow);
    connect(m_review, &QPushButton::clicked, this, &StatusPanel::openMainWindow);
    connect(m_action, &QPushButton::clicked, this, &StatusPanel::act);
    connect(m_quit, &QPushButton::clicked, this, [this] {
        close();
        QTimer::singleShot(0, &m_controller, &AppController::requestQuit);
    });
    connect(&m_viewModel, &StatusViewModel::changed, this, &StatusPanel::followViewModel);
    connect(&m_controller, &AppController::trayAvailabilityChanged, this, &StatusPanel::refresh);
    qApp->installEventFilter(this);
    followViewModel();
    fitToContent();
}

StatusPanel::~StatusPanel() {
    qApp->removeEventFilter(this);
}

QRect StatusPanel::placement(QPoint pointer, QSize size, const QRect& available) {
    constexpr int margin = 8;
    constexpr int gap = 6;
    const bool trayAtTop = pointer.y() < available.center().y();
    int x = pointer.x() - size.width() / 2;
    x = std::max(available.left() + margin,
                 std::min(x, available.left() + available.width() - size.width() - margin));
    int y = trayAtTop ? pointer.y() + gap : pointer.y() - gap - size.height();
    y = std::max(available.top() + margin,
                 std::min(y, available.top() + available.height() - size.height() - margin));
    return {QPoint(x, y), size};
}

int StatusPanel::cardWidth(AppTextSize size) {
    return static_cast<int>(std::lround(400 * textSizeScale(size)));
}

void StatusPanel::showAt(QPoint pointer) {
    m_pointer = pointer;
    refresh();
    show();
    fitToContent();
    raise();
    activateWindow();
}

void StatusPanel::toggleAt(QPoint pointer) {
    if (isVisible())
        close();
    else
        showAt(pointer);
}

void StatusPanel::fitToContent() {
    const int width = cardWidth(environmentTextSize(this));
    if (minimumWidth() != width || maximumWidth() != width)
        setFixedWidth(width);
    // The parts measure themselves again one hop of the event loop at a time; the height is
    // taken once they all have. A window manager answers each new frame of a shown window in
    // turn, so a frame set from half-measured parts would come back after the right one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QLayout* content = layout())
        content->activate();
    const int contentHeight = hasHeightForWidth() ? heightForWidth(width) : sizeHint().height();
    const QSize size(width, std::max(contentHeight, 240));
    if (!isVisible() || !m_pointer) {
        if (this->size() != size)
            resize(size);
        return;
    }
    const QScreen* screen = QGuiApplication::screenAt(*m_pointer);
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    const QRect frame =
        placement(*m_pointer, size,
                  screen != nullptr ? screen->availableGeometry() : QRect(*m_pointer, size));
    if (geometry() != frame)
        setGeometry(frame);
}

bool StatusPanel::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // The layout has taken the new size hints of the content by now (Qt hands it the request
    // first): the panel follows its content's height, and is placed again from its pointer.
    if (event->type() == QEvent::LayoutRequest)
        fitToContent();
    return handled;
}

bool StatusPanel::eventFilter(QObject* watched, QEvent* event) {
    if (!isVisible())
        return false;
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        return true; // the key ends here
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget->window() != this)
            close(); // and the press still acts where it landed
    }
    return false;
}

void StatusPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        close();
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::PaletteChange)
        refresh();
    if (event->type() == QEvent::FontChange)
        fitToContent();
}

void StatusPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
    painter.fillPath(shape, palette().color(QPalette::Window));
    painter.setPen(designColor(DesignColor::quaternaryLabel, palette()));
    painter.drawPath(shape);
}

void StatusPanel::openMainWindow() {
    close();
    m_viewModel.showDeployment();
    m_controller.showMainWindow();
}

void StatusPanel::act() {
    const StatusViewModel::State& state = m_viewModel.state();
    bool waitsInMainWindow = false;
    switch (state.action) {
    case PanelAction::stop:
        m_viewModel.stop();
        return;
    case PanelAction::analyzeAndTransfer:
        waitsInMainWindow = m_viewModel.analyzeAndTransfer();
        break;
    case PanelAction::transfer:
        waitsInMainWindow = m_viewModel.confirmTransfer();
        break;
    }
    if (waitsInMainWindow)
        openMainWindow();
}

void StatusPanel::followViewModel() {
    const StatusViewModel::State& state = m_viewModel.state();
    // Set again only when the setting changes: each sends its own round of events, and a
    // window given another language or size (the picture harness) keeps it until then.
    if (m_textSize != state.textSize) {
        m_textSize = state.textSize;
        setEnvironmentTextSize(this, state.textSize);
    }
    if (m_language != state.language) {
        m_language = state.language;
        setEnvironmentLanguage(this, state.language);
    }
    refresh();
}

void StatusPanel::refresh() {
    const StatusViewModel::State& state = m_viewModel.state();
    const AppLanguage language = environmentLanguage(this);
    const TranslationTables& tables = environmentTables(this);
    // Not named `text`: the translation tools take any call of that name for a marked key.
    const auto worded = [&](const QString& key) { return localizedText(key, language, tables); };

    static_cast<StatusPanelProfileLabel*>(m_profile)->setFullText(
        state.hasSelectedProfile ? state.profileName : worded(Fr::text("Aucun profil enregistré")));
    m_pill->setState(state.connectionState, state.protocol);

    const bool analysis = state.showsAnalysisProgress;
    // The percentage follows the system's locale, as the platform's own progress does.
    m_percent->setText(formatPercent(state.fraction, QLocale::system()));
    // The deepened shades of the brand colours: the plain ones do not read as text.
    m_percent->setColor(analysis ? DesignColor::successText : DesignColor::accentText);
    m_counts->setText(state.countsText);
    m_bar->setValue(
        static_cast<int>(std::lround(std::clamp(state.fraction, 0.0, 1.0) * statusPanelBarSteps)));
    QPalette bar = m_bar->palette();
    bar.setColor(
        QPalette::Highlight,
        designColor(analysis ? DesignColor::brandGreen : DesignColor::brandBlue, palette()));
    m_bar->setPalette(bar);
    m_bar->setAccessibleName(worded(Fr::text("Progression")));
    m_estimate->setVisible(analysis);
    m_estimate->setText(worded(Fr::text("Progression estimée par étapes")));
    m_statusIcon->setSymbol(analysis ? Symbol::magnifyingglass : Symbol::arrowUpCircle,
                            DesignColor::secondaryLabel);
    m_status->setText(worded(state.statusTitle));
    m_time->setText(state.timeIsElapsed
                        ? worded(Fr::text("Écoulé")) + QStringLiteral(" : ") + state.timeValue
                        : state.timeValue);

    m_remoteChanges->setVisible(state.hasConflicts);
    m_remoteChangesDivider->setVisible(state.hasConflicts);
    m_remoteChangesText->setText(
        state.isLocalTarget
            ? worded(Fr::text(
                  "Des modifications dans le dossier local cible nécessitent votre choix."))
            : worded(Fr::text("Des modifications distantes nécessitent votre choix.")));
    tintStatusPanelText(m_remoteChangesText, this, QPalette::WindowText, DesignColor::warningText);
    m_review->setText(worded(Fr::text("Examiner")));

    m_open->setText(worded(Fr::text("Ouvrir Vistrel")));
    m_action->setText(worded(state.actionTitle));
    m_action->setEnabled(state.actionEnabled);
    // Each button says its own help, or none: a stop or the combined command must not keep
    // the transfer's.
    m_action->setToolTip(state.actionHelp.isEmpty() ? QString() : worded(state.actionHelp));
    setProminentFill(m_action, state.action == PanelAction::stop ? DesignColor::destructiveFill
                                                                 : DesignColor::accentFill);
    if (state.action == PanelAction::analyzeAndTransfer) {
        // White on the fill while it may be pressed; disabled, in the style's disabled text.
        const QColor ink = state.actionEnabled
                               ? QColor(Qt::white)
                               : palette().color(QPalette::Disabled, QPalette::ButtonText);
        m_action->setIcon(symbolIcon(combinedCommandSymbol(state.actionTitle), ink));
    } else {
        m_action->setIcon(QIcon());
    }
    m_action->update();

    const bool quits = AppController::keepsRunningWhenWindowClosed(
        state.keepRunningWhenWindowClosed, m_controller.trayAvailable());
    m_quitDivider->setVisible(quits);
    m_quit->setVisible(quits);
    m_quit->setText(worded(Fr::text("Quitter Vistrel")));
    tintStatusPanelText(m_quit, this, QPalette::ButtonText, DesignColor::secondaryLabel);
    m_quit->setIcon(symbolIcon(Symbol::power, designColor(DesignColor::secondaryLabel, palette())));
}

} // namespace vistrel
