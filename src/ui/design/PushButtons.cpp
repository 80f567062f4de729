/*
 * Makes a named push button in a given look, owned by `parent` when there is one.
 */
#include "ui/design/PushButtons.h"

#include <QPushButton>

namespace vistrel {

QPushButton* makePushButton(const QString& objectName, NativeButtonVariant variant,
                            QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(objectName);
    // Inside a dialog it would otherwise be auto-default and answer Return when focused.
    button->setAutoDefault(false);
    setNativeButtonVariant(button, variant);
    return button;
}

} // namespace vistrel
