#pragma once

#include "ui/design/AppFont.h"

#include <QDialog>

#include <functional>
#include <initializer_list>
#include <vector>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace vistrel {

// What a button of a sheet is, and so which key presses it. Escape cancels every sheet
// through its reject(); Return presses only a `confirm` button (the sheet's default), never
// one that deletes or replaces something.
enum class SheetButton {
    // Standard, pressed by no key.
    plain,
    // "Annuler": standard, and a click rejects the sheet as Escape does.
    cancel,
    // Prominent and the sheet's default: Return presses it.
    confirm,
    // Prominent, pressed by no key: the action asked for has no keyboard equivalent.
    prominent,
    // Prominent on the destructive fill, pressed by no key.
    destructive,
};

// How the buttons row lays its buttons out.
enum class SheetButtonsAlignment {
    // All of them at the trailing end.
    trailing,
    // The first at the leading end, the others at the trailing end.
    apart,
};

// The scaffold every sheet stands on: window-modal over its window, opened with open(), of a
// fixed width and as tall as its column needs at that width (a text that wraps onto another
// line, a part shown or hidden, another text size). Its buttons close it first, so whoever
// presents it hears it close, and then tell the model: Escape, "Annuler" and the window's
// close button through `cancelled`.
class Sheet : public QDialog {
    Q_OBJECT
public:
    Sheet(const QString& name, int width, QWidget* parent);

    void reject() override;

    // The sheets' titles: title 2, bold.
    static AppFont titleFont();

protected:
    virtual void cancelled() {}
    // The sheet's column, `margin` on every side, `spacing` between its items.
    QVBoxLayout* makeColumn(int margin, int spacing);
    // A button of the sheet: what it is says which key presses it (SheetButton). Given a
    // French `key`, it is worded from it in the sheet's language, again at each change of it.
    QPushButton* makeButton(const QString& name, SheetButton kind, const QString& key = {});
    // Words a part of the sheet now, and again at each change of the sheet's language.
    void reword(std::function<void()> words);
    // The row at the foot of the sheet; `spacing` between its buttons, the style's when negative.
    static QHBoxLayout*
    makeButtonRow(std::initializer_list<QPushButton*> buttons,
                  SheetButtonsAlignment alignment = SheetButtonsAlignment::trailing,
                  int spacing = -1);
    // Return presses nothing at all, whatever has the focus: for sheets whose every answer
    // takes a deliberate click, and so have no `confirm` button (a focused default button
    // takes Return before the sheet sees it).
    void setReturnPressesNothing(bool nothing) { m_returnPressesNothing = nothing; }

    void fitHeight();
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_width;
    bool m_returnPressesNothing = false;
    std::vector<std::function<void()>> m_words;
};

} // namespace vistrel
