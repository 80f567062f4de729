/*
 * Paints the badge card in units of its own, a square of badgeCardSide, so that one routine serves
 * both the widget on screen and the exported image. paintBadgeCard() measures every text first,
 * shares the height left over above and below the artwork, then draws from top to bottom. The
 * widget scales the painter to its size, and renderBadgeCard() draws at two pixels a unit. Fonts
 * and colours are fixed here rather than taken from the widget, so both give the same picture.
 */
#include "ui/badges/BadgeShareCard.h"

#include "core/LocalizableText.h"
#include "ui/badges/BadgeCellTexts.h"
#include "ui/badges/BadgeImage.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/VistrelWordmark.h"

#include <QFontMetricsF>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <cmath>

namespace vistrel {

namespace {

constexpr qreal shareCardCornerRadius = 44;
constexpr qreal titleSize = 44;
constexpr qreal titleSidePadding = 36;
constexpr qreal titleTopPadding = 44;
constexpr qreal artworkSide = 230;
constexpr qreal minimumSpacer = 8;
constexpr qreal captionSize = 13;
constexpr qreal captionKerning = 1.8;
constexpr qreal achievementSize = 16;
constexpr qreal achievementSidePadding = 48;
constexpr qreal achievementTopPadding = 10;
constexpr qreal wordmarkSize = 22;
constexpr qreal wordmarkTopPadding = 12;
constexpr qreal wordmarkBottomPadding = 30;

// The position is the sparkle's centre as a fraction of the card's side; the size is in card
// units.
struct Sparkle {
    qreal x;
    qreal y;
    qreal size;
};
constexpr Sparkle sparkles[] = {
    {0.17, 0.50, 16}, {0.84, 0.57, 20}, {0.22, 0.74, 12}, {0.80, 0.41, 11}, {0.12, 0.62, 9},
};

QColor grey(double level) {
    return QColor::fromRgbF(float(level), float(level), float(level), 1.0f);
}

// The interface's font at a size of its own, in points that are device-independent pixels,
// whatever text size the user chose: the card is the same picture for everyone.
QFont cardFont(qreal size, QFont::Weight weight) {
    QFont font = QGuiApplication::font();
    // At 96 pixels an inch, a size of 44 becomes 33 points.
    font.setPointSizeF(size * 72 / 96);
    font.setWeight(weight);
    return font;
}

// The font shrunk, down to `smallest` of its size, until `text` fits `width` on one line.
QFont fittingFont(const QString& text, qreal size, QFont::Weight weight, qreal width,
                  double smallest) {
    QFont font = cardFont(size, weight);
    // Steps of 2% of the full size: a title of 44 is tried at 44, then 43.12, and so on towards
    // 22. An empty text fits at once.
    for (qreal scale = 1.0; scale >= smallest; scale -= 0.02) {
        font = cardFont(size * scale, weight);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width)
            return font;
    }
    // Nothing fitted, so the smallest size is returned even though the text may still be wider
    // than asked.
    return cardFont(size * smallest, weight);
}

// Lays `text` out centred in `width`, breaking at words; the line count and height it takes.
struct Laid {
    // QTextLayout cannot be copied; behind a pointer, the result can be moved out of the functions
    // that build it.
    std::unique_ptr<QTextLayout> layout;
    int lines = 0;
    qreal height = 0;
};

Laid layOut(const QString& text, const QFont& font, qreal width) {
    Laid laid;
    laid.layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WordWrap);
    laid.layout->setTextOption(option);
    laid.layout->beginLayout();
    for (QTextLine line = laid.layout->createLine(); line.isValid();
         line = laid.layout->createLine()) {
        // The width has to be set first: it decides which words the line takes, and with them the
        // height read below.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, laid.height));
        laid.height += line.height();
        ++laid.lines;
    }
    laid.layout->endLayout();
    return laid;
}

// The achievement on two lines at most, shrunk down to 0.8 of its size before it is cut.
Laid achievementLayout(const QString& text, qreal width) {
    // Taking 0.02 away again and again gathers rounding errors; the small margin makes sure that
    // 0.8 itself, a size of 12.8, is still tried.
    for (qreal scale = 1.0; scale >= 0.8 - 1e-9; scale -= 0.02) {
        Laid laid = layOut(text, cardFont(achievementSize * scale, QFont::Normal), width);
        if (laid.lines <= 2)
            return laid;
    }
    return layOut(text, cardFont(achievementSize * 0.8, QFont::Normal), width);
}

// Centres on the whole card, not on the padded width the font was fitted to; both have the same
// middle.
void drawLine(QPainter& painter, const QString& text, const QFont& font, const QColor& colour,
              qreal top, qreal height) {
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRectF(0, top, badgeCardSide, height), Qt::AlignHCenter | Qt::AlignTop, text);
}

} // namespace

// Expects a painter whose units are card units with the origin at the card's corner, and a content
// whose tables pointer is set. The painter's state is given back as it was.
void paintBadgeCard(QPainter& painter, const BadgeCardContent& content) {
    const TranslationTables& tables = *content.tables;
    const AppLanguage language = content.language;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    QPainterPath card;
    card.addRoundedRect(QRectF(0, 0, badgeCardSide, badgeCardSide), shareCardCornerRadius,
                        shareCardCornerRadius);
    painter.fillPath(card, Qt::white);
    // Everything drawn after this stays inside the rounded corners.
    painter.setClipPath(card);

    const QColor blue = designColor(DesignColor::brandBlue, false);
    for (const Sparkle& sparkle : sparkles) {
        const QRectF square(sparkle.x * badgeCardSide - sparkle.size / 2,
                            sparkle.y * badgeCardSide - sparkle.size / 2, sparkle.size,
                            sparkle.size);
        paintDrawing(painter, symbolDrawing(Symbol::sparkle), square, withOpacity(blue, 0.55), 2,
                     true);
    }

    // The title as stored is on two lines; a third, in a translation, joins the second.
    const QStringList lines =
        LocalizableText(title(content.badge)).in(language, tables).split(u'\n');
    const QString first = lines.isEmpty() ? QString() : lines.first();
    const QString rest = lines.size() > 1 ? lines.mid(1).join(u' ') : QString();
    const qreal titleWidth = badgeCardSide - 2 * titleSidePadding;
    // Each line is fitted alone, so a long second line does not shrink the first.
    const QFont firstFont = fittingFont(first, titleSize, QFont::Bold, titleWidth, 0.5);
    const QFont restFont = fittingFont(rest, titleSize, QFont::Bold, titleWidth, 0.5);
    const qreal firstHeight = QFontMetricsF(firstFont).height();
    // A title of one line reserves no height for a second.
    const qreal restHeight = rest.isEmpty() ? 0 : QFontMetricsF(restFont).height();

    const QLocale locale = localeFor(language);
    // Capitals are made by the rules of the card's language, not the system's.
    const QString caption = locale.toUpper(
        LocalizableText(rawValue(family(content.badge))).in(language, tables) +
        QStringLiteral(" · ") + badgeLongDate(content.unlockedAt, language, content.zone));
    QFont captionFont = cardFont(captionSize, QFont::DemiBold);
    captionFont.setLetterSpacing(QFont::AbsoluteSpacing, captionKerning);
    const qreal captionHeight = QFontMetricsF(captionFont).height();

    const Laid sentence =
        achievementLayout(LocalizableText(achievement(content.badge)).in(language, tables),
                          badgeCardSide - 2 * achievementSidePadding);
    const QSizeF wordmark = wordmarkFrame(wordmarkSize);

    // Must add up the same heights and paddings as the drawing below steps through; change one and
    // the other has to follow.
    const qreal fixed = titleTopPadding + firstHeight + restHeight + artworkSide + captionHeight +
                        achievementTopPadding + sentence.height + wordmarkTopPadding +
                        wordmark.height() + wordmarkBottomPadding;
    // The rest is split in two equal gaps. 60 left over gives 30 each. With 10 left over each
    // would be 5 and is raised to 8, so the wordmark ends 6 lower, taking that from the bottom
    // padding.
    const qreal spacer = std::max(minimumSpacer, (badgeCardSide - fixed) / 2);

    qreal y = titleTopPadding;
    drawLine(painter, first, firstFont, blue, y, firstHeight);
    y += firstHeight;
    if (!rest.isEmpty()) {
        drawLine(painter, rest, restFont, grey(0.38), y, restHeight);
        y += restHeight;
    }
    y += spacer;
    // Passed as earned whatever the content says, so the card's artwork is in full colour.
    paintBadgeImage(painter, QRectF((badgeCardSide - artworkSide) / 2, y, artworkSide, artworkSide),
                    content.badge, true);
    y += artworkSide + spacer;
    drawLine(painter, caption, captionFont, grey(0.45), y, captionHeight);
    y += captionHeight + achievementTopPadding;
    // The text layout takes its colour from the painter's pen.
    painter.setPen(grey(0.24));
    // The lines are already centred within their own width, so only the side padding is added.
    sentence.layout->draw(&painter, QPointF(achievementSidePadding, y));
    y += sentence.height + wordmarkTopPadding;
    paintWordmark(painter, QRectF((badgeCardSide - wordmark.width()) / 2, y, wordmark.width(),
                                  wordmark.height()));
    painter.restore();
}

// The image is transparent outside the rounded corners. If its memory cannot be had, a null image
// comes back, which the caller has to check for.
QImage renderBadgeCard(const BadgeCardContent& content) {
    constexpr qreal ratio = 2;
    QImage image(int(badgeCardSide * ratio), int(badgeCardSide * ratio),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    // Before the painter opens, so that card units are mapped to two pixels each.
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    paintBadgeCard(painter, content);
    // The painter has to let go of the image before it is returned.
    painter.end();
    return image;
}

BadgeShareCard::BadgeShareCard(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("badgeShareCard"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Belongs to the widget alone: an exported card has no shadow. setGraphicsEffect() takes
    // ownership of it.
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor::fromRgbF(0, 0, 0, 0.12f));
    shadow->setBlurRadius(20);
    shadow->setOffset(0, 4);
    setGraphicsEffect(shadow);
}

// The size depends on the scale only, so new content needs just a repaint.
void BadgeShareCard::setContent(const BadgeCardContent& content) {
    m_content = content;
    update();
}

void BadgeShareCard::setScale(double scale) {
    if (scale == m_scale)
        return;
    m_scale = scale;
    // sizeHint() has changed, and the layout only asks for it again when told.
    updateGeometry();
    update();
}

QSize BadgeShareCard::sizeHint() const {
    const int side = int(std::round(badgeCardSide * m_scale));
    return QSize(side, side);
}

void BadgeShareCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Uses the widget's real size rather than m_scale, because sizeHint() rounds to whole pixels
    // and the card should still fill the widget exactly.
    painter.scale(width() / badgeCardSide, height() / badgeCardSide);
    paintBadgeCard(painter, m_content);
}

} // namespace vistrel
