#pragma once

#include <QBasicTimer>
#include <QWidget>

class QPainter;

namespace vistrel {

// The sizes of a busy indicator: small (16 px) beside a button or in a row, regular (32 px)
// where a page waits.
enum class BusyIndicatorSize { small, regular };

// Draws the indicator's picture at `step` (0…spokeCount−1): twelve spokes in the label colour
// of `palette`, the one at `step` the strongest and those behind it fading.
void paintBusyIndicator(QPainter& painter, const QRectF& rect, int step, const QPalette& palette);

// An indeterminate busy indicator: the spokes turn, one step a twelfth of a second, while it is
// visible, and stand still, in the same picture, while the application reduces motion. It is
// a progress bar for screen readers, busy, named by a key text ("Opération en cours" unless the
// screen gives another).
class BusyIndicator final : public QWidget {
    Q_OBJECT
public:
    static constexpr int spokeCount = 12;
    static constexpr int stepMilliseconds = 1000 / spokeCount;

    explicit BusyIndicator(BusyIndicatorSize size = BusyIndicatorSize::regular,
                           QWidget* parent = nullptr);

    static int sideOf(BusyIndicatorSize size);

    // The key text of its accessible name.
    void setLabel(QString key);

    bool isAnimating() const { return m_timer.isActive(); }
    int step() const { return m_step; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    void stepped();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void retranslate();
    void updateAnimation(bool visible);

    BusyIndicatorSize m_size;
    QString m_label;
    QBasicTimer m_timer;
    int m_step = 0;
};

} // namespace vistrel
