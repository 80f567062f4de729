#include "ui/manual/ManualGrip.h"

#include "app/viewmodels/ManualScreenRules.h"
#include "model/MessageFormat.h"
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

// What screen readers get of the grip: an adjustable value read as a percentage, with the
// increase and decrease actions.
class AccessibleGrip final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleGrip(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Slider) {
        addControllingSignal(QStringLiteral("fractionChanged(double)"));
    }
    ManualGrip* grip() const { return static_cast<ManualGrip*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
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
    QVariant currentValue() const override {
        return double(manualScreen::gripPercent(grip()->fraction()));
    }
    // Readers may set a value as any number; a percentage between 25 and 100 is taken.
    void setCurrentValue(const QVariant& value) override {
        bool ok = false;
        const double percent = value.toDouble(&ok);
        if (ok && std::isfinite(percent))
            grip()->setFraction(manualScreen::clampedFraction(percent / 100));
    }
    QVariant maximumValue() const override { return 100.0; }
    QVariant minimumValue() const override { return 25.0; }
    QVariant minimumStepSize() const override { return 5.0; }
};

QAccessibleInterface* accessibleGrip(const QString& className, QObject* object) {
    if (className == QLatin1String("vistrel::ManualGrip") && object && object->isWidgetType())
        return new AccessibleGrip(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

ManualGrip::ManualGrip(QString label, QWidget* parent)
    : QAbstractSlider(parent)
    , m_label(std::move(label)) {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleGrip);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("grip"));
    setOrientation(Qt::Vertical);
    setRange(25, 100);
    setSingleStep(5);
    setValue(100);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::SizeVerCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    retranslate();
}

void ManualGrip::setFraction(double fraction) {
    const double next = manualScreen::clampedFraction(fraction);
    if (next == m_fraction)
        return;
    m_fraction = next;
    {
        // The slider's own signals carry whole percentages; the share is told below.
        const QSignalBlocker quiet(this);
        setValue(int(manualScreen::gripPercent(next)));
    }
    update();
    QAccessibleValueChangeEvent changed(this, double(manualScreen::gripPercent(next)));
    QAccessible::updateAccessibility(&changed);
    Q_EMIT fractionChanged(next);
}

QString ManualGrip::valueText() const {
    return formatCount(environmentText(this, Fr::text("%lld %")),
                       manualScreen::gripPercent(m_fraction));
}

void ManualGrip::step(int direction) {
    setFraction(manualScreen::steppedFraction(m_fraction, direction));
}

void ManualGrip::retranslate() {
    const QString label = environmentText(this, m_label);
    setToolTip(plainToolTip(label));
    setAccessibleName(label);
}

void ManualGrip::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    QAbstractSlider::changeEvent(event);
}

void ManualGrip::keyPressEvent(QKeyEvent* event) {
    // Down moves the grip down, as a drag down does: the panes grow.
    if (event->key() == Qt::Key_Down) {
        step(1);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Up) {
        step(-1);
        event->accept();
        return;
    }
    event->ignore();
}

void ManualGrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressY = event->scenePosition().y();
    m_dragStart.reset();
    event->accept();
}

void ManualGrip::mouseMoveEvent(QMouseEvent* event) {
    if (!event->buttons().testFlag(Qt::LeftButton))
        return;
    // Measured from the share of the drag's beginning, so the panes follow the pointer.
    if (!m_dragStart)
        m_dragStart = m_fraction;
    setFraction(manualScreen::draggedFraction(*m_dragStart, event->scenePosition().y() - m_pressY,
                                              m_contentHeight, environmentTextSize(this)));
    event->accept();
}

void ManualGrip::mouseReleaseEvent(QMouseEvent* event) {
    m_dragStart.reset();
    event->accept();
}

void ManualGrip::paintEvent(QPaintEvent*) {
    paintManualGrip(*this);
}

void paintManualGrip(QWidget& grip) {
    QPainter painter(&grip);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor capsule = designColor(DesignColor::secondaryLabel, grip.palette());
    capsule.setAlphaF(capsule.alphaF() * 0.4);
    const QRectF bar(grip.width() / 2.0 - 26, grip.height() / 2.0 - 2, 52, 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(capsule);
    painter.drawRoundedRect(bar, 2, 2);
    if (grip.hasFocus()) {
        painter.setPen(QPen(designColor(DesignColor::accentText, grip.palette()), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(grip.rect()).adjusted(1, 1, -1, -1), 6, 6);
    }
}

} // namespace vistrel
