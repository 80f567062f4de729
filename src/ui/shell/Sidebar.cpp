#include "ui/shell/Sidebar.h"

#include "app/AppVersion.h"
#include "app/viewmodels/ShellViewModel.h"
#include "core/LocalizedText.h"
#include "ui/design/AppFont.h"
#include "ui/design/BrandButtonStyle.h"
#include "ui/design/BrandCartoucheModifier.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/DividerLine.h"
#include "ui/design/FlushLayout.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/design/ManualIcon.h"
#include "ui/design/VistrelWordmark.h"
#include "ui/design/WidgetLook.h"
#include "ui/profiles/ProfileWidgets.h"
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
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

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

// A section row as a sidebar lists it: inset from the edges, the selection a rounded tint of
// the brand blue, the title in the palette's text colour, all read at paint time so that a
// switch of look reaches them (a style sheet kept the colours of the look it was built in).
class SidebarRowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int inset = 10;
    static constexpr int padding = 6;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRect row = option.rect.adjusted(inset, 0, -inset, 0);
        if (option.state & QStyle::State_Selected) {
            QPainterPath shape;
            shape.addRoundedRect(QRectF(row), 6, 6);
            painter->fillPath(
                shape, withOpacity(designColor(DesignColor::brandBlue, option.palette), 0.18));
        }
        int left = row.left() + padding;
        if (!item.icon.isNull()) {
            const QSize icon = item.decorationSize;
            item.icon.paint(painter,
                            QRect(QPoint(left, row.center().y() - icon.height() / 2 + 1), icon));
            left += icon.width() + padding;
        }
        const QRect words(left, row.top(), std::max(0, row.right() - padding - left), row.height());
        painter->setFont(item.font);
        painter->setPen(option.palette.color(QPalette::Text));
        painter->drawText(words, Qt::AlignLeft | Qt::AlignVCenter,
                          item.fontMetrics.elidedText(item.text, Qt::ElideRight, words.width()));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QVariant own = index.data(Qt::SizeHintRole);
        const int line = option.fontMetrics.height() + 2 * padding;
        const int height = own.isValid() ? own.toSize().height() : line;
        // The divider keeps its height; a row grows with the text size.
        return {0, index.flags() & Qt::ItemIsSelectable ? std::max(height, line) : height};
    }
};

// "Quitter Vistrel": a text-only button across the sidebar, its symbol and words at the
// leading edge, padded 16 and 14, in the secondary label colour of the look shown.
class SidebarQuitButton final : public QPushButton {
public:
    static constexpr QSize padding{16, 14};

    explicit SidebarQuitButton(QWidget* parent)
        : QPushButton(parent) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        followDesignColour(this, QPalette::ButtonText, DesignColor::secondaryLabel,
                           PaletteGroups::enabled);
        followLook();
    }

    QSize sizeHint() const override {
        const QSize label = labelSize();
        return {label.width() + 2 * padding.width(), label.height() + 2 * padding.height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        // The label is centred in the rectangle it is given: given its own width at the
        // padding, it stands at the leading edge.
        option.rect = QStyle::visualRect(
            layoutDirection(), rect(),
            QRect(QPoint(padding.width(), 0), QSize(labelSize().width(), height())));
        painter.drawControl(QStyle::CE_PushButton, option);
    }
    void changeEvent(QEvent* event) override {
        QPushButton::changeEvent(event);
        if (event->type() == QEvent::PaletteChange)
            followLook();
    }

private:
    QSize labelSize() const {
        const QSize words = fontMetrics().size(Qt::TextShowMnemonic, text());
        const QSize symbol = iconSize();
        return {symbol.width() + 4 + words.width(), std::max(symbol.height(), words.height())};
    }
    void followLook() {
        const QColor ink = designColor(DesignColor::secondaryLabel, palette());
        if (ink != m_ink) {
            m_ink = ink;
            setIcon(symbolIcon(Symbol::power, ink));
        }
    }

    QColor m_ink;
};

} // namespace

int Sidebar::rowOfSection(int sectionIndex) {
    return sectionIndex < 4 ? sectionIndex : settingsRow;
}

Sidebar::Sidebar(ShellViewModel& shell, AppController& controller, QWidget* parent)
    : QWidget(parent)
    , m_shell(shell)
    , m_controller(controller)
    , m_sections(new QListWidget(this))
    , m_quit(new SidebarQuitButton(this)) {
    setObjectName(QStringLiteral("sidebar"));
    setMinimumWidth(rootLayout::sidebarMinimumWidth);
    setMaximumWidth(rootLayout::sidebarMaximumWidth);
    auto* layout = flushColumn(this, 0);

    auto* lockUp = new QWidget;
    auto* lockUpLayout = flushRow(lockUp, 11);
    lockUpLayout->addWidget(new BrandPicture(QStringLiteral("VistrelLogo"), QSize(49, 49)));
    lockUpLayout->addWidget(new VistrelWordmark(27));
    auto* header = new QHBoxLayout;
    // 16, 12 and 8 around the lock-up, the cartouche's own margins included: it keeps them in
    // both looks, so its plate never pushes the list down.
    header->setContentsMargins(6, 4, 6, 0);
    auto* cartouche = new BrandCartoucheModifier(lockUp);
    cartouche->setKeepsPlateRoom(true);
    header->addWidget(cartouche);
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
    // The window shows through the list.
    m_sections->setAutoFillBackground(false);
    m_sections->viewport()->setAutoFillBackground(false);
    m_sections->setItemDelegate(new SidebarRowDelegate(m_sections));
    // The brand blue is the same in both looks.
    const QColor tint = designColor(DesignColor::brandBlue, false);
    for (const rootLayout::SectionRow& row : rootLayout::sectionRows()) {
        if (row.section == AppSection::settings) {
            // Sets "Réglages" apart; it cannot be selected and ignores the pointer.
            auto* divider = new QListWidgetItem(m_sections);
            divider->setFlags(Qt::NoItemFlags);
            divider->setSizeHint(QSize(0, 9));
            auto* line = new QWidget;
            line->setObjectName(QStringLiteral("divider"));
            line->setAttribute(Qt::WA_TransparentForMouseEvents);
            auto* inset = new QVBoxLayout(line);
            inset->setContentsMargins(SidebarRowDelegate::inset + 10, 0,
                                      SidebarRowDelegate::inset + 10, 0);
            inset->addStretch();
            inset->addWidget(new DividerLine);
            inset->addStretch();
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
    auto* layout = flushColumn(panel, 0);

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
    QLabel* title = textLabel(AppFont::fixed(12, QFont::DemiBold), std::nullopt, false, card);
    title->setObjectName(QStringLiteral("aboutTitle"));
    title->setText(QStringLiteral("Vistrel"));
    texts->addWidget(title);
    m_aboutSubtitle = textLabel(AppFont::fixed(11), std::nullopt, false, card);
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
    m_updateText = textLabel(AppFont::fixed(11, QFont::Medium), std::nullopt, false, capsule);
    setTextColour(m_updateText, DesignColor::accentText);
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
    else if (event->type() == QEvent::FontChange)
        fitWidth();
    QWidget::changeEvent(event);
}

void Sidebar::fitWidth() {
    // As wide as its longest section name and its version line need, within the column's
    // bounds: at the large text size they no longer fit the usual width, and the version line
    // goes on two lines only in a language where it is longer than the widest column.
    const QFontMetrics rows(m_sections->font());
    int widest = 0;
    for (int row = 0; row < m_sections->count(); ++row)
        widest = std::max(widest, rows.horizontalAdvance(m_sections->item(row)->text()));
    // A few pixels more: another display's hinting draws the same words a little wider.
    const int rowsNeed = widest + m_sections->iconSize().width() + 2 * SidebarRowDelegate::inset +
                         3 * SidebarRowDelegate::padding + 4;
    // The footer's margins (10), the card's (12) and its icon with its spacing (18 + 10).
    const int versionNeed =
        QFontMetrics(m_aboutSubtitle->font()).horizontalAdvance(m_aboutSubtitle->text()) + 2 * 10 +
        2 * 12 + 18 + 10;
    setMinimumWidth(std::clamp(std::max(rowsNeed, versionNeed), rootLayout::sidebarMinimumWidth,
                               rootLayout::sidebarMaximumWidth));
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
    fitWidth();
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
