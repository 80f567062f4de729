#pragma once

#include <QWidget>

#include <functional>

namespace vistrel {

// The bottom handle of the queue: drag it, or use the keys, to make the list lower or higher
// within what the rows allow. For screen readers it is a slider whose value is the list's
// height in points. The grip only tells what was asked; the card works the height out and
// says where the slider stands through `setRange`.
class ManualQueueGrip final : public QWidget {
    Q_OBJECT
public:
    struct Range {
        double value = 0;
        double minimum = 0;
        double maximum = 0;
        double step = 0;
    };

    explicit ManualQueueGrip(QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(100, 24); }

    // Asked each time a reader wants the value or its bounds: the highest bound sums every
    // row, which the card does only then.
    void setRange(std::function<Range()> range) { m_range = std::move(range); }
    Range range() const { return m_range ? m_range() : Range{}; }
    // Tells readers the height changed.
    void announceValue(double value);

Q_SIGNALS:
    void dragged(double translation);
    void dragEnded();
    // Down and a reader's increase +1, Up and a reader's decrease −1.
    void stepped(int direction);
    // Page Down +1, Page Up −1.
    void paged(int direction);
    // End +1 (the highest the rows allow), Home −1 (the lowest).
    void toLimit(int direction);
    // A reader set this height; the card keeps it within the bounds.
    void valueRequested(double height);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    double m_pressY = 0;
    std::function<Range()> m_range;
};

} // namespace vistrel
