/*
 * Builds the tile's labels, bar, pill and picture once, in the constructor, and fills them
 * afterwards through show(), which takes a cell of the view model and asks BadgeCellTexts for the
 * words. Whether the badge is earned decides there which detail is read, whether the bar may
 * appear and whether the button is enabled. Sizes come from the layout, so the height follows the
 * width given. Painting goes from back to front: the tile, what the base class draws, then the
 * focus ring.
 */
#include "ui/badges/BadgeCell.h"

#include "ui/badges/BadgeCellTexts.h"
#include "ui/badges/BadgeImage.h"
#include "ui/design/AppFont.h"
#include "ui/design/ButtonKeys.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/PlainToolTip.h"
#include "ui/design/WidgetLook.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QVBoxLayout>

#include <cmath>

namespace vistrel {

namespace {

constexpr int padding = 10;
constexpr int spacing = 12;
constexpr int lineSpacing = 3;
constexpr qreal cornerRadius = 10;
constexpr double tileOpacity = 0.3;

} // namespace

// "Nouveau badge" on a blue capsule. Drawn rather than a label: it repeats what the cell's
// description says, so screen readers are not given it twice.
class BadgePill final : public QWidget {
public:
    explicit BadgePill(QWidget* parent)
        : QWidget(parent) {
        setObjectName(QStringLiteral("newPill"));
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        setAppFont(this, AppFont::fixed(10, QFont::DemiBold));
    }

    // The capsule's width depends on the text, so the layout has to be told as well as the
    // painting.
    void setText(const QString& text) {
        m_text = text;
        updateGeometry();
        update();
    }
    const QString& text() const { return m_text; }

    // Rounds up so that a fractional width never cuts the last letter, then leaves 7 pixels at
    // each side and 2 above and below: words 70.3 wide ask for 71 + 14 = 85.
    QSize sizeHint() const override {
        const QFontMetricsF metrics(font());
        return QSize(int(std::ceil(metrics.horizontalAdvance(m_text))) + 14,
                     int(std::ceil(metrics.height())) + 4);
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF area = rect();
        painter.setPen(Qt::NoPen);
        painter.setBrush(designColor(DesignColor::accentFill, palette()));
        // A radius of half the height turns both ends into half circles.
        painter.drawRoundedRect(area, area.height() / 2, area.height() / 2);
        painter.setPen(Qt::white);
        painter.setFont(font());
        painter.drawText(area, Qt::AlignCenter, m_text);
    }

private:
    QString m_text;
};

// The children start without a parent: the layouts hand them to the content widget, those of the
// column once the row takes it in. The picture starts as locked until show() gives the real state.
BadgeCell::BadgeCell(Badge badge, bool featured, QWidget* parent)
    : BrandButtonStyle(parent)
    , m_badge(badge)
    , m_featured(featured)
    , m_image(new BadgeImage(badge, false, featured ? 84 : 52))
    , m_pill(new BadgePill(nullptr))
    , m_title(makePlainLabel(QStringLiteral("title"), nullptr, true))
    , m_detail(makePlainLabel(QStringLiteral("detail"), nullptr, true))
    , m_bar(new QProgressBar)
    , m_progress(makePlainLabel(QStringLiteral("progress"), nullptr)) {
    setObjectName(QStringLiteral("badgeCell-") + rawValue(badge));
    // Tab gives the focus but a click does not, so the ring is not left behind by the mouse.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAppFont(m_title,
               (featured ? AppFont::title3() : AppFont::callout()).weighted(QFont::DemiBold));
    setAppFont(m_detail, AppFont::caption());
    setAppFont(m_progress, AppFont::caption2().withMonospacedDigits());
    m_bar->setObjectName(QStringLiteral("progressBar"));
    m_bar->setTextVisible(false);
    m_bar->setFixedHeight(6);
    // Thousandths rather than the real target: the counts are 64-bit, the bar's values are int.
    m_bar->setRange(0, 1000);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("cellContent"));
    // Presses on the words or the picture fall through to the button underneath.
    content->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(padding, padding, padding, padding);
    row->setSpacing(spacing);
    row->addWidget(m_image, 0, Qt::AlignVCenter);
    auto* column = new QVBoxLayout;
    column->setSpacing(lineSpacing);
    column->addWidget(m_pill, 0, Qt::AlignLeft);
    column->addWidget(m_title);
    column->addWidget(m_detail);
    column->addWidget(m_bar);
    column->addWidget(m_progress);
    // Takes the height left over when the row is taller than these words need, keeping them at the
    // top.
    column->addStretch(1);
    row->addLayout(column, 1);
    setContent(content);
}

// Defined here because the header only declares BadgePill, and the conversion to QWidget needs the
// full class.
QWidget* BadgeCell::pill() const {
    return m_pill;
}

QSize BadgeCell::minimumSizeHint() const {
    return layout()->minimumSize();
}

QSize BadgeCell::sizeHint() const {
    // Prefers 480 or 200 pixels, or more if the contents cannot be that narrow, then the height
    // that goes with that width.
    const int width = std::max(minimumSizeHint().width(), m_featured ? 480 : 200);
    return QSize(width, heightForWidth(width));
}

int BadgeCell::heightForWidth(int width) const {
    return layout()->totalHeightForWidth(width);
}

// Can be called again at any time: it sets every part that depends on the cell, hiding what no
// longer applies. It hides QWidget::show() by name, so calls on a BadgeCell need both arguments.
void BadgeCell::show(const BadgesViewModel::Cell& cell, const BadgeCellTexts& texts) {
    const bool earned = cell.isEarned();
    m_new = cell.isNew;
    m_image->setBadge(cell.badge, earned);
    m_pill->setText(texts.words(Fr::text("Nouveau badge")));
    m_pill->setVisible(cell.isNew);
    const QString name = texts.title(cell.badge);
    m_title->setText(name);
    m_detail->setText(earned ? texts.earnedDate(cell) : texts.lockedText(cell));
    const bool counts = !earned && cell.progress;
    m_bar->setVisible(counts);
    m_progress->setVisible(counts);
    if (counts) {
        const auto [current, target] = *cell.progress;
        // 7 of 10 gives 700. 12 of 10 would give 1200 and is held at 1000, because QProgressBar
        // ignores a value outside its range. A target of 0 gives an empty bar instead of a
        // division by zero.
        m_bar->setValue(target > 0 ? int(std::min<qint64>(1000, current * 1000 / target)) : 0);
        m_progress->setText(texts.progressText(current, target));
    }
    setEnabled(earned);
    const QString tip = texts.toolTip(cell);
    setToolTip(tip.isEmpty() ? QString() : plainToolTip(tip));
    setAccessibleName(name);
    setAccessibleDescription(texts.accessibleValue(cell));
    recolour();
}

void BadgeCell::recolour() {
    QPalette bar = m_bar->palette();
    // Without a named group the colour goes to all of them, which matters because the bar is only
    // visible in a locked, hence disabled, cell.
    bar.setColor(QPalette::Highlight, designColor(DesignColor::brandBlue, palette()));
    m_bar->setPalette(bar);
    // In every colour group: a locked cell is disabled, and its words must still read.
    setTextColour(m_title, DesignColor::primaryLabel);
    setTextColour(m_detail, DesignColor::secondaryLabel);
    setTextColour(m_progress, DesignColor::secondaryLabel);
}

void BadgeCell::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange)
        recolour();
    BrandButtonStyle::changeEvent(event);
}

void BadgeCell::keyPressEvent(QKeyEvent* event) {
    if (!pressOnReturn(*this, *event))
        BrandButtonStyle::keyPressEvent(event);
}

void BadgeCell::paintEvent(QPaintEvent* event) {
    {
        // This painter must be gone before the base class opens its own on the same widget, hence
        // the block.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath tile;
        tile.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
        painter.fillPath(
            tile, withOpacity(designColor(DesignColor::quaternaryLabel, palette()), tileOpacity));
    }
    BrandButtonStyle::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    // Drawn last so nothing covers it, and one pixel inside the edge so it is not clipped.
    paintFocusRing(painter, *this, QRectF(rect()).adjusted(1, 1, -1, -1), cornerRadius);
}

} // namespace vistrel
