/*
 * Turns a window into a picture and a text listing that can be read side by side. writePicture
 * grabs the window, saves the image, then writes the lines of widgetTree, which walks the visible
 * children from the root down. It returns the image, so a caller can pass it on to distinctColours
 * without reading the file again.
 */
#include "ui/shell/ScreenPictures.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QSet>
#include <QTextStream>
#include <QWidget>

namespace vistrel::testing {

namespace {

QString textOf(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    // A button that shows only an icon has no text, so its accessible name stands in for it.
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text().isEmpty() ? button->accessibleName() : button->text();
    if (const auto* list = qobject_cast<const QListWidget*>(&widget)) {
        QStringList rows;
        for (int row = 0; row < list->count(); ++row)
            rows << list->item(row)->text();
        return rows.join(QStringLiteral(" | "));
    }
    if (widget.isWindow())
        return widget.windowTitle();
    return {};
}

void describe(const QWidget& widget, const QWidget& root, int depth, QStringList& lines) {
    // Positions are relative to the root at every depth, not to the parent, so they match pixels
    // of the grabbed picture; the root itself is at 0,0.
    const QRect geometry(widget.mapTo(&root, QPoint(0, 0)), widget.size());
    QString line = QString(depth * 2, u' ') + QString::fromLatin1(widget.metaObject()->className());
    // Names starting with qt_ are Qt's own for its internal widgets and would only add noise.
    if (!widget.objectName().isEmpty() && !widget.objectName().startsWith(QStringLiteral("qt_")))
        line += QStringLiteral(" #") + widget.objectName();
    const QString text = textOf(widget);
    // A line break in the text is written as two characters, which keeps each widget on one line.
    if (!text.isEmpty())
        line += QStringLiteral(" \"") + QString(text).replace(u'\n', QStringLiteral("\\n")) + u'"';
    line += QStringLiteral(" [%1,%2 %3x%4]")
                .arg(geometry.x())
                .arg(geometry.y())
                .arg(geometry.width())
                .arg(geometry.height());
    lines << line;
    for (const QObject* child : widget.children()) {
        const auto* childWidget = qobject_cast<const QWidget*>(child);
        // Child windows such as dialogs are skipped, since they are drawn apart and do not appear
        // in this window's picture.
        if (childWidget != nullptr && !childWidget->isWindow() && childWidget->isVisible())
            describe(*childWidget, root, depth + 1, lines);
    }
}

} // namespace

QStringList widgetTree(const QWidget& root) {
    QStringList lines;
    describe(root, root, 0, lines);
    return lines;
}

QString picturesFolder(const QString& fallback) {
    const QString folder = qEnvironmentVariableIsSet("VISTREL_SCREENS_OUT")
                               ? qEnvironmentVariable("VISTREL_SCREENS_OUT")
                               : fallback;
    QDir().mkpath(folder);
    return folder;
}

QImage writePicture(QWidget& window, const QString& folder, const QString& name) {
    const QImage image = window.grab().toImage();
    image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
    QFile tree(QDir(folder).filePath(name + QStringLiteral(".txt")));
    // Truncating removes the lines of an earlier, longer tree. If the file cannot be opened, the
    // tree is skipped and the image is still returned.
    if (tree.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream out(&tree);
        for (const QString& line : widgetTree(window))
            out << line << '\n';
    }
    return image;
}

int distinctColours(const QImage& image) {
    QSet<QRgb> colours;
    // Every third pixel of every third row is enough for an estimate: a 300 by 300 image costs
    // 10,000 reads instead of 90,000. Details thinner than three pixels can be missed, and an
    // empty image gives 0.
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    }
    return static_cast<int>(colours.size());
}

} // namespace vistrel::testing
