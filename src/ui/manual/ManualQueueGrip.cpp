#include "ui/manual/ManualQueueGrip.h"

#include "core/LocalizedText.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/PlainToolTip.h"
#include "ui/manual/ManualGrip.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>

namespace vistrel {

namespace {

// What screen readers get of the queue's grip: a slider over the list's height in points,
// with the increase and decrease actions a keyboard step makes.
class AccessibleQueueGrip final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleQueueGrip(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Slider) {}
    ManualQueueGrip* grip() const { return static_cast<ManualQueueGrip*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return QString::number(std::lround(grip()->range().value));
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }
    void doAction(const QString& name) override {
        if (name == increaseAction())
            Q_EMIT grip()->stepped(1);
        else if (name == decreaseAction())
            Q_EMIT grip()->stepped(-1);
    }
    QVariant currentValue() const override { return grip()->range().value; }
    // Any number may come; the card keeps the height within its bounds.
    void setCurrentValue(const QVariant& value) override {
        bool ok = false;
        const double height = value.toDouble(&ok);
        if (ok && std::isfinite(height))
            Q_EMIT grip()->valueRequested(height);
    }
    QVariant maximumValue() const override { return grip()->range().maximum; }
    QVariant minimumValue() const override { return grip()->range().minimum; }
    QVariant minimumStepSize() const override { return grip()->range().step; }
};

QAccessibleInterface* accessibleQueueGrip(const QString& className, QObject* object) {
    if (className == QLatin1String("vistrel::ManualQueueGrip") && object && object->isWidgetType())
        return new AccessibleQueueGrip(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

ManualQueueGrip::ManualQueueGrip(QWidget* parent)
    : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleQueueGrip);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("queueGrip"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::SizeVerCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    changeEvent(nullptr);
}

void ManualQueueGrip::announceValue(double value) {
    QAccessibleValueChangeEvent changed(this, value);
    QAccessible::updateAccessibility(&changed);
}

void ManualQueueGrip::paintEvent(QPaintEvent*) {
    paintManualGrip(*this);
}

void ManualQueueGrip::keyPressEvent(QKeyEvent* event) {
    // Down moves the grip down, as a drag down does: the list grows. End is its lowest place.
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up:
        Q_EMIT stepped(event->key() == Qt::Key_Down ? 1 : -1);
        break;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        Q_EMIT paged(event->key() == Qt::Key_PageDown ? 1 : -1);
        break;
    case Qt::Key_End:
    case Qt::Key_Home:
        Q_EMIT toLimit(event->key() == Qt::Key_End ? 1 : -1);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ManualQueueGrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressY = event->scenePosition().y();
    event->accept();
}

void ManualQueueGrip::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons().testFlag(Qt::LeftButton))
        Q_EMIT dragged(event->scenePosition().y() - m_pressY);
}

void ManualQueueGrip::mouseReleaseEvent(QMouseEvent*) {
    Q_EMIT dragEnded();
}

void ManualQueueGrip::changeEvent(QEvent* event) {
    if (!event || event->type() == QEvent::LocaleChange) {
        const QString label =
            environmentText(this, Fr::text("Redimensionner la liste des transferts"));
        setToolTip(plainToolTip(label));
        setAccessibleName(label);
    }
    if (event)
        QWidget::changeEvent(event);
}

} // namespace vistrel
