#pragma once

#include "core/AppLanguage.h"
#include "model/DisplaySettings.h"
#include "ui/design/AppFont.h"
#include "ui/design/DesignColor.h"

#include <QDialog>

#include <functional>
#include <vector>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace vistrel {

class ManualSheetsViewModel;

// A sheet of the manual screen: window-modal over the main window, its own root of the
// interface language and text size, of a fixed width and as high as its column. Escape
// cancels through `cancelled`; Return answers nothing unless a field takes it.
class ManualSheet : public QDialog {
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
    // A button worded from `key`, again at each change of language; prominent for the
    // action the sheet asks for. Return presses none of them.
    QPushButton* keyButton(const QString& name, const QString& key, bool prominent = false);
    // The closing row, at the trailing end: "Annuler", which cancels the sheet, then
    // `confirm`. A confirmation names its actions in words.
    QHBoxLayout* choiceRow(QPushButton* confirm);
    // Words a widget again at each change of language.
    void reword(std::function<void()> words);

    void reject() override;

protected:
    virtual void cancelled() {}
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void fitHeight();

private:
    int m_width;
    QVBoxLayout* m_column;
    std::vector<std::function<void()>> m_words;
};

} // namespace vistrel
