/*
 * Finds controls that react to the wheel while they have no focus. wheelOverControls reads a
 * control's value and the scroll positions, has turnWheel send the notches over it, lets the event
 * queue run and compares. What differs becomes a WheelFault, and expectWheelLeavesValues turns the
 * text of describe() into test failures. The state before must be read ahead of the first notch,
 * and the scroll bars are set back after the comparison so that the next control meets the page
 * where it was. A control's own value is not put back.
 */
#include "support/WheelOverControls.h"

#include "ui/design/PageWheel.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>
#include <optional>

namespace vistrel::testing {

namespace {

// What a person sees as the control's value.
QString wheelControlValue(const QWidget& control) {
    // The index stands beside the text, as in 2 "SFTP", so a move between two entries that read
    // the same still shows as a change.
    if (const auto* menu = qobject_cast<const QComboBox*>(&control))
        return QStringLiteral("%1 \"%2\"").arg(menu->currentIndex()).arg(menu->currentText());
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&control))
        return spin->text();
    if (const auto* slider = qobject_cast<const QAbstractSlider*>(&control))
        return QString::number(slider->value());
    // Any other widget reads as empty before and after, so the value comparison cannot fault it;
    // the focus and scrolling checks still apply.
    return {};
}

// The scroll area whose page holds `control`, if any.
QAbstractScrollArea* wheelPageOf(const QWidget& control) {
    for (QWidget* ancestor = control.parentWidget(); ancestor != nullptr && !ancestor->isWindow();
         ancestor = ancestor->parentWidget()) {
        // The content of a scroll area lies inside its viewport, so the viewport is the ancestor
        // to look for. A widget that is in the area but outside the viewport does not scroll with
        // the page and does not match here.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(ancestor->parentWidget());
            area != nullptr && area->viewport() == ancestor)
            return area;
    }
    return nullptr;
}

} // namespace

void turnWheel(QWidget& widget, QPoint position, int notches) {
    const int step = notches > 0 ? 1 : -1;
    // Counts towards the sign of `notches`: -3 passes 0, -1 and -2 and stops at -3, and 0 sends
    // nothing.
    for (int turned = 0; turned != notches; turned += step) {
        // Looked up again for each notch, since the one before may have scrolled another widget
        // under the position.
        QWidget* receiver = widget.childAt(position);
        if (receiver == nullptr)
            receiver = &widget;
        const QPointF local = receiver->mapFrom(&widget, position);
        // Qt gives the wheel angle in eighths of a degree, so 120 is one notch of 15 degrees; one
        // notch down is -120.
        QWheelEvent event(local, widget.mapToGlobal(QPointF(position)), QPoint(),
                          QPoint(0, 120 * step), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        // Straight to notify, as QTest does with the mouse: sendEvent would make it synthetic,
        // and Qt hands a synthetic wheel event to no parent.
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(receiver, &event);
    }
}

QString WheelFault::describe() const {
    QString line = widgetClass;
    if (!objectName.isEmpty())
        line += QStringLiteral(" #") + objectName;
    // The arguments fill this literal alone, so a percent sign in the name before it is left as it
    // is. The fault comes last because it can quote a control's text, whose own percent signs
    // would otherwise be taken for places to fill.
    return line + QStringLiteral(" [%1,%2 %3x%4]: the wheel without focus %5")
                      .arg(area.x())
                      .arg(area.y())
                      .arg(area.width())
                      .arg(area.height())
                      .arg(fault);
}

std::vector<WheelFault> wheelOverControls(QWidget& window) {
    std::vector<WheelFault> faults;
    const QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (const QPointer<QWidget> control : widgets) {
        // A control scrolled out of sight has an empty visible region and is passed over: there is
        // no point of it to hold the pointer on.
        if (control.isNull() || !wheelChangesValueOf(control) || control->window() != &window ||
            !control->isVisible() || control->visibleRegion().isEmpty())
            continue;
        // hasFocus() is false while the window is inactive, so the window's own focus widget is
        // asked too, and a control that hands its focus to a proxy counts as focused through it.
        if (control->hasFocus() || window.focusWidget() == control ||
            (control->focusProxy() != nullptr && window.focusWidget() == control->focusProxy()))
            continue;
        const QString before = wheelControlValue(*control);
        // Catches a choice that leaves the value as it was, such as picking the current entry
        // again. Spin boxes get no spy and are judged by their text.
        std::optional<QSignalSpy> announced;
        if (auto* menu = qobject_cast<QComboBox*>(control.data()))
            announced.emplace(menu, &QComboBox::activated);
        else if (auto* slider = qobject_cast<QAbstractSlider*>(control.data()))
            announced.emplace(slider, &QAbstractSlider::valueChanged);
        QAbstractScrollArea* page = wheelPageOf(*control);
        QScrollBar* bar = page != nullptr ? page->verticalScrollBar() : nullptr;
        const int scrolledTo = bar != nullptr ? bar->value() : 0;
        // Every scroll bar of the window, as the wheel may reach a page around the page.
        std::vector<std::pair<QPointer<QScrollBar>, int>> bars;
        for (QScrollBar* each : window.findChildren<QScrollBar*>())
            bars.emplace_back(each, each->value());
        // Down the page where it can go down, else up.
        const int notches = bar != nullptr && bar->value() == bar->maximum() ? 3 : -3;
        const bool canScroll = bar != nullptr && bar->minimum() < bar->maximum();
        // Filled in before the wheel turns, as the control may be gone afterwards. An empty fault
        // text means that nothing was found.
        WheelFault fault{QString::fromLatin1(control->metaObject()->className()),
                         control->objectName(), QString(),
                         QRect(control->mapTo(&window, QPoint(0, 0)), control->size())};

        // Each notch over the control where it is now: the page scrolls under the pointer, and
        // a pointer left in place would turn the next notches over whatever comes under it.
        const int step = notches > 0 ? 1 : -1;
        for (int turned = 0; turned != notches; turned += step) {
            // Once the control has scrolled out of view the remaining notches are dropped, as they
            // would land on something else.
            if (control.isNull() || control->visibleRegion().isEmpty())
                break;
            turnWheel(window,
                      control->mapTo(&window, control->visibleRegion().boundingRect().center()),
                      step);
        }
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        if (control.isNull()) {
            fault.fault = QStringLiteral("took the control away");
            faults.push_back(fault);
            continue;
        }
        const QString after = wheelControlValue(*control);
        // One fault is kept for a control, the first that applies: a changed value hides an
        // announcement, a taken focus or a page that stood still.
        if (after != before)
            fault.fault = QStringLiteral("changed it from %1 to %2").arg(before, after);
        else if (announced && !announced->isEmpty())
            fault.fault = QStringLiteral("made it announce a change");
        else if (control->hasFocus() || window.focusWidget() == control)
            fault.fault = QStringLiteral("gave it the focus");
        else if (canScroll && bar->value() == scrolledTo)
            fault.fault = QStringLiteral("did not scroll the page around it");
        if (!fault.fault.isEmpty())
            faults.push_back(fault);
        for (const auto& [each, value] : bars) {
            if (each)
                each->setValue(value);
        }
    }
    return faults;
}

void expectWheelLeavesValues(QWidget& window, const QString& context) {
    for (const WheelFault& fault : wheelOverControls(window)) {
        ADD_FAILURE()
            << (context.isEmpty() ? QString() : context + QStringLiteral(": ")).toStdString()
            << fault.describe().toStdString();
    }
}

} // namespace vistrel::testing
