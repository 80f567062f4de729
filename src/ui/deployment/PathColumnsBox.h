#pragma once

#include <QWidget>

class QFrame;

namespace vistrel {

// A line between the parts of a card: a plain frame in the mid colour.
QFrame* cardDivider(int shape);

// Two path columns and the divider between them, arranged by the width they are given: side
// by side from 620 points, each (width − 49) / 2 wide with the divider 56 high between them,
// else one above the other with a line between. Its height follows its width. The deployment
// screen's paths card and the manual screen's path card hold one.
class PathColumnsBox final : public QWidget {
    Q_OBJECT
public:
    static constexpr int spacing = 24;
    static constexpr int stackSpacing = 16;
    static constexpr int dividerHeight = 56;

    PathColumnsBox(QWidget* source, QWidget* target, QWidget* parent = nullptr);

    bool sideBySide() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static int heightOf(const QWidget* column, int width);
    void arrange();

    QWidget* m_source;
    QWidget* m_target;
    QFrame* m_vertical;
    QFrame* m_horizontal;
};

} // namespace vistrel
