#pragma once

#include <QString>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace vistrel {

class KeyLabel;

// The parts the rule templates' sheets share: the bold title that wraps, and a box ticking
// one family of rules with its count at the trailing edge.
KeyLabel* addSheetTitle(QVBoxLayout* column, const QString& key = {});

struct CountedToggle {
    QCheckBox* box = nullptr;
    QLabel* count = nullptr;
    QString key;
    void setCount(int count) const;
    // The box's text in the sheet's language.
    void retranslate(const QWidget* sheet) const;
};
CountedToggle addCountedToggle(QVBoxLayout* column, const QString& key, const QString& name);

// The 24-point frame of a sheet and its column, 12 points between items.
QVBoxLayout* sheetColumn(QWidget* sheet);

} // namespace vistrel
