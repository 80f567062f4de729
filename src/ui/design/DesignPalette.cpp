#include "ui/design/DesignPalette.h"

#include "ui/design/DesignColor.h"
#include "ui/design/TextContrast.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace vistrel {

namespace {

QPalette paletteFor(bool dark) {
    // Text colours in a palette are opaque: Qt's widgets blend them with whatever lies behind
    // and expect the window colour underneath.
    const QColor window = designColor(DesignColor::windowBackground, dark);
    const QColor base = designColor(DesignColor::controlBackground, dark);
    const QColor text = composited(designColor(DesignColor::primaryLabel, dark), window);
    const QColor secondary = composited(designColor(DesignColor::secondaryLabel, dark), window);
    const QColor tertiary = composited(designColor(DesignColor::tertiaryLabel, dark), window);
    const QColor accent = designColor(DesignColor::accentFill, dark);
    // Fusion lightens a dark bezel by up to a half where it draws one of its own (menus,
    // spin boxes, a sorted table header): the primary label still reads on it.
    const QColor button = dark ? QColor(60, 60, 60) : QColor(255, 255, 255);

    QPalette palette(text, button, button.lighter(115), button.darker(160), button.darker(130),
                     text, text, base, window);
    palette.setColor(QPalette::AlternateBase, dark ? QColor(40, 40, 40) : QColor(244, 245, 245));
    palette.setColor(QPalette::ToolTipBase, dark ? QColor(60, 60, 60) : QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, text);
    // Hints and captions (a field's placeholder, the version line) are read too.
    palette.setColor(QPalette::PlaceholderText, secondary);
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, designColor(DesignColor::link, dark));
    palette.setColor(QPalette::LinkVisited, designColor(DesignColor::link, dark));
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Shadow, Qt::black);
    // Between the secondary and tertiary labels: disabled, yet still legible on a bezel.
    const QColor disabledText = QColor::fromRgbF((secondary.redF() + tertiary.redF()) / 2,
                                                 (secondary.greenF() + tertiary.greenF()) / 2,
                                                 (secondary.blueF() + tertiary.blueF()) / 2);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, disabledText);
    }
    // A disabled bezel recedes toward the window, so its dimmed label keeps its contrast.
    palette.setColor(QPalette::Disabled, QPalette::Button,
                     dark ? QColor(54, 54, 54) : QColor(246, 246, 246));
    palette.setColor(QPalette::Inactive, QPalette::Highlight, accent);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, secondary);
    return palette;
}

} // namespace

QPalette lightPalette() {
    return paletteFor(false);
}

QPalette darkPalette() {
    return paletteFor(true);
}

void applyAppearance(QApplication& application, AppAppearance appearance, bool systemIsDark) {
    const bool dark =
        appearance == AppAppearance::dark || (appearance == AppAppearance::system && systemIsDark);
    application.setPalette(dark ? darkPalette() : lightPalette());
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->testAttribute(Qt::WA_SetPalette)) {
            window->setPalette(QPalette());
        } else {
            // Told directly, shown or not: QApplication::setPalette reaches neither a window
            // never shown yet nor, it turns out, one on screen, which kept the old look.
            QEvent change(QEvent::ApplicationPaletteChange);
            QCoreApplication::sendEvent(window, &change);
        }
    }
}

} // namespace vistrel
