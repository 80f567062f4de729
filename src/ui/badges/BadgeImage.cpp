/*
 * Draws a badge into a rectangle for any painter, and wraps that in a small widget. The picture is
 * looked up once per badge, drawn into a temporary image, greyed there if the badge is locked, and
 * only then placed on the caller's painter.
 */
#include "ui/badges/BadgeImage.h"

#include "ui/design/DesignColor.h"
#include "ui/design/GlyphPainting.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace vistrel {

namespace {

constexpr qreal inset = 4;
constexpr double lockedOpacity = 0.38;

// The badge's own picture, kept once read; a missing one is remembered as missing.
const QImage& artwork(Badge badge) {
    // Shared by every caller without a lock, so badges must be painted from one thread.
    static QHash<int, QImage> read;
    const auto found = read.constFind(int(badge));
    if (found != read.constEnd())
        return *found;
    const QString path = QStringLiteral(":/badges/badge-") + rawValue(badge);
    QImage image;
    if (QFile::exists(path))
        image.load(path);
    // The reference points into the hash, and a later insertion may move its contents: use it
    // before asking for another badge.
    return *read.insert(int(badge), image);
}

QImage greyed(const QImage& image) {
    // Plain ARGB, not premultiplied, so the grey is worked out from the true colour and the alpha
    // is kept: red 200, green 100, blue 0 at alpha 128 becomes 118 three times, still at alpha
    // 128.
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int level = qGray(line[x]);
            line[x] = qRgba(level, level, level, qAlpha(line[x]));
        }
    }
    return grey;
}

} // namespace

void paintBadgeImage(QPainter& painter, const QRectF& frame, Badge badge, bool isEarned) {
    const QRectF area = frame.adjusted(inset, inset, -inset, -inset);
    // A frame of 8 or less has nothing left after the inset.
    if (area.width() <= 0 || area.height() <= 0)
        return;
    const QImage& own = artwork(badge);
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Drawn into an image of its own at the device's pixels, so the grey of a locked badge
    // and its opacity apply to the picture alone.
    const qreal side = std::min(area.width(), area.height());
    // A frame of 52 leaves 44, which is 88 pixels on a screen of ratio 2.
    const QSize pixels(int(std::ceil(side * ratio)), int(std::ceil(side * ratio)));
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter drawing(&picture);
        drawing.setRenderHint(QPainter::Antialiasing);
        drawing.setRenderHint(QPainter::SmoothPixmapTransform);
        if (!own.isNull()) {
            // Fitted whole and centred: a picture of 200 by 100 in 88 pixels is drawn 88 by 44,
            // starting 22 down.
            const QSizeF fitted = QSizeF(own.size()).scaled(QSizeF(pixels), Qt::KeepAspectRatio);
            const QRectF target((pixels.width() - fitted.width()) / 2,
                                (pixels.height() - fitted.height()) / 2, fitted.width(),
                                fitted.height());
            drawing.drawImage(target, own);
        } else {
            paintDrawing(drawing, symbolDrawing(Symbol::rosette), QRectF(QPointF(), QSizeF(pixels)),
                         designColor(DesignColor::brandAmber, false), 2, true);
        }
    }
    if (!isEarned)
        picture = greyed(picture);
    // Set only after the drawing, which worked in raw pixels; from here the image measures its
    // size in points again.
    picture.setDevicePixelRatio(ratio);
    painter.save();
    // Multiplied into the opacity the caller had set: a locked badge under 0.5 is drawn at 0.19.
    painter.setOpacity(painter.opacity() * (isEarned ? 1.0 : lockedOpacity));
    painter.drawImage(QPointF(area.center().x() - side / 2, area.center().y() - side / 2), picture);
    painter.restore();
}

BadgeImage::BadgeImage(Badge badge, bool isEarned, int side, QWidget* parent)
    : QWidget(parent)
    , m_badge(badge)
    , m_earned(isEarned)
    , m_side(side) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void BadgeImage::setBadge(Badge badge, bool isEarned) {
    // The widget's size never depends on the badge, so a change needs a repaint but no new layout.
    if (badge == m_badge && isEarned == m_earned)
        return;
    m_badge = badge;
    m_earned = isEarned;
    update();
}

void BadgeImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintBadgeImage(painter, QRectF(rect()), m_badge, m_earned);
}

} // namespace vistrel
