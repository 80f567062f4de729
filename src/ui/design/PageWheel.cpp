#include "ui/design/PageWheel.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>
#include <QWidget>

namespace vistrel {

namespace {

// What Qt::WheelFocus adds to Qt::StrongFocus.
constexpr int wheelFocusBit = Qt::WheelFocus & ~Qt::StrongFocus;

// An application-wide filter: it sees every control's events before the control does.
class PageWheelFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Polish: {
            // Qt gives menus and spin boxes Qt::WheelFocus; without that bit a click or Tab
            // still focuses them, the wheel no longer does.
            auto* control = qobject_cast<QWidget*>(watched);
            if (wheelChangesValueOf(control) && (control->focusPolicy() & wheelFocusBit) != 0)
                control->setFocusPolicy(Qt::FocusPolicy(control->focusPolicy() & ~wheelFocusBit));
            break;
        }
        case QEvent::Wheel: {
            const auto* control = qobject_cast<const QWidget*>(watched);
            if (wheelChangesValueOf(control) && !control->hasFocus()) {
                // Filtered but not accepted: QApplication hands a wheel event nobody accepted to
                // the parent, so the scroll area around the control scrolls.
                event->ignore();
                return true;
            }
            break;
        }
        default:
            break;
        }
        return false;
    }
};

} // namespace

QObject* keepWheelForPage(QApplication& application) {
    const QString name = QStringLiteral("vistrelPageWheel");
    if (auto* installed = application.findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return installed;
    auto* filter = new PageWheelFilter(&application);
    filter->setObjectName(name);
    application.installEventFilter(filter);
    return filter;
}

bool wheelChangesValueOf(const QWidget* widget) {
    if (widget == nullptr)
        return false;
    if (qobject_cast<const QComboBox*>(widget) != nullptr ||
        qobject_cast<const QAbstractSpinBox*>(widget) != nullptr)
        return true;
    return qobject_cast<const QAbstractSlider*>(widget) != nullptr &&
           qobject_cast<const QScrollBar*>(widget) == nullptr;
}

} // namespace vistrel
