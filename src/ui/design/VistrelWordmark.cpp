/*
 * Draws the product name as a filled outline instead of live text, so that it scales freely to any
 * frame. The outline is built once and shared by the widget and by the free paint function. The
 * widget's own part is to derive its fixed size from the nominal size, centre the frame in its
 * area and keep its tooltip and accessible name in the current language.
 */
#include "ui/design/VistrelWordmark.h"

#include "ui/design/BrandFonts.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"

#include <QEvent>
#include <QPainter>

#include <cmath>

namespace vistrel {

namespace {

// The lettering at a large size, cut once; painting only scales it.
const QPainterPath& letteringPath() {
    // Built at the first paint, not at program start, because fonts need the running application.
    static const QPainterPath path = [] {
        QPainterPath text;
        text.addText(0, 0, VistrelWordmark::letteringFont(), QStringLiteral("Vistrel"));
        return text;
    }();
    return path;
}

} // namespace

VistrelWordmark::VistrelWordmark(qreal size, QWidget* parent)
    : QWidget(parent)
    , m_size(size) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    retranslate();
}

QFont VistrelWordmark::letteringFont() {
    return brandFont(QFont::Bold, 200);
}

QSizeF VistrelWordmark::frameSize() const {
    return wordmarkFrame(m_size);
}

QSize VistrelWordmark::sizeHint() const {
    const QSizeF frame = frameSize();
    // Rounded up so that the frame is not clipped: size 36 gives 116.922 × 29.504, hence 117 × 30.
    return QSize(int(std::ceil(frame.width())), int(std::ceil(frame.height())));
}

void VistrelWordmark::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    QWidget::changeEvent(event);
}

void VistrelWordmark::retranslate() {
    const QString name = environmentText(this, Fr::text("Vistrel"));
    setToolTip(name);
    setAccessibleName(name);
}

void VistrelWordmark::paintEvent(QPaintEvent*) {
    const QSizeF frame = frameSize();
    QPainter painter(this);
    const QPointF centre = QRectF(rect()).center();
    paintWordmark(painter, QRectF(centre.x() - frame.width() / 2, centre.y() - frame.height() / 2,
                                  frame.width(), frame.height()));
}

QSizeF wordmarkFrame(qreal size) {
    return QSizeF(233.844 * size / 72, 59.008 * size / 72);
}

void paintWordmark(QPainter& painter, const QRectF& frame) {
    const QPainterPath& path = letteringPath();
    const QRectF bounds = path.boundingRect();
    // The smaller ratio fits both dimensions and keeps the letters' proportions.
    const qreal scale = std::min(frame.width() / bounds.width(), frame.height() / bounds.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(frame.center());
    painter.scale(scale, scale);
    // The painter applies these transforms to the path in reverse order: its centre goes to the
    // origin, is scaled there, then lands on the frame's centre. The text sits on a baseline at y
    // = 0, so its bounds do not start at the origin.
    painter.translate(-bounds.center());
    painter.fillPath(path, designColor(DesignColor::wordmarkInk, false));
    painter.restore();
}

} // namespace vistrel
