#pragma once

#include "ui/design/HoverNativeButtonStyle.h"

#include <QString>

class QPushButton;
class QWidget;

namespace vistrel {

// A push button named `objectName`, in `variant`, that Return never presses: the buttons of
// banners, cards and forms, where Return belongs to a field or to nothing.
QPushButton* makePushButton(const QString& objectName,
                            NativeButtonVariant variant = NativeButtonVariant::standard,
                            QWidget* parent = nullptr);

} // namespace vistrel
