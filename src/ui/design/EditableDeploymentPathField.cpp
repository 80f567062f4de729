#include "ui/design/EditableDeploymentPathField.h"

#include "ui/design/DesignEnvironment.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionFrame>
#include <QTimer>

namespace vistrel {

namespace {

// QLineEdit's own inner margin, between the frame's contents and the text.
constexpr int textMargin = 2;

} // namespace

EditableDeploymentPathField::EditableDeploymentPathField(const QString& text, QWidget* parent)
    : QLineEdit(text, parent) {
    setObjectName(QStringLiteral("editableDeploymentPathField"));
    setFrame(true);
    setAppFont(this, AppFont::body());
    connect(this, &QLineEdit::textEdited, this, [this](const QString& edited) {
        if (!m_finished)
            Q_EMIT textWritten(edited);
    });
    qApp->installEventFilter(this);
    m_watching = true;
}

EditableDeploymentPathField::~EditableDeploymentPathField() {
    // Silently: the focus leaving a field being destroyed is no end of an edit.
    m_finished = true;
    disconnect(this, nullptr, this, nullptr);
    stopWatching();
}

void EditableDeploymentPathField::setBoundText(const QString& text) {
    if (this->text() != text)
        setText(text);
}

void EditableDeploymentPathField::stopWatching() {
    if (!m_watching)
        return;
    m_watching = false;
    qApp->removeEventFilter(this);
}

void EditableDeploymentPathField::commit() {
    if (m_finished)
        return;
    m_finished = true;
    stopWatching();
    // The caller may remove the field in either answer.
    QPointer<EditableDeploymentPathField> self(this);
    Q_EMIT textWritten(text());
    if (self)
        Q_EMIT committed();
}

void EditableDeploymentPathField::cancel() {
    if (m_finished)
        return;
    m_finished = true;
    stopWatching();
    Q_EMIT cancelled();
}

bool EditableDeploymentPathField::isInside(QObject* receiver, const QPointF& position) const {
    auto* widget = static_cast<QWidget*>(receiver);
    QWidget* pressedWindow = widget->window();
    if (pressedWindow != window())
        return false;
    const QPoint inWindow = widget->mapTo(pressedWindow, position.toPoint());
    return QRect(mapTo(pressedWindow, QPoint(0, 0)), size()).contains(inWindow);
}

bool EditableDeploymentPathField::eventFilter(QObject* watched, QEvent* event) {
    if (m_finished)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // A press reaches the window first, then the widget under the pointer, then its
        // parents while each leaves it: the widgets alone say where it fell.
        if (!watched->isWidgetType())
            break;
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() != Qt::LeftButton && press->button() != Qt::RightButton)
            break;
        if (!isInside(watched, press->position()))
            commit();
        break;
    }
    case QEvent::WindowDeactivate:
        if (watched == window())
            commitOnNextTurn();
        break;
    default:
        break;
    }
    return false;
}

bool EditableDeploymentPathField::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // Before any shortcut of the window (a sheet's Escape, a default button's Return).
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void EditableDeploymentPathField::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        // Handled even once finished: the sheet around the field must not close on it.
        event->accept();
        cancel();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        commit();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void EditableDeploymentPathField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // The end of editing, whether or not the text changed (QLineEdit's editingFinished says
    // nothing then); a context menu of the field's own takes the focus without ending it.
    if (event->reason() != Qt::PopupFocusReason)
        commitOnNextTurn();
}

void EditableDeploymentPathField::commitOnNextTurn() {
    // The focus and the activation also go when the window, or the page holding the field, is
    // being destroyed: that is a removal, which calls nothing. A turn later such a field is
    // gone, and its commit with it.
    QTimer::singleShot(0, this, &EditableDeploymentPathField::commit);
}

void EditableDeploymentPathField::showEvent(QShowEvent* event) {
    QLineEdit::showEvent(event);
    if (m_focusRequested)
        return;
    m_focusRequested = true;
    // Once the window has placed it, and only if it still exists then.
    QTimer::singleShot(0, this, [this] {
        if (m_finished)
            return;
        setFocus(Qt::OtherFocusReason);
        selectAll();
    });
}

void EditableDeploymentPathField::paintEvent(QPaintEvent* event) {
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    // Not being edited: a long path keeps its beginning and its end, cut in the middle.
    QStyleOptionFrame option;
    initStyleOption(&option);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    area = area.marginsRemoved(textMargins()).adjusted(textMargin, 0, -textMargin, 0);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width()));
}

} // namespace vistrel
