// Every colour the design writes text in, on each surface it is written on, in both looks:
// 4.5:1 at least (large text would need 3:1; the design has none on coloured surfaces).
#include "ui/design/TextContrast.h"

#include "ui/design/DesignColor.h"
#include "ui/design/DesignPalette.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/design/StatusPill.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// Given as the `dark` argument of the colour functions: false is the light look, true the dark
// one.
constexpr bool looks[] = {false, true};

const char* lookName(bool dark) {
    return dark ? "dark" : "light";
}

// Expects rather than asserts, so one run reports each pair that falls short, named with its look.
// The text goes first because a see-through text colour is laid on the background before it is
// measured.
void expectReadable(const char* what, bool dark, const QColor& text, const QColor& background) {
    EXPECT_GE(contrastRatio(text, background), minimumTextContrast)
        << what << " (" << lookName(dark) << ")";
}

TEST(TextContrastTest, RatiosAreTheGuidelinesOnes) {
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::black, Qt::white), 21);
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::white, Qt::white), 1);
    // The lightest grey that still reaches 4.5:1 on white; one step lighter, 119, falls just
    // below.
    EXPECT_NEAR(contrastRatio(QColor(118, 118, 118), Qt::white), 4.54, 0.01);
    // Alpha 128 of 255 lets about half of the white through, which leaves a grey near 127 with a
    // luminance of about 0.21: 1.05 / 0.26 is about 4.0. Measured as opaque black it would wrongly
    // give 21.
    EXPECT_NEAR(contrastRatio(QColor(0, 0, 0, 128), Qt::white), 4.0, 0.01) << "laid on white";
    // The lighter colour is found by luminance and not by its place in the call, so swapping the
    // arguments changes nothing.
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::white, Qt::black), contrastRatio(Qt::black, Qt::white));
}

TEST(TextContrastTest, ThePalettesTextRolesReadOnTheirBackgrounds) {
    using R = QPalette::ColorRole;
    // A role written on more than one background has a row for each: placeholder text and links
    // appear both on windows and in fields.
    const struct {
        R text;
        R background;
        const char* what;
    } pairs[] = {
        {R::WindowText, R::Window, "window text"},
        {R::Text, R::Base, "field text"},
        {R::PlaceholderText, R::Base, "a field's placeholder"},
        {R::PlaceholderText, R::Window, "a caption (the version line, the tray panel's lines)"},
        {R::ButtonText, R::Button, "button text"},
        {R::ToolTipText, R::ToolTipBase, "a tooltip"},
        {R::HighlightedText, R::Highlight, "a selected row"},
        {R::Link, R::Window, "a link"},
        {R::Link, R::Base, "a link in a field"},
    };
    for (const bool dark : looks) {
        const QPalette palette = dark ? darkPalette() : lightPalette();
        for (const auto& pair : pairs) {
            // The Disabled group is left out: the contrast guidelines exempt controls that cannot
            // be used.
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
                expectReadable(pair.what, dark, palette.color(group, pair.text),
                               palette.color(group, pair.background));
        }
    }
}

TEST(TextContrastTest, TheDesignsTextColoursReadOnWindowsAndControls) {
    // Each of the seven is measured on two surfaces in two looks, 28 pairs in all, because a
    // colour that reads on a window may fail on a control of another shade.
    const struct {
        DesignColor text;
        const char* what;
    } colours[] = {
        {DesignColor::primaryLabel, "primary label"},
        {DesignColor::secondaryLabel, "secondary label"},
        {DesignColor::link, "link"},
        {DesignColor::accentText, "accent text (a selected tab, the update capsule)"},
        {DesignColor::successText, "success text"},
        {DesignColor::warningText, "warning text"},
        {DesignColor::failureText, "failure text"},
    };
    for (const bool dark : looks) {
        for (const DesignColor surface :
             {DesignColor::windowBackground, DesignColor::controlBackground}) {
            const QColor background = designColor(surface, dark);
            for (const auto& colour : colours)
                expectReadable(colour.what, dark, designColor(colour.text, dark), background);
            // The sidebar's update capsule: the accent text on two layers of brand blue.
            const QColor capsule =
                composited(withOpacity(designColor(DesignColor::brandBlue, dark), 0.12),
                           composited(withOpacity(designColor(DesignColor::brandBlue, dark), 0.05),
                                      background));
            // The capsule was composited from the bottom up: 5 % blue on the surface, then 12 % on
            // that result. The ratio is taken against the final colour, since the tint can cost
            // contrast that the bare surface had.
            expectReadable("the update capsule", dark, designColor(DesignColor::accentText, dark),
                           capsule);
        }
    }
}

TEST(TextContrastTest, EveryStatusPillReadsOnItsOwnTint) {
    using K = ConnectionState::Kind;
    // Crossed with all protocols below, because both the pill's colour and its text colour depend
    // on the state and the protocol together.
    const std::pair<K, const char*> states[] = {{K::needsHostKeyApproval, "host key to approve"},
                                                {K::failed, "failed"},
                                                {K::disconnected, "disconnected"},
                                                {K::checking, "checking"},
                                                {K::trusted, "trusted"}};
    for (const bool dark : looks) {
        for (const DesignColor surface :
             {DesignColor::windowBackground, DesignColor::controlBackground}) {
            for (const auto& [state, stateName] : states) {
                for (const RemoteProtocol protocol : allRemoteProtocols) {
                    // The tint lets the surface show through, so the colour behind the words
                    // differs between a window and a control, and each pill is measured over both.
                    const QColor tint = withOpacity(
                        designColor(statusPillColor(state, protocol), dark), statusPillTintOpacity);
                    const QColor pill = composited(tint, designColor(surface, dark));
                    // qPrintable points into a temporary that lives until the end of this
                    // statement; the pointer may be passed on but not kept.
                    expectReadable(qPrintable(QStringLiteral("the pill of %1 over %2")
                                                  .arg(QLatin1String(stateName))
                                                  .arg(rawValue(protocol))),
                                   dark, designColor(statusPillTextColor(state, protocol), dark),
                                   pill);
                }
            }
        }
    }
}

TEST(TextContrastTest, WhiteTextReadsOnTheFillsAndTheBubbleAtRestAndHovered) {
    for (const bool dark : looks) {
        const QColor white = designColor(DesignColor::bubbleText, dark);
        // Asked from the style instead of written as a number, so a changed hover effect is
        // measured here as well.
        const double hovered =
            nativeHoverBrightness(true, true, NativeButtonVariant::prominent, dark);
        for (const DesignColor fillColour :
             {DesignColor::accentFill, DesignColor::destructiveFill}) {
            // A fill that brightens under the pointer comes nearer to the white text, so passing
            // at rest does not prove that the hovered button passes.
            const QColor fill = designColor(fillColour, dark);
            expectReadable("a prominent button", dark, white, fill);
            expectReadable("a prominent button under the pointer", dark, white,
                           shiftedBrightness(fill, hovered));
        }
        // The deployment screen's analysis badge (never hovered) and its red stop button.
        expectReadable("the analysis badge", dark, white,
                       designColor(DesignColor::successFill, dark));
        // The shift used for this button under the pointer is the literal 0.07, not the style's
        // value as above, so it does not follow a change made elsewhere.
        const QColor stop = designColor(DesignColor::failureFill, dark);
        expectReadable("a stop button", dark, white, stop);
        expectReadable("a stop button under the pointer", dark, white,
                       shiftedBrightness(stop, 0.07));
        // The bubble's background is laid on the window's before measuring, so that any
        // transparency in it counts.
        expectReadable("a tab's name bubble", dark, white,
                       composited(designColor(DesignColor::bubbleBackground, dark),
                                  designColor(DesignColor::windowBackground, dark)));
    }
}

// Words on a push button's bezel, as the style paints it (flat, in exactly these colours):
// the plain bezel, a tinted one, red words on the plain one, at rest and under the pointer.
TEST(TextContrastTest, WordsReadOnTheBezelsAtRestAndHovered) {
    for (const bool dark : looks) {
        const QPalette palette = dark ? darkPalette() : lightPalette();
        const double hovered =
            nativeHoverBrightness(true, true, NativeButtonVariant::standard, dark);
        // Here the pointer shifts the words together with the fill. An equal shift of both does
        // not keep their ratio, so the hovered pair needs a check of its own.
        const auto expectOnBezel = [&](const char* what, const NativeBezelColours& colours) {
            expectReadable(what, dark, colours.words, colours.fill);
            expectReadable(
                qPrintable(QStringLiteral("%1 under the pointer").arg(QLatin1String(what))), dark,
                shiftedBrightness(colours.words, hovered),
                shiftedBrightness(colours.fill, hovered));
        };
        // With nullopt the bezel is the plain one; the loop below passes a tint in that place and
        // measures the words and fill that come back.
        expectOnBezel("a button", nativeBezelColours(palette, NativeButtonVariant::standard,
                                                     DesignColor::accentFill, std::nullopt));
        for (const DesignColor tint : {DesignColor::brandBlue, DesignColor::systemOrange})
            expectOnBezel("a tinted button",
                          nativeBezelColours(palette, NativeButtonVariant::standard,
                                             DesignColor::accentFill, tint));
        // The braces give the fill first, then the words. Both are QColor, so the compiler would
        // not notice a swap, and neither would the ratio between opaque colours.
        expectOnBezel("red words on a button", {palette.color(QPalette::Button),
                                                designColor(DesignColor::failureText, dark)});
    }
}

// A state's colour given for text is written in its text entry, which the tests above hold.
TEST(TextContrastTest, AStatesColourForTextIsItsTextEntry) {
    // Several plain colours may share one text entry: both blues give accentText, orange and amber
    // give warningText. A colour already meant for text, secondaryLabel, maps to itself.
    const std::pair<DesignColor, DesignColor> entries[] = {
        {DesignColor::systemBlue, DesignColor::accentText},
        {DesignColor::brandBlue, DesignColor::accentText},
        {DesignColor::systemGreen, DesignColor::successText},
        {DesignColor::systemOrange, DesignColor::warningText},
        {DesignColor::brandAmber, DesignColor::warningText},
        {DesignColor::systemRed, DesignColor::failureText},
        {DesignColor::secondaryLabel, DesignColor::secondaryLabel},
    };
    // The table is indexed by the enumerator's value, so the name in a failure is right as long as
    // its rows follow the order of DesignColor.
    for (const auto& [plain, text] : entries)
        EXPECT_EQ(textColourOf(plain), text) << designColorTable()[std::size_t(plain)].name;
}

} // namespace
} // namespace vistrel
