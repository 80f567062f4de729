/*
 * Turns a ring of spokes by advancing m_step on a timer and repainting. Showing, hiding and a
 * change of the motion preference all pass through updateAnimation(), which alone starts or stops
 * the timer. The drawing is a free function that takes the step as an argument, so it needs no
 * widget. An accessibility factory, installed with the first indicator, presents the widget as a
 * busy progress bar.
 */
#include "ui/design/BusyIndicator.h"

#include "core/LocalizedText.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/MotionPreference.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QTimerEvent>

#include <cmath>
#include <numbers>

namespace vistrel {

namespace {

// The faintest spoke, the one just ahead of the strongest.
constexpr double tailOpacity = 0.18;

class BusyIndicatorAccessible final : public QAccessibleWidget {
public:
    explicit BusyIndicatorAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::ProgressBar) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.busy = true;
        return state;
    }
};

// Qt offers the factory objects of other classes too; null leaves those to other factories. The
// name compared is the one in the meta-object, namespace included, so renaming the class or its
// namespace must change it here as well.
QAccessibleInterface* busyIndicatorAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("vistrel::BusyIndicator") && object->isWidgetType())
        return new BusyIndicatorAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void paintBusyIndicator(QPainter& painter, const QRectF& rect, int step, const QPalette& palette) {
    const qreal side = std::min(rect.width(), rect.height());
    // The floor keeps small spokes visible: a side of 16 would give 1.44 and gets 1.5, a side of
    // 32 gets 2.88.
    const qreal lineWidth = std::max(1.5, side * 0.09);
    // Round caps reach half a line width past the end of the line, so the spoke stops that much
    // short of the edge: 8 - 0.75 = 7.25 for a side of 16.
    const qreal outer = side / 2 - lineWidth / 2;
    const qreal inner = outer * 0.5;
    const QColor color = designColor(DesignColor::primaryLabel, palette);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.center());
    // A remainder can be negative in C++, so the count is added before the second one: at step 2,
    // spoke 5 gives -3, then 9, and was passed nine steps ago.
    for (int spoke = 0; spoke < BusyIndicator::spokeCount; ++spoke) {
        // How many steps ago the head passed this spoke.
        const int age = ((step - spoke) % BusyIndicator::spokeCount + BusyIndicator::spokeCount) %
                        BusyIndicator::spokeCount;
        // Falls evenly with age: 1.0 at age 0, about 0.93 at age 1 and 0.18 at age 11.
        const double opacity =
            1.0 - (1.0 - tailOpacity) * age / double(BusyIndicator::spokeCount - 1);
        const double angle = 2 * std::numbers::pi * spoke / BusyIndicator::spokeCount;
        // Since y grows downwards, spoke 0 points up and the numbers run clockwise; spoke 3 points
        // right.
        const QPointF direction(std::sin(angle), -std::cos(angle));
        painter.setPen(QPen(withOpacity(color, opacity), lineWidth, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(direction * inner, direction * outer);
    }
    painter.restore();
}

BusyIndicator::BusyIndicator(BusyIndicatorSize size, QWidget* parent)
    : QWidget(parent)
    , m_size(size)
    , m_label(Fr::text("Opération en cours")) {
    // The factory list is shared by the whole application, so a static initialiser adds this one a
    // single time, however many indicators are made.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(busyIndicatorAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
    retranslate();
}

int BusyIndicator::sideOf(BusyIndicatorSize size) {
    return size == BusyIndicatorSize::small ? 16 : 32;
}

void BusyIndicator::setLabel(QString key) {
    m_label = std::move(key);
    retranslate();
}

void BusyIndicator::retranslate() {
    setAccessibleName(environmentText(this, m_label));
}

QSize BusyIndicator::sizeHint() const {
    const int side = sideOf(m_size);
    return QSize(side, side);
}

bool BusyIndicator::event(QEvent* event) {
    if (event->type() == motionPreferenceChangeType())
        updateAnimation(isVisible());
    else if (event->type() == QEvent::LocaleChange)
        retranslate();
    return QWidget::event(event);
}

void BusyIndicator::showEvent(QShowEvent* event) {
    updateAnimation(true);
    QWidget::showEvent(event);
}

void BusyIndicator::hideEvent(QHideEvent* event) {
    updateAnimation(false);
    QWidget::hideEvent(event);
}

void BusyIndicator::updateAnimation(bool visible) {
    if (visible && !applicationReducesMotion()) {
        // Starting a running timer again would begin its interval anew and delay the next step.
        if (!m_timer.isActive())
            m_timer.start(stepMilliseconds, this);
        return;
    }
    m_timer.stop();
    if (m_step != 0) {
        // The still picture is the first step, whatever step the turning reached.
        m_step = 0;
        update();
    }
}

void BusyIndicator::timerEvent(QTimerEvent* event) {
    // Timers other than the animation's belong to the base class.
    if (event->timerId() != m_timer.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    m_step = (m_step + 1) % spokeCount;
    update();
    Q_EMIT stepped();
}

void BusyIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int side = sideOf(m_size);
    // The picture keeps its nominal side and is centred when the widget is larger: a side of 32 in
    // a 100 by 40 widget starts at (34, 4).
    const QRectF square(QRectF(rect()).center() - QPointF(side / 2.0, side / 2.0),
                        QSizeF(side, side));
    paintBusyIndicator(painter, square, m_step, palette());
}

} // namespace vistrel
