/*
 * Keeps the mark as a dynamic property on the widget itself; one never marked reads back an
 * invalid variant, hence false.
 */
#include "ui/design/ElidedOnPurpose.h"

#include <QVariant>
#include <QWidget>

namespace vistrel {

namespace {
constexpr const char* elidedProperty = "vistrelElidedOnPurpose";
} // namespace

void markElidedOnPurpose(QWidget* widget) {
    widget->setProperty(elidedProperty, true);
}

bool isElidedOnPurpose(const QWidget* widget) {
    return widget->property(elidedProperty).toBool();
}

} // namespace vistrel
