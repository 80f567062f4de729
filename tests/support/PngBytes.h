#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <QSize>

namespace vistrel::testing {

// A PNG of `size` in one colour, as a screenshot's bytes would come from a file or a paste.
inline QByteArray pngBytes(QColor colour, QSize size = QSize(64, 40)) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

} // namespace vistrel::testing
