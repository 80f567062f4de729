/*
 * Builds controls preset for this interface and returns them for the caller to place. The
 * functions share no state; a new widget belongs to `parent`, or to whoever places it while that
 * is null.
 */
#include "ui/design/NamedControls.h"

#include "ui/design/Switch.h"

#include <QLineEdit>
#include <QPushButton>

namespace vistrel {

QPushButton* makePushButton(const QString& objectName, NativeButtonVariant variant,
                            QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(objectName);
    // In a dialog a push button is auto-default from the start, so Return would press it once
    // focused.
    button->setAutoDefault(false);
    setNativeButtonVariant(button, variant);
    return button;
}

QLineEdit* makePasswordField(const QString& objectName, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(objectName);
    field->setEchoMode(QLineEdit::Password);
    field->setClearButtonEnabled(false);
    // Input methods are separate programs, so they are told on their own to hide, not store and
    // not predict the text.
    field->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    return field;
}

Switch* makeSwitch(const QString& objectName, QWidget* parent) {
    auto* toggle = new Switch(parent);
    toggle->setObjectName(objectName);
    toggle->setLabelHidden(true);
    return toggle;
}

} // namespace vistrel
