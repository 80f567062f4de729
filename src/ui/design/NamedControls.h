#pragma once

#include "ui/design/HoverNativeButtonStyle.h"

#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

namespace vistrel {

class Switch;

// The controls the screens make again and again, each under its object name.

// A push button in `variant` that Return never presses: the buttons of banners, cards and
// forms, where Return belongs to a field or to nothing.
QPushButton* makePushButton(const QString& objectName,
                            NativeButtonVariant variant = NativeButtonVariant::standard,
                            QWidget* parent = nullptr);

// A field for a password: its characters hidden, nothing copied out of it, and nothing of it
// kept in the input method's dictionary.
QLineEdit* makePasswordField(const QString& objectName, QWidget* parent = nullptr);

// A switch without its own label: the text beside it says what it turns on, and the label
// kept hidden still names it for screen readers.
Switch* makeSwitch(const QString& objectName, QWidget* parent = nullptr);

} // namespace vistrel
