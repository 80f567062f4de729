#pragma once

#include "model/DisplaySettings.h"

#include <QFont>

#include <optional>

namespace vistrel {

// The text styles of the interface, each with its base size in points.
enum class TextStyle { title2, title3, headline, subheadline, body, callout, caption, caption2 };

enum class FontDesign { standard, rounded, serif, monospaced };

// body 13, callout 12, subheadline 11, headline 13, title2 17, title3 15, caption(2) 10.
double baseSize(TextStyle style);

// How a text is set: a style or a size of its own, a weight and a design, resolved for the
// chosen text size. Every design resolves to the desktop's interface font (the application
// font, which starts as the desktop's choice), except monospaced, which is the desktop's
// fixed-width font; there is no rounded or serif interface font to take.
struct AppFont {
    std::optional<TextStyle> textStyle;
    double pointSize = 13;
    std::optional<QFont::Weight> fontWeight;
    FontDesign design = FontDesign::standard;
    bool usesMonospacedDigits = false;
    double readabilityAdjustment = 0;

    static AppFont title2();
    static AppFont title3();
    static AppFont headline();
    static AppFont subheadline();
    static AppFont body();
    static AppFont callout();
    static AppFont caption();
    static AppFont caption2();
    static AppFont fixed(double pointSize, QFont::Weight weight = QFont::Normal,
                         FontDesign design = FontDesign::standard);

    AppFont weighted(QFont::Weight weight) const;
    AppFont withDesign(FontDesign value) const;
    AppFont withMonospacedDigits() const;

    // In points, where a point is a device-independent pixel.
    double resolvedSize(AppTextSize size) const;
    QFont resolvedFont(AppTextSize size) const;

    friend bool operator==(const AppFont&, const AppFont&) = default;
};

} // namespace vistrel
