// icon_renderer SVG SIZE OUT.png: draws the program's icon at one of the icon theme's sizes, so
// the theme's bitmaps always follow the one drawing the program shows.
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool sized = false;
    const int size = arguments.size() == 4 ? arguments[2].toInt(&sized) : 0;
    if (!sized || size <= 0 || size > 1024) {
        std::fputs("usage: icon_renderer SVG SIZE OUT.png\n", stderr);
        return 2;
    }
    QSvgRenderer drawing(arguments[1]);
    if (!drawing.isValid()) {
        std::fprintf(stderr, "icon_renderer: %s is not a drawing\n", qPrintable(arguments[1]));
        return 1;
    }
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    if (!icon.save(arguments[3], "PNG")) {
        std::fprintf(stderr, "icon_renderer: cannot write %s\n", qPrintable(arguments[3]));
        return 1;
    }
    return 0;
}
