#include "ui/shell/Sidebar.h"

#include "app/AppVersion.h"
#include "app/viewmodels/ShellViewModel.h"
#include "core/LocalizedText.h"
#include "ui/design/AppFont.h"
#include "ui/design/BrandButtonStyle.h"
#include "ui/design/BrandCartoucheModifier.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/design/ManualIcon.h"
#include "ui/design/VistrelWordmark.h"
#include "ui/shell/AppController.h"
#include "ui/shell/BrandPicture.h"
#include "ui/shell/RootLayout.h"
#include "ui/shell/WindowTitles.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace vistrel {

namespace {

constexpr int settingsRow = 5; // after the four working sections and the divider

// A rounded surface tinted with the brand blue, at a fixed opacity or, inside a brand
// button, only while the pointer is over it.
class TintedSurface final : public QWidget {
public:
    // A negative radius rounds the ends fully (a capsule).
    TintedSurface(double opacity, bool onHover, qreal radius = 10, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_opacity(opacity)
        , m_onHover(onHover)
        , m_radius(radius) {}

protected:
    void paintEvent(QPaintEvent*) override {
        const double amount = m_onHover ? buttonHoverAmount(this) : 1.0;
        if (amount <= 0)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        const qreal radius = m_radius < 0 ? height() / 2.0 : m_radius;
        shape.addRoundedRect(QRectF(rect()), radius, radius);
        painter.fillPath(
            shape, withOpacity(designColor(DesignColor::brandBlue, palette()), m_opacity * amount));
    }

private:
    double m_opacity;
    bool m_onHover;
    qreal m_radius;
};

QLabel* label(const AppFont& font, QWidget* parent) {
    auto* text = new QLabel(parent);
    text->setTextFormat(Qt::PlainText);
    setAppFont(text, font);
    return text;
}

} // namespace

int Sidebar::rowOfSection(int sectionIndex) {
    return sectionIndex < 4 ? sectionIndex : settingsRow;
}

Sidebar::Sidebar(ShellViewModel& shell, AppController& controller, QWidget* parent)
    : QWidget(parent)
    , m_shell(shell)
    , m_controller(controller)
    , m_sections(new QListWidget(this))
    , m_quit(new QPushButton(this)) {
    setObjectName(QStringLiteral("sidebar"));
    setMinimumWidth(rootLayout::sidebarMinimumWidth);
    setMaximumWidth(rootLayout::sidebarMaximumWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* lockUp = new QWidget;
    auto* lockUpLayout = new QHBoxLayout(lockUp);
    lockUpLayout->setContentsMargins(0, 0, 0, 0);
    lockUpLayout->setSpacing(11);
    lockUpLayout->addWidget(new BrandPicture(QStringLiteral("VistrelLogo"), QSize(49, 49)));
    lockUpLayout->addWidget(new VistrelWordmark(27));
    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 12, 16, 8);
    header->addWidget(new BrandCartoucheModifier(lockUp));
    header->addStretch();
    layout->addLayout(header);

    buildSections();
    layout->addWidget(m_sections, 1);
    auto* footer = new QVBoxLayout;
    footer->setContentsMargins(10, 0, 10, 10);
    footer->addWidget(buildFooter());
    layout->addLayout(footer);

    m_quit->setObjectName(QStringLiteral("quit"));
    setNativeButtonVariant(m_quit, NativeButtonVariant::textOnly);
    setAppFont(m_quit, AppFont::fixed(11, QFont::Medium));
    m_quit->setIcon(symbolIcon(Symbol::power, designColor(DesignColor::secondaryLabel, palette())));
    m_quit->setStyleSheet(QStringLiteral("text-align: left; padding: 14px 16px;"));
    layout->addWidget(m_quit);
    // Deferred to the next turn of the event loop, as a menu's quit is.
    connect(m_quit, &QPushButton::clicked, &m_controller,
            [this] { QTimer::singleShot(0, &m_controller, &AppController::requestQuit); });

    retranslate();
    followSelection();
    refreshFooter();
    connect(m_sections, &QListWidget::currentRowChanged, this, [this](int row) {
        for (std::size_t index = 0; index < rootLayout::sectionRows().size(); ++index) {
            if (rowOfSection(static_cast<int>(index)) == row)
                m_shell.selectSection(rootLayout::sectionRows()[index].section);
        }
    });
    connect(&m_shell, &ShellViewModel::changed, this, &Sidebar::followShell);
    connect(&m_controller, &AppController::trayAvailabilityChanged, this, &Sidebar::refreshFooter);
}

void Sidebar::buildSections() {
    m_sections->setObjectName(QStringLiteral("sections"));
    m_sections->setFrameShape(QFrame::NoFrame);
    m_sections->setIconSize(QSize(18, 18));
    m_sections->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_sections->viewport()->setAutoFillBackground(false);
    const QColor tint = designColor(DesignColor::brandBlue, palette());
    // Rows inset from the edges with rounded selections, as a sidebar shows them.
    const QColor selection = withOpacity(tint, 0.18);
    m_sections->setStyleSheet(
        QStringLiteral(
            "QListWidget { background: transparent; padding: 0 10px; outline: 0; }"
            "QListWidget::item { padding: 0 6px; border-radius: 6px; color: palette(text); }"
            "QListWidget::item:selected { background: rgba(%1, %2, %3, %4); }")
            .arg(selection.red())
            .arg(selection.green())
            .arg(selection.blue())
            .arg(selection.alpha()));
    for (const rootLayout::SectionRow& row : rootLayout::sectionRows()) {
        if (row.section == AppSection::settings) {
            // Sets "Réglages" apart; it cannot be selected and ignores the pointer.
            auto* divider = new QListWidgetItem(m_sections);
            divider->setFlags(Qt::NoItemFlags);
            divider->setSizeHint(QSize(0, 9));
            auto* line = new QFrame;
            line->setObjectName(QStringLiteral("divider"));
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Plain);
            line->setAttribute(Qt::WA_TransparentForMouseEvents);
            line->setStyleSheet(QStringLiteral("margin: 0 10px; color: palette(mid);"));
            m_sections->setItemWidget(divider, line);
        }
        auto* item = new QListWidgetItem(symbolIcon(row.symbol, tint), QString(), m_sections);
        item->setData(Qt::UserRole, static_cast<int>(row.section));
        item->setSizeHint(QSize(0, 32));
    }
}

QWidget* Sidebar::buildFooter() {
    auto* panel = new TintedSurface(0.05, false);
    panel->setObjectName(QStringLiteral("footer"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_aboutCard = new BrandButtonStyle(panel);
    m_aboutCard->setObjectName(QStringLiteral("aboutCard"));
    auto* card = new TintedSurface(0.06, true);
    auto* cardLayout = new QHBoxLayout(card);
    cardLayout->setContentsMargins(12, 12, 12, 12);
    cardLayout->setSpacing(10);
    auto* icon = new ManualIcon(ManualGlyph::scanBarcode);
    icon->setColor(DesignColor::brandBlue);
    icon->setFixedSize(18, 18);
    cardLayout->addWidget(icon);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    QLabel* title = label(AppFont::fixed(12, QFont::DemiBold), card);
    title->setObjectName(QStringLiteral("aboutTitle"));
    title->setText(QStringLiteral("Vistrel"));
    texts->addWidget(title);
    m_aboutSubtitle = label(AppFont::fixed(11), card);
    m_aboutSubtitle->setObjectName(QStringLiteral("version"));
    m_aboutSubtitle->setForegroundRole(QPalette::PlaceholderText);
    // The sidebar keeps its width: a longer language's version line goes on two lines.
    m_aboutSubtitle->setWordWrap(true);
    texts->addWidget(m_aboutSubtitle);
    // The texts take the card's whole width, so the version line wraps only when it must.
    cardLayout->addLayout(texts, 1);
    m_aboutCard->setContent(card);
    connect(m_aboutCard, &BrandButtonStyle::hoverChanged, card, qOverload<>(&QWidget::update));
    connect(m_aboutCard, &QAbstractButton::clicked, &m_controller,
            [this] { m_controller.openWindow(QStringLiteral("about")); });
    layout->addWidget(m_aboutCard);

    m_updateCapsule = new BrandButtonStyle(panel);
    m_updateCapsule->setObjectName(QStringLiteral("update-available"));
    auto* capsule = new TintedSurface(0.12, false, -1);
    auto* capsuleLayout = new QHBoxLayout(capsule);
    capsuleLayout->setContentsMargins(9, 4, 9, 4);
    capsuleLayout->setSpacing(4);
    auto* arrow = new QLabel(capsule);
    arrow->setPixmap(symbolPixmap(Symbol::arrowDownCircle,
                                  designColor(DesignColor::brandBlue, palette()), QSize(12, 12),
                                  devicePixelRatioF()));
    capsuleLayout->addWidget(arrow);
    m_updateText = label(AppFont::fixed(11, QFont::Medium), capsule);
    QPalette blue = m_updateText->palette();
    blue.setColor(QPalette::WindowText, designColor(DesignColor::accentText, palette()));
    m_updateText->setPalette(blue);
    capsuleLayout->addWidget(m_updateText);
    m_updateCapsule->setContent(capsule);
    connect(m_updateCapsule, &QAbstractButton::clicked, this, [this] {
        // The model reads the offer again: it may be stale by the time it is pressed.
        m_shell.announceAvailableUpdate();
    });
    auto* capsuleRow = new QHBoxLayout;
    capsuleRow->setContentsMargins(12, 0, 0, 10);
    capsuleRow->addWidget(m_updateCapsule);
    capsuleRow->addStretch();
    layout->addLayout(capsuleRow);
    return panel;
}

void Sidebar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void Sidebar::followShell() {
    if (m_language != m_shell.state().language)
        retranslate();
    followSelection();
    refreshFooter();
}

void Sidebar::retranslate() {
    const AppLanguage language = m_shell.state().language;
    m_language = language;
    for (int row = 0; row < m_sections->count(); ++row) {
        QListWidgetItem* item = m_sections->item(row);
        if (!(item->flags() & Qt::ItemIsSelectable))
            continue;
        const auto section = static_cast<AppSection>(item->data(Qt::UserRole).toInt());
        for (const rootLayout::SectionRow& entry : rootLayout::sectionRows()) {
            if (entry.section == section)
                item->setText(localizedText(entry.title, language));
        }
    }
    const QString aboutLabel = vistrel::windowTitle(QStringLiteral("about"), language);
    m_aboutCard->setToolTip(aboutLabel);
    m_aboutCard->setAccessibleName(aboutLabel);
    m_aboutSubtitle->setText(appVersionLabel(language));
    m_aboutCard->setAccessibleDescription(QStringLiteral("Vistrel, ") + m_aboutSubtitle->text());
    m_quit->setText(localizedText(Fr::text("Quitter Vistrel"), language));
    refreshFooter();
}

void Sidebar::followSelection() {
    const auto& rows = rootLayout::sectionRows();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (rows[index].section == m_shell.state().selectedSection &&
            m_sections->currentRow() != rowOfSection(static_cast<int>(index)))
            m_sections->setCurrentRow(rowOfSection(static_cast<int>(index)));
    }
}

void Sidebar::refreshFooter() {
    const ShellViewModel::State& state = m_shell.state();
    const std::optional<QString>& version = state.newerAvailableUpdate;
    m_updateCapsule->setVisible(version.has_value());
    if (version)
        m_updateText->setText(localizedText(Fr::text("%@ disponible"), state.language)
                                  .replace(QStringLiteral("%@"), *version));
    m_quit->setVisible(AppController::keepsRunningWhenWindowClosed(
        state.keepRunningWhenWindowClosed, m_controller.trayAvailable()));
}

} // namespace vistrel
