#pragma once

#include "ui/design/AppFont.h"
#include "ui/design/DesignColor.h"
#include "ui/design/Symbol.h"

#include <QLabel>
#include <QTextEdit>
#include <QWidget>

#include <optional>

class QHBoxLayout;

namespace vistrel {

// A symbol as tall as the text of `font` (at the environment's text size), in a colour of the
// table. Hidden from screen readers: the text beside it carries the words.
class SymbolView final : public QWidget {
    Q_OBJECT
public:
    SymbolView(Symbol symbol, DesignColor color, AppFont font, QWidget* parent = nullptr);
    void setSymbol(Symbol symbol, DesignColor color);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Symbol m_symbol;
    DesignColor m_color;
};

// A plain-text label in an AppFont and, when given, a colour of the table; word-wrapped when
// asked. Texts of the profile or a server go in verbatim, never read as markup.
QLabel* textLabel(const AppFont& font, std::optional<DesignColor> color = std::nullopt,
                  bool wraps = false, QWidget* parent = nullptr);
// Gives a label (or any widget's text) a colour of the table that follows the look.
void setTextColor(QWidget* widget, DesignColor color);

// A card's title led by its symbol, `spacing` apart, in the cards' title font: the title takes
// the rest of the row, on one line or wrapping.
struct SymbolTitleRow {
    QHBoxLayout* row = nullptr;
    SymbolView* symbol = nullptr;
    QLabel* title = nullptr;
};
SymbolTitleRow symbolTitleRow(Symbol symbol, int spacing, bool wraps);

// One line of plain text cut in the middle when it does not fit, the whole text as its
// tooltip: a path whose two ends say the most.
class MiddleElidedLabel final : public QLabel {
    Q_OBJECT
public:
    explicit MiddleElidedLabel(QWidget* parent = nullptr);
    void setFullText(const QString& text);
    const QString& fullText() const { return m_fullText; }
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void elide();
    QString m_fullText;
};

// Selectable text that wraps anywhere, for a fingerprint with no spaces to break at; as high
// as its lines at its width, with no frame, no background and no scrolling.
class WrappingSelectableText final : public QTextEdit {
    Q_OBJECT
public:
    explicit WrappingSelectableText(QWidget* parent = nullptr);
    void setText(const QString& text);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
};

} // namespace vistrel
