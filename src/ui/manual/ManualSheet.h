#pragma once

#include "core/AppLanguage.h"
#include "model/DisplaySettings.h"
#include "ui/design/AppFont.h"
#include "ui/design/DesignColor.h"
#include "ui/design/Sheet.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace vistrel {

class ManualSheetsViewModel;

// A sheet of the manual screen: its own root of the interface language and text size, since
// the main window speaks the system's. Escape cancels through `cancelled`; Return answers
// nothing unless a field takes it.
class ManualSheet : public Sheet {
    Q_OBJECT
public:
    // Speaks the application's language at its text size, and follows both.
    ManualSheet(const QString& name, int width, int margin, int spacing,
                ManualSheetsViewModel& viewModel, QWidget* parent);

    QVBoxLayout* column() const { return m_column; }
    // A label worded from `key` (and `arguments` for its "%@"), again at each change of
    // language; plain text, never markup.
    QLabel* keyLabel(const QString& name, const QString& key, const AppFont& font,
                     DesignColor colour = DesignColor::primaryLabel, bool wraps = true);
    // The closing row, at the trailing end: "Annuler", which cancels the sheet, then
    // `confirm`. A confirmation names its actions in words.
    QHBoxLayout* choiceRow(QPushButton* confirm);

private:
    QVBoxLayout* m_column;
};

} // namespace vistrel
