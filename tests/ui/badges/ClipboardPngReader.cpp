// Reads the clipboard's "image/png" as another X client of the desktop does, and writes it to
// the file its argument names. Exits 1 when the clipboard holds no PNG, 2 when misused.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2)
        return 2;
    const QMimeData* held = QGuiApplication::clipboard()->mimeData();
    if (!held || !held->hasFormat(QStringLiteral("image/png")))
        return 1;
    QFile out(arguments.at(1));
    if (!out.open(QIODevice::WriteOnly))
        return 2;
    out.write(held->data(QStringLiteral("image/png")));
    return 0;
}
