#pragma once

#include "core/AppLanguage.h"
#include "model/DisplaySettings.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace vistrel {
class TranslationTables;
}

namespace vistrel::testing {

// Pictures of screens for a person to look at, each with its widget tree beside it and
// checked for cut-off texts (ClippedTexts.h). They go to
// `<picturesRoot()>/<test>/<state>-<appearance>-<language>.png` (and `.txt`), <test> being
// the running test's suite and name; `<picturesRoot()>/index.html` shows them side by side,
// state by state. A screen test pictures each state it sets up in one line:
//
//     testing::pictureStandardVariants(*window, QStringLiteral("opening"));

// One line per visible widget under `root`, indented by depth: its class, its object name,
// its text (labels, buttons, list rows, window titles) and its geometry in `root`'s
// coordinates. What a person reads beside a picture to see what each part is.
QStringList widgetTree(const QWidget& root);

// The number of distinct colours, to tell a drawn screen from a blank one.
int distinctColours(const QImage& image);

// The long-text table: every French key of the bundled tables 40 % longer (rounded up), its
// placeholders and line breaks kept; built with the tests (support/LongTextTable.cpp), never
// shipped. It answers for `longTextLanguage`, the language that stands for it in pictures.
const TranslationTables& longTextTables();
inline constexpr AppLanguage longTextLanguage = AppLanguage::english;

// The interface language of a picture: one of the shipped tables, or the long-text table.
struct PictureLanguage {
    AppLanguage language = AppLanguage::french;
    bool longText = false;

    static PictureLanguage longTexts() { return {longTextLanguage, true}; }
    // "fr", "it", …, or "long".
    QString name() const;
};

struct PictureVariant {
    AppAppearance appearance = AppAppearance::light;
    PictureLanguage language;
    AppTextSize textSize = AppTextSize::standard;
    // Pictured right after a live switch from the variant before it, as `<state>-live`.
    bool live = false;

    // "<appearance>-<language>", the end of the picture's name.
    QString name() const;
};

// French light, French dark, Italian light (the longest shipped table) and the long-text
// table light, at `textSize`.
std::vector<PictureVariant> standardVariants(AppTextSize textSize = AppTextSize::standard);

// The standard variants, then, at the standard text size, the live switches of a window in
// French light (liveSwitches()): what a test that puts its window in each variant itself goes
// through, one after the other.
std::vector<PictureVariant> picturedVariants(AppTextSize textSize = AppTextSize::standard);

// The folder the pictures go under: screen-pictures/ in $VISTREL_SCREENS_OUT, else in the
// build folder.
QString picturesRoot();

// Installs the design (style and lettering) and pins the interface font to DejaVu Sans, so
// that pictures and measures do not depend on the machine. A fixture calls it before it
// builds its widgets; calling it again changes nothing.
void preparePictures();

// Puts `window` in `variant` (the application's look; the window's language, tables and text
// size) and lets its layouts settle.
void applyVariant(QWidget& window, const PictureVariant& variant);

// Shows `window` if it is hidden, puts it in `variant`, writes its picture and widget tree as
// `<state>-<variant>` (a text size other than standard joins the state: "opening-large"),
// brings the index up to date and adds a test failure for each cut-off text and for each text
// the picture shows under its contrast floor (RenderedContrast.h).
QImage pictureState(QWidget& window, const QString& state, const PictureVariant& variant);

// `state` in the four standard variants; the window is then put back in the look, language,
// tables and text size it had. At the standard text size, `<state>-live` then follows in the
// liveSwitches() of the window, one after the other, each applied to the window as it stands,
// and the window is put back again. The standard variants' pictures come back, in
// standardVariants() order.
std::vector<QImage> pictureStandardVariants(QWidget& window, const QString& state,
                                            AppTextSize textSize = AppTextSize::standard);

// What a user switches on a window that is already built, one setting after the other, each
// picture taken right after its switch: the other look, then Italian (French for an Italian
// window), then the large text size (standard for a large one). A widget that keeps a colour,
// a text or a size of the moment it was built shows it there.
std::vector<PictureVariant> liveSwitches(const QWidget& window);

// Writes `<picturesRoot()>/index.html` anew from the pictures on disk, so every test program
// that adds pictures shows in it.
void writePictureIndex();

} // namespace vistrel::testing
