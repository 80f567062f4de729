/*
 * Describes fonts as small values and turns them into a QFont only when a text size is known. The
 * named styles and fixed() create a description, the modifiers return a changed copy, and
 * resolvedFont() takes its size from resolvedSize(). A description can thus be kept and resolved
 * again when the text size changes.
 */
#include "ui/design/AppFont.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace vistrel {

double baseSize(TextStyle style) {
    switch (style) {
    case TextStyle::title2:
        return 17;
    case TextStyle::title3:
        return 15;
    case TextStyle::headline:
    case TextStyle::body:
        return 13;
    case TextStyle::callout:
        return 12;
    case TextStyle::subheadline:
        return 11;
    case TextStyle::caption:
    case TextStyle::caption2:
        return 10;
    }
    // Reached only by a value outside the enumeration; it falls back to the body size.
    return 13;
}

namespace {

// Setting textStyle makes resolvedSize() ignore pointSize, which keeps its default.
AppFont styled(TextStyle style, std::optional<QFont::Weight> weight = std::nullopt,
               double readability = 0) {
    AppFont font;
    font.textStyle = style;
    font.fontWeight = weight;
    font.readabilityAdjustment = readability;
    return font;
}

} // namespace

AppFont AppFont::title2() {
    return styled(TextStyle::title2);
}
AppFont AppFont::title3() {
    return styled(TextStyle::title3);
}
AppFont AppFont::headline() {
    return styled(TextStyle::headline, QFont::DemiBold);
}
AppFont AppFont::subheadline() {
    return styled(TextStyle::subheadline);
}
AppFont AppFont::body() {
    return styled(TextStyle::body);
}
AppFont AppFont::callout() {
    return styled(TextStyle::callout);
}
AppFont AppFont::caption() {
    return styled(TextStyle::caption, std::nullopt, 1.0);
}
AppFont AppFont::caption2() {
    return styled(TextStyle::caption2, std::nullopt, 1.0);
}

// Leaves textStyle empty, so pointSize counts; the size still scales with the chosen text size.
AppFont AppFont::fixed(double pointSize, QFont::Weight weight, FontDesign design) {
    AppFont font;
    font.pointSize = pointSize;
    font.fontWeight = weight;
    font.design = design;
    return font;
}

AppFont AppFont::weighted(QFont::Weight weight) const {
    AppFont font = *this;
    font.fontWeight = weight;
    return font;
}

AppFont AppFont::withDesign(FontDesign value) const {
    AppFont font = *this;
    font.design = value;
    return font;
}

AppFont AppFont::withMonospacedDigits() const {
    AppFont font = *this;
    font.usesMonospacedDigits = true;
    return font;
}

// The adjustment is added before scaling and so grows with the text: a caption is 10 + 1 = 11 at a
// scale of 1, and 22 at a scale of 2.
double AppFont::resolvedSize(AppTextSize size) const {
    const double base = textStyle ? baseSize(*textStyle) : pointSize;
    return (base + readabilityAdjustment) * textSizeScale(size);
}

// Converts the size for Qt: body text at a scale of 1 is 13 pixels, so 13 × 72 / 96 = 9.75 points.
QFont AppFont::resolvedFont(AppTextSize size) const {
    QFont font = design == FontDesign::monospaced
                     ? QFontDatabase::systemFont(QFontDatabase::FixedFont)
                     : QGuiApplication::font();
    // Qt's points are 1/72 inch at 96 dots per inch; the interface's points are pixels.
    font.setPointSizeF(resolvedSize(size) * 72.0 / 96.0);
    // Weight and slant are set outright, so those of the desktop's font do not carry over.
    font.setWeight(fontWeight.value_or(QFont::Normal));
    font.setItalic(false);
    return font;
}

} // namespace vistrel
