#pragma once

#include "ui/design/Symbol.h"

#include <QString>

#include <utility>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace vistrel {

class KeyLabel;
class SymbolIcon;

// The parts the rule templates' sheets share: the bold title that wraps, and a box ticking
// one family of rules with its count at the trailing edge.
KeyLabel* addSheetTitle(QVBoxLayout* column, const QString& key = {});
// The title of a rule's or an exclusion's sheet, led by the 22-point symbol of its kind.
std::pair<SymbolIcon*, KeyLabel*> addSymbolTitle(QVBoxLayout* column, Symbol symbol,
                                                 const QString& key);

struct CountedToggle {
    QCheckBox* box = nullptr;
    QLabel* count = nullptr;
    QString key;
    void setCount(int count) const;
    // The box's text in the sheet's language.
    void retranslate(const QWidget* sheet) const;
};
CountedToggle addCountedToggle(QVBoxLayout* column, const QString& key, const QString& name);

// The frame of the rule templates' sheets and the room between their items.
constexpr int templateSheetPadding = 24;
constexpr int templateSheetSpacing = 12;

} // namespace vistrel
