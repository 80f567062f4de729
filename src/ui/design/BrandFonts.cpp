/*
 * Registers the bundled faces once, on first use, and builds outline fonts from the family name Qt
 * reports for them.
 */
#include "ui/design/BrandFonts.h"

#include "ui/design/DesignLog.h"

#include <QFontDatabase>

namespace vistrel {

namespace {

QString registerBrandFonts() {
    QString family;
    for (const char* file :
         {":/vistrel/fonts/Cabin-Regular.otf", ":/vistrel/fonts/Cabin-Bold.otf"}) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        // A failed registration gives the id -1, and its family list is empty. The loop then goes
        // on, so one usable face is enough.
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (id < 0 || families.isEmpty()) {
            qCWarning(designLog) << "the bundled face" << file << "could not be registered";
            continue;
        }
        family = families.constFirst();
    }
    return family.isEmpty() ? QStringLiteral("Cabin") : family;
}

} // namespace

QString brandFontFamily() {
    static const QString family = registerBrandFonts();
    return family;
}

QFont brandFont(QFont::Weight weight, qreal pixelSize) {
    QFont font(brandFontFamily());
    font.setWeight(weight);
    // Qt needs a pixel size above zero: 12.5 becomes 13, and 0.3 rounds to 0 and is raised to 1.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

} // namespace vistrel
