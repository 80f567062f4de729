#include "ui/design/MotionPreference.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace vistrel {

namespace {

constexpr const char* reducesMotionProperty = "vistrelReducesMotion";
// Whether Qt's effects were on before motion was reduced, to put them back as they were.
constexpr const char* effectsBeforeProperty = "vistrelEffectsBeforeReducedMotion";

} // namespace

bool applicationReducesMotion() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr && application->property(reducesMotionProperty).toBool();
}

QEvent::Type motionPreferenceChangeType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void setApplicationReducesMotion(bool reduces) {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || applicationReducesMotion() == reduces)
        return;
    application->setProperty(reducesMotionProperty, reduces);
    if (qobject_cast<QApplication*>(application) == nullptr)
        return;
    // UI_General gates every other effect, so turning it alone off keeps each one's own
    // setting for the way back.
    if (reduces) {
        application->setProperty(effectsBeforeProperty,
                                 QApplication::isEffectEnabled(Qt::UI_General));
        QApplication::setEffectEnabled(Qt::UI_General, false);
    } else {
        QApplication::setEffectEnabled(Qt::UI_General,
                                       application->property(effectsBeforeProperty).toBool());
    }
    // A widget's answer may delete others; those are skipped.
    std::vector<QPointer<QWidget>> widgets;
    for (QWidget* widget : QApplication::allWidgets())
        widgets.emplace_back(widget);
    for (const QPointer<QWidget>& widget : widgets) {
        if (widget.isNull())
            continue;
        QEvent change(motionPreferenceChangeType());
        QCoreApplication::sendEvent(widget, &change);
    }
}

} // namespace vistrel
