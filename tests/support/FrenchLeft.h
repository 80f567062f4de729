#pragma once

#include <QRect>
#include <QString>

#include <vector>

class QWidget;

namespace vistrel::testing {

// A text shown in French in a window of another language: a text that never went through the
// window's tables, or went through them in French (a message worded once and kept).
struct FrenchLeftText {
    QString widgetClass;
    QString objectName;
    QString text; // as shown
    QString key;  // the French key it is, or holds
    QRect area;   // in the window's coordinates

    // One line naming the widget, the text and its key, for a test's failure.
    QString describe() const;
};

// The texts of `window` equal to a French key, or holding a sentence of one, while the window's
// language is not French: the texts of labels, buttons, menus, tabs, placeholders and group
// boxes, and every text the window paints (list rows, badges, pills), line by line, an elided
// line by its beginning. Keys whose words this language shares (tests/texts/same-words.txt) and
// keys without a letter outside their placeholders are left out. Empty for a French window and
// for one in the long-text table, whose texts are the French keys grown on purpose.
std::vector<FrenchLeftText> frenchLeftTexts(const QWidget& window);

// Adds a test failure for each of them, `context` (the picture's name, say) in front.
void expectNoFrenchLeft(const QWidget& window, const QString& context = {});

} // namespace vistrel::testing
