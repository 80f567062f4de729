/*
 * Turns mouse, keyboard and screen reader input into virtual calls and paints the handle, while
 * the value itself stays with the subclass. Mouse events become beginDrag, drag and endDrag; keys
 * become step, pageBy or goToLimit; readers get range and valueText, and act through step or
 * requestValue. None of these paths calls announceValue, so telling readers of a new value is left
 * to whoever changes it.
 */
#include "ui/design/Grip.h"

#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/PlainToolTip.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace vistrel {

namespace {

// What screen readers get of a grip: an adjustable value with the increase and decrease
// actions a keyboard step makes.
class AccessibleGrip final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleGrip(Grip* grip)
        : QAccessibleWidget(grip, QAccessible::Slider) {
        // Read once, when the interface is made: a signal set on the grip later does not reach it.
        if (grip->controllingSignal() != nullptr)
            addControllingSignal(QString::fromLatin1(grip->controllingSignal()));
    }
    Grip* grip() const { return static_cast<Grip*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Qt finds the value methods only through this. The cast matters because the result is a
        // bare pointer and the value interface is a second base, at an address of its own.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return grip()->valueText();
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }
    void doAction(const QString& name) override {
        if (name == increaseAction())
            grip()->step(1);
        else if (name == decreaseAction())
            grip()->step(-1);
    }
    QVariant currentValue() const override { return grip()->range().value; }
    // Readers may set a value as any number; the grip keeps it within its bounds.
    void setCurrentValue(const QVariant& value) override {
        bool ok = false;
        const double asked = value.toDouble(&ok);
        // Text that is no number fails the conversion, but NaN and infinity pass it and have to be
        // stopped here.
        if (ok && std::isfinite(asked))
            grip()->requestValue(asked);
    }
    QVariant maximumValue() const override { return grip()->range().maximum; }
    QVariant minimumValue() const override { return grip()->range().minimum; }
    QVariant minimumStepSize() const override { return grip()->range().step; }
};

// The grip's tooltip and accessible name, in its language.
void wordGrip(Grip& grip, const QString& label) {
    const QString words = environmentText(&grip, label);
    grip.setToolTip(plainToolTip(words));
    grip.setAccessibleName(words);
}

QAccessibleInterface* accessibleGrip(const QString& className, QObject* object) {
    // Qt asks with the object's class name and then with those of its bases, so subclasses of the
    // abstract Grip arrive here under this name.
    if (className != QLatin1String("vistrel::Grip"))
        return nullptr;
    auto* grip = qobject_cast<Grip*>(object);
    return grip != nullptr ? new AccessibleGrip(grip) : nullptr;
}

} // namespace

Grip::Grip(const QString& objectName, QString label, QWidget* parent)
    : QWidget(parent)
    , m_label(std::move(label)) {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleGrip);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(objectName);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::SizeVerCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    wordGrip(*this, m_label);
}

QString Grip::valueText() const {
    // Halves round away from zero: 212.5 reads as 213.
    return QString::number(std::lround(range().value));
}

void Grip::announceValue(double value) {
    QAccessibleValueChangeEvent changed(this, value);
    QAccessible::updateAccessibility(&changed);
}

bool Grip::pageBy(int) {
    // False makes keyPressEvent pass the key on.
    return false;
}

bool Grip::goToLimit(int) {
    return false;
}

bool Grip::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends this in place of the second press of a quick pair; without it that press would
    // start no drag.
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) {
            // Ignored and not handled, so the parent gets other buttons' presses.
            mouse->ignore();
            return false;
        }
        // Measured in the window, not in the grip, which may itself move as the part is resized.
        // Pressed at 300 with the pointer now at 340, the drag is 40 wherever the grip has gone.
        m_pressY = mouse->scenePosition().y();
        beginDrag();
        return true;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->buttons().testFlag(Qt::LeftButton))
            drag(mouse->scenePosition().y() - m_pressY);
        return true;
    }
    case QEvent::MouseButtonRelease:
        endDrag();
        return true;
    case QEvent::LocaleChange:
        wordGrip(*this, m_label);
        // Goes on to QWidget::event, as the base class has its own handling of a language change.
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void Grip::keyPressEvent(QKeyEvent* event) {
    // Down moves the grip down, as a drag down does: the part grows.
    bool taken = true;
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up:
        step(event->key() == Qt::Key_Down ? 1 : -1);
        break;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        taken = pageBy(event->key() == Qt::Key_PageDown ? 1 : -1);
        break;
    case Qt::Key_End:
    case Qt::Key_Home:
        taken = goToLimit(event->key() == Qt::Key_End ? 1 : -1);
        break;
    default:
        taken = false;
        break;
    }
    // QWidget's handler ignores keys it has no use for, which lets them travel on to the parent,
    // for instance to scroll a page.
    if (taken)
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void Grip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor capsule = designColor(DesignColor::secondaryLabel, palette());
    capsule.setAlphaF(capsule.alphaF() * 0.4);
    // Centred: in the preferred 100 × 24 it runs from 24 to 76 across and from 10 to 14 down. The
    // corner radius of 2 is half its height, which rounds the ends fully.
    const QRectF bar(width() / 2.0 - 26, height() / 2.0 - 2, 52, 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(capsule);
    painter.drawRoundedRect(bar, 2, 2);
    if (hasFocus()) {
        painter.setPen(QPen(designColor(DesignColor::accentText, palette()), 2));
        painter.setBrush(Qt::NoBrush);
        // Inset by half the pen's width of 2, so the ring's outer edge meets the widget's edge and
        // is not clipped.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
    }
}

} // namespace vistrel
