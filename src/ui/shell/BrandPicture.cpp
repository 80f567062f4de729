/*
 * Renders the application's SVG pictures into pixmaps at the size and pixel density asked for, and
 * offers a widget that draws one afresh on each paint, so it stays sharp when resized.
 */
#include "ui/shell/BrandPicture.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace vistrel {

QString brandPicturePath(const QString& name) {
    return QStringLiteral(":/vistrel/images/") + name + QStringLiteral(".svg");
}

QPixmap brandPicture(const QString& name, QSize size, qreal devicePixelRatio, bool fill) {
    QSvgRenderer renderer(brandPicturePath(name));
    if (!renderer.isValid() || size.isEmpty())
        return {};
    // At ratio 2, a size of 100 by 50 allocates 200 by 100 pixels, while painting keeps using
    // logical units.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    const QSizeF drawn =
        QSizeF(renderer.defaultSize())
            .scaled(QSizeF(size), fill ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    // A 100 by 50 picture in a 200 by 200 area is drawn 200 by 100 from y = 50; with fill it is
    // 400 by 200 from x = -100, and the sides are cropped.
    const QRectF target((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2,
                        drawn.width(), drawn.height());
    QPainter painter(&pixmap);
    renderer.render(&painter, target);
    return pixmap;
}

BrandPicture::BrandPicture(QString name, QSize size, QWidget* parent)
    : QWidget(parent)
    , m_name(std::move(name))
    , m_size(size) {
    setObjectName(m_name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(size);
}

void BrandPicture::setFill(bool fill) {
    m_fill = fill;
    // Lifts the constructor's fixed size, so a layout may stretch the widget.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    update();
}

void BrandPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, brandPicture(m_name, size(), devicePixelRatioF(), m_fill));
}

} // namespace vistrel
