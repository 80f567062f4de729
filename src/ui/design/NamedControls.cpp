#include "ui/design/NamedControls.h"

#include "ui/design/Switch.h"

#include <QPushButton>

namespace vistrel {

QPushButton* makePushButton(const QString& objectName, NativeButtonVariant variant,
                            QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    setNativeButtonVariant(button, variant);
    return button;
}

Switch* makeSwitch(const QString& objectName, QWidget* parent) {
    auto* toggle = new Switch(parent);
    toggle->setObjectName(objectName);
    toggle->setLabelHidden(true);
    return toggle;
}

} // namespace vistrel
