#include "ui/manual/RenameNameField.h"

#include "ui/design/DesignEnvironment.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace vistrel {

RenameNameField::RenameNameField(const QString& text, QString placeholder,
                                 std::function<void()> onSubmit, QWidget* parent)
    : QLineEdit(text, parent)
    , m_placeholder(std::move(placeholder))
    , m_onSubmit(std::move(onSubmit)) {
    setObjectName(QStringLiteral("renameNameField"));
    setFixedHeight(24);
    retranslate();
    // Once the sheet around it is laid out and shown: a field not yet in its window cannot
    // take the focus. The field may be gone by then.
    QPointer<RenameNameField> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->takeFocus();
    });
}

int RenameNameField::preselectedLength(const QString& name) {
    const qsizetype slash = name.lastIndexOf(u'/');
    const qsizetype dot = name.lastIndexOf(u'.');
    // A name whose only dot is its first character (".htaccess") has no extension.
    if (dot <= slash + 1)
        return int(name.size());
    return dot > 0 ? int(dot) : int(name.size());
}

void RenameNameField::takeFocus() {
    if (!window() || !window()->isVisible())
        return;
    // The window may not be active yet: the field is its focus widget all the same, and
    // takes the keys once the window is.
    setFocus(Qt::OtherFocusReason);
    setSelection(0, preselectedLength(text()));
}

void RenameNameField::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (m_onSubmit)
            m_onSubmit();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void RenameNameField::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    QLineEdit::changeEvent(event);
}

void RenameNameField::retranslate() {
    const QString placeholder = environmentText(this, m_placeholder);
    setPlaceholderText(placeholder);
    setAccessibleName(placeholder);
}

} // namespace vistrel
