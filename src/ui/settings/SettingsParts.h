#pragma once

#include "ui/design/Symbol.h"

#include <QString>
#include <QWidget>

class QBoxLayout;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace vistrel {

class Card;
class Switch;

// The pieces every settings card is made of. Texts are set by the page that owns them, in the
// window's language, whenever it follows its view model.

// A heading: the symbol and the text in the 15-point semibold title font, the text wrapping.
struct SettingsHeading {
    QWidget* widget = nullptr;
    QLabel* text = nullptr;
};
SettingsHeading settingsHeading(Symbol symbol, const QString& objectName);

// The row that opens a card: the heading, at least 12 points of room, then the control at its
// own size.
QHBoxLayout* headingRow(const SettingsHeading& heading, QWidget* control);

// A note under a control: the caption font, the secondary colour, as many lines as it needs.
QLabel* settingsNote(const QString& objectName);

// A card whose content is a column of `spacing`, returned through `column`.
Card* settingsCard(const QString& objectName, int spacing, QVBoxLayout** column);

// A card that opens with its heading, `control` (if any) at the end of the heading's row, then
// `note` (if any); what follows goes to `column`.
struct HeadedCard {
    Card* card = nullptr;
    QVBoxLayout* column = nullptr;
    QLabel* title = nullptr;
};
HeadedCard headedCard(const QString& objectName, int spacing, Symbol symbol,
                      const QString& titleName, QWidget* control, QLabel* note);

// A pop-up in a frame 175 points wide (wider only for a choice that needs it) that keeps it on
// the trailing edge at its natural width.
QWidget* pickerFrame(QComboBox* picker);
inline constexpr int pickerFrameWidth = 175;

// The page's column: its parts 18 points apart, the page on the leading edge.
QVBoxLayout* settingsPageColumn(QWidget* page);

} // namespace vistrel
