#pragma once

#include "ui/design/Symbol.h"

#include <QAbstractButton>

namespace vistrel {

// The tab of the application's tab bars: a symbol, the title when asked, an amber dot when
// the page has changes, the accent colour and a 2.5-point bar when selected. A tab shown as
// its symbol alone names itself in a dark bubble 28 points above it while the pointer rests
// on it. Which tab is selected and what a press does belong to the screen.
class UnderlineTab final : public QAbstractButton {
    Q_OBJECT
public:
    UnderlineTab(QString title, Symbol symbol, QWidget* parent = nullptr);

    void setSelected(bool selected);
    void setShowsTitle(bool showsTitle);
    void setMarked(bool marked);
    bool isSelected() const { return m_selected; }
    bool isMarked() const { return m_marked; }
    bool isHovered() const { return m_hovered; }
    bool showsTitle() const { return m_showsTitle; }
    QString title() const { return m_title; }
    QColor foregroundColor() const;

    // The bubble, while it is shown.
    QWidget* titleBubble() const;
    // A picture of the bubble, for pictures of the tab.
    QImage titleBubbleImage() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr int bubbleOffset = 28;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void retranslate();
    void setHovered(bool hovered);
    void updateBubble();
    int symbolSide() const;
    int padding() const;
    // The symbol, the title when shown and the mark, with the spacing between them.
    int contentWidth() const;
    QFont bubbleFont() const;

    QString m_key;
    QString m_title;
    Symbol m_symbol;
    bool m_selected = false;
    bool m_showsTitle = true;
    bool m_marked = false;
    bool m_hovered = false;
    QWidget* m_bubble = nullptr;
};

} // namespace vistrel
