#pragma once

#include "ui/design/DesignColor.h"
#include "ui/design/Symbol.h"

#include <QWidget>

namespace vistrel {

// A symbol drawn square at the centre of its frame, in a colour of the table. Decoration only:
// it takes no focus and gives screen readers nothing to read, the text beside it says it all.
class SymbolIcon final : public QWidget {
    Q_OBJECT
public:
    SymbolIcon(Symbol symbol, DesignColor color, QSize frame, QWidget* parent = nullptr);

    Symbol symbol() const { return m_symbol; }
    void setSymbol(Symbol symbol, DesignColor color);
    // Screens that scale with the text size give the scaled frame.
    void setFrame(QSize frame);

    QSize sizeHint() const override { return m_frame; }
    QSize minimumSizeHint() const override { return m_frame; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Symbol m_symbol;
    DesignColor m_color;
    QSize m_frame;
};

} // namespace vistrel
