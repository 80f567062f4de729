#pragma once

#include "ui/design/Grip.h"

#include <functional>

namespace vistrel {

// The bottom handle of the queue: drag it, or use the keys, to make the list lower or higher
// within what the rows allow. For screen readers its value is the list's height in points.
// The grip only tells what was asked; the card works the height out and says where the
// slider stands through `setRange`.
class ManualQueueGrip final : public Grip {
    Q_OBJECT
public:
    explicit ManualQueueGrip(QWidget* parent = nullptr);

    // Asked each time a reader wants the value or its bounds: the highest bound sums every
    // row, which the card does only then.
    void setRange(std::function<Range()> range) { m_range = std::move(range); }
    Range range() const override { return m_range ? m_range() : Range{}; }
    void step(int direction) override { Q_EMIT stepped(direction); }
    void requestValue(double height) override { Q_EMIT valueRequested(height); }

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
    bool pageBy(int direction) override;
    bool goToLimit(int direction) override;
    void drag(double translation) override { Q_EMIT dragged(translation); }
    void endDrag() override { Q_EMIT dragEnded(); }

private:
    std::function<Range()> m_range;
};

} // namespace vistrel
